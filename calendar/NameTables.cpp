// Month and weekday names shared by every page.
#include "UnitCalendar.h"

// Constant name lists indexed from 0, in Japanese and English and in several lengths. The month
// lists have a thirteenth entry that repeats January, for the January after the year. The weekday
// lists come in two orders: Sunday first, matching DoW, and Monday first in those whose names end
// in M.
const std::string_view MonthNameJ1[MonthPositions] = {"１月", "２月", "３月", "４月", "５月", "６月", "７月",
                                                      "８月", "９月", "10月", "11月", "12月", "１月"};
const std::string_view MonthNameJ2[MonthPositions] = {"睦月",   "如月", "彌生", "卯月", "皋月",
                                                      "水無月", "文月", "葉月", "長月", "神無月",
                                                      "霜月",   "師走", "睦月"};
const std::string_view MonthNameE1[MonthPositions] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL",
                                                      "AUG", "SEP", "OCT", "NOV", "DEC", "JAN"};
const std::string_view MonthNameE2[MonthPositions] = {
    "January", "February",  "March",   "April",    "May",      "June",   "July",
    "August",  "September", "October", "November", "December", "January"};

// DoW is the index as it stands, 0 being Sunday.
const std::string_view DayOfWeekJ1[7] = {"日", "月", "火", "水", "木", "金", "土"};
const std::string_view DayOfWeekJ2[7] = {"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"};
const std::string_view DayOfWeekJ3[7] = {"日曜日", "月曜日", "火曜日", "水曜日",
                                         "木曜日", "金曜日", "土曜日"};
const std::string_view DayOfWeekE1[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
const std::string_view DayOfWeekE2[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
// T and S each stand for two days, so a letter cannot be turned back into a weekday.
const std::string_view DayOfWeekE3[7] = {"S", "M", "T", "W", "T", "F", "S"};

// The index is (DoW + 6) % 7, the Monday-first column that SetWeeks also uses: Sunday 0 gives 6,
// Monday 1 gives 0. With plain DoW each name would be one day late.
const std::string_view DayOfWeekJ1M[7] = {"月", "火", "水", "木", "金", "土", "日"};
const std::string_view DayOfWeekJ2M[7] = {"月曜", "火曜", "水曜", "木曜", "金曜", "土曜", "日曜"};
const std::string_view DayOfWeekJ3M[7] = {"月曜日", "火曜日", "水曜日", "木曜日",
                                          "金曜日", "土曜日", "日曜日"};
const std::string_view DayOfWeekE1M[7] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
const std::string_view DayOfWeekE2M[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday"};
const std::string_view DayOfWeekE3M[7] = {"M", "T", "W", "T", "F", "S", "S"};
