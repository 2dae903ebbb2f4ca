// Japanese era years.  An era is taken from the start of the Gregorian year
// in which it begins; years before Meiji have no era and give " 年" alone.
#include <string>

#include "UnitCalendar.h"

namespace {

struct Era {
    std::int32_t from;
    const char* prefix;
    std::int32_t offset;
};

constexpr Era Eras[] = {
    {2100, "未来 ", 2099}, {2019, "新元号 ", 2018}, {1989, "平成 ", 1988},
    {1926, "昭和 ", 1925}, {1912, "大正 ", 1911},   {1868, "明治 ", 1867},
};

}  // namespace

std::string GetGengo(std::int32_t seireki) {
    for (const Era& era : Eras)
        if (seireki >= era.from)
            return era.prefix + std::to_string(seireki - era.offset) + " 年";
    return " 年";
}
