#include <charconv>
#include <ctime>

#include "ExportCommand.h"

std::int32_t ParseYear(std::string_view text) {
    std::int32_t year = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, year);
    if (first == last || ec != std::errc{} || end != last)
        throw UsageError("not a year: '" + std::string(text) + "'");
    return year;
}

std::int32_t DefaultYear() {
    // The local calendar year, as the window takes it: on New Year's morning
    // in Japan the UTC date is still in the old year.
    const std::time_t now = std::time(nullptr);
    return std::localtime(&now)->tm_year + 1900 + 1;
}
