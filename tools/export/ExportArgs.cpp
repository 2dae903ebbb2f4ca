#include <charconv>
#include <chrono>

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
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{today};
    return static_cast<int>(ymd.year()) + 1;
}
