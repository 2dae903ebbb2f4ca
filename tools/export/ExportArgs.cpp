#include <cerrno>
#include <cstring>
#include <ctime>
#include <ostream>

#include "ExportCommand.h"
#include "OptionParser.h"
#include "UnitCalendar.h"

std::int32_t ParseYear(std::string_view text) {
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    return ParseNumber(digits, FirstSupportedYear, LastSupportedYear, "the year");
}

std::int32_t DefaultYear() {
    // The local calendar year, as the window takes it: on New Year's morning
    // in Japan the UTC date is still in the old year.
    const std::time_t now = std::time(nullptr);
    return std::localtime(&now)->tm_year + 1900 + 1;
}

void FlushOutput(std::ostream& out, std::string_view what) {
    // A stream that failed before keeps the cause of its failed write.
    if (out) {
        errno = 0;
        out.flush();
        if (out) return;
    }
    const int cause = errno;
    throw std::runtime_error("cannot write " + std::string(what) + " to standard output" +
                             (cause ? std::string(": ") + std::strerror(cause) : std::string()));
}
