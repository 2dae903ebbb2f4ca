#include "EventFile.h"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DayCount.h"

namespace {

// No calendar a person keeps comes near these; a file beyond them is cut
// short rather than let run the machine out of time or memory.
constexpr std::uintmax_t MaxFileBytes = 256u * 1024 * 1024;
constexpr long StepsPerRule = 200'000;        // repetitions looked at for one event
constexpr long StepsPerFile = 4'000'000;      // and for the whole file
// libical may search long inside one step for a time a contradictory rule
// never gives; past this time no further rule is expanded.
constexpr std::chrono::seconds ExpansionTime{3};
constexpr int MaxAllDaySpan = 3 * 366;        // days one all-day event may cover
constexpr int MaxZoneOffset = 18 * 3600;      // seconds from UTC a real zone stays within
// Occurrences beside the range still looked at: a time zone moves a time by
// at most a day, and an all-day event started before the range may reach in.
constexpr int MarginDays = 2;

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

struct RuleIteratorFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// A moment both a repeated event's occurrences and its exceptions reduce to,
// so that an EXDATE or RECURRENCE-ID written in another zone still matches.
using InstantKey = std::int64_t;

// Where a time of an event falls on the computer's clock.
struct LocalTime {
    int day = 0;          // day count
    int minute = 0;       // after midnight
};

class Reader {
public:
    Reader(int firstDay, int lastDay) : firstDay_(firstDay), lastDay_(lastDay) {}

    EventFileResult Read(std::string_view text);

private:
    void Problem(std::string text) {
        if (problem_.empty()) problem_ = std::move(text);
    }
    void FirstParseError(icalcomponent* component);
    icaltimezone* ZoneOf(icalproperty* prop);
    std::optional<icaltimetype> TimeOf(icalproperty* prop, icaltimetype value);
    InstantKey KeyOf(const icaltimetype& t) const;
    LocalTime Local(const icaltimetype& t) const;
    void CollectChanged(icalcomponent* event);
    void AddEvent(icalcomponent* event);
    void AddOccurrence(const icaltimetype& start, int allDaySpan, const std::string& summary);

    int firstDay_;
    int lastDay_;
    icalcomponent* calendar_ = nullptr;
    std::string problem_;
    long stepsLeft_ = StepsPerFile;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + ExpansionTime;
    // Occurrences of a repeated event replaced or cancelled by a component
    // of its own, by UID.
    std::unordered_map<std::string, std::set<InstantKey>> changed_;
    EventDays days_;
};

// The first parse error libical noted on the component or anything in it.
void Reader::FirstParseError(icalcomponent* component) {
    if (!problem_.empty()) return;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        const char* text = icalproperty_get_xlicerror(p);
        Problem(text && *text ? text : "a line that is not iCalendar");
        return;
    }
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        FirstParseError(c);
        if (!problem_.empty()) return;
    }
}

// The zone of a time property's TZID: the file's own VTIMEZONE, else the
// zone of that name libical knows.  Null for UTC and floating times, and
// for a zone nobody knows (then the time is taken as local).
icaltimezone* Reader::ZoneOf(icalproperty* prop) {
    icalparameter* param = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER);
    if (!param) return nullptr;
    const char* tzid = icalparameter_get_tzid(param);
    if (!tzid || !*tzid) return nullptr;
    if (icaltimezone* own = icalcomponent_get_timezone(calendar_, tzid)) return own;
    if (icaltimezone* known = icaltimezone_get_builtin_timezone(tzid)) return known;
    if (icaltimezone* known = icaltimezone_get_builtin_timezone_from_tzid(tzid)) return known;
    Problem(std::string("an unknown time zone ") + tzid + "; its times are taken as local");
    return nullptr;
}

// A time value of a property with its zone attached; none when unreadable.
std::optional<icaltimetype> Reader::TimeOf(icalproperty* prop, icaltimetype value) {
    if (icaltime_is_null_time(value) || !icaltime_is_valid_time(value) || value.month < 1 ||
        value.month > 12 || value.day < 1 || value.day > 31 || value.year < 1 || value.year > 9999) {
        return std::nullopt;
    }
    if (!value.is_date && !icaltime_is_utc(value)) {
        if (icaltimezone* zone = ZoneOf(prop)) {
            // A zone of the file's own making may be nonsense; no place on
            // earth is more than 14 hours from UTC.
            int isDaylight = 0;
            const int offset = icaltimezone_get_utc_offset(zone, &value, &isDaylight);
            if (offset < -MaxZoneOffset || offset > MaxZoneOffset) {
                Problem(std::string("a time zone that cannot be right (") + icaltimezone_get_tzid(zone) +
                        "); its times are taken as local");
            } else {
                value = icaltime_set_timezone(&value, zone);
            }
        }
    }
    return value;
}

InstantKey Reader::KeyOf(const icaltimetype& t) const {
    if (t.is_date) return InstantKey{daycount::EncodeDate(t.year, t.month, t.day)} * 86400;
    if (t.zone) return icaltime_as_timet_with_zone(t, t.zone);
    // Floating: the wall time itself.
    return InstantKey{daycount::EncodeDate(t.year, t.month, t.day)} * 86400 + t.hour * 3600 +
           t.minute * 60 + t.second;
}

LocalTime Reader::Local(const icaltimetype& t) const {
    if (t.is_date || !t.zone) {
        return {daycount::EncodeDate(t.year, t.month, t.day), t.is_date ? 0 : t.hour * 60 + t.minute};
    }
    const std::time_t instant = icaltime_as_timet_with_zone(t, t.zone);
    const std::tm* local = std::localtime(&instant);
    if (!local) return {daycount::EncodeDate(t.year, t.month, t.day), t.hour * 60 + t.minute};
    return {daycount::EncodeDate(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday),
            local->tm_hour * 60 + local->tm_min};
}

// The END lines a file cut short lacks, innermost first: libical gives
// nothing of a calendar never closed, so the reader closes it and keeps
// what came before the cut.
std::string MissingEnds(std::string_view text) {
    std::vector<std::string_view> open;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with("BEGIN:")) {
            open.push_back(line.substr(6));
        } else if (line.starts_with("END:") && !open.empty()) {
            open.pop_back();
        }
        at = end + 1;
    }
    std::string ends;
    for (auto name = open.rbegin(); name != open.rend(); ++name) ends += "\r\nEND:" + std::string(*name) + "\r\n";
    return ends;
}

// A rule of nothing but a frequency of days, weeks, months or years with
// INTERVAL, COUNT or UNTIL: the birthdays and weekly meetings most
// calendars are made of.  libical's iterator sets up a calendar engine for
// every rule, which for thousands of them takes longer than reading the file;
// these repeat the start's wall time on every step and are worked out here.
bool PlainRule(const icalrecurrencetype& rule) {
    const bool plainFrequency = rule.freq == ICAL_DAILY_RECURRENCE || rule.freq == ICAL_WEEKLY_RECURRENCE ||
                                rule.freq == ICAL_MONTHLY_RECURRENCE || rule.freq == ICAL_YEARLY_RECURRENCE;
    const auto none = [](const short* list) { return list[0] == ICAL_RECURRENCE_ARRAY_MAX; };
    return plainFrequency && none(rule.by_second) && none(rule.by_minute) && none(rule.by_hour) &&
           none(rule.by_day) && none(rule.by_month_day) && none(rule.by_year_day) && none(rule.by_week_no) &&
           none(rule.by_month) && none(rule.by_set_pos) && (rule.rscale == nullptr || *rule.rscale == '\0') &&
           rule.interval >= 1;
}

int DaysInMonth(int year, int month) {
    const int next = month == 12 ? daycount::EncodeDate(year + 1, 1, 1) : daycount::EncodeDate(year, month + 1, 1);
    return next - daycount::EncodeDate(year, month, 1);
}

// The occurrences of a plain rule from `start` whose wall day is at most
// `wallLast`, skipping to near `wallFirst` where no COUNT needs the ones
// before.  A month or year without the start's day (31 April, 29 February
// of a common year) has no occurrence and does not count, as RFC 5545 says.
template <typename Add>
void ExpandPlainRule(const icalrecurrencetype& rule, const icaltimetype& start, int wallFirst, int wallLast,
                     long& stepsLeft, Add add) {
    const bool hasUntil = !icaltime_is_null_time(rule.until);
    const int startDay = daycount::EncodeDate(start.year, start.month, start.day);
    const long interval = rule.interval;
    long k = 0;
    if (rule.freq == ICAL_DAILY_RECURRENCE || rule.freq == ICAL_WEEKLY_RECURRENCE) {
        const long step = interval * (rule.freq == ICAL_WEEKLY_RECURRENCE ? 7 : 1);
        // Every step is a real day, so the k-th occurrence is the k-th step.
        if (wallFirst > startDay) k = (wallFirst - startDay) / step;
        for (;; ++k) {
            if (rule.count > 0 && k >= rule.count) return;
            if (--stepsLeft < 0) return;
            const long day = startDay + k * step;
            if (day > wallLast) return;
            const daycount::CivilDate date = daycount::DecodeDate(static_cast<int>(day));
            icaltimetype t = start;
            t.year = date.year;
            t.month = date.month;
            t.day = date.day;
            if (hasUntil && icaltime_compare(t, rule.until) > 0) return;
            add(t);
        }
    }
    const bool monthly = rule.freq == ICAL_MONTHLY_RECURRENCE;
    const long monthStep = monthly ? interval : interval * 12;
    const long firstMonth = long{start.year} * 12 + (start.month - 1);
    if (rule.count == 0) {
        const daycount::CivilDate from = daycount::DecodeDate(wallFirst);
        const long fromMonth = long{from.year} * 12 + (from.month - 1);
        if (fromMonth > firstMonth) k = (fromMonth - firstMonth) / monthStep;
    }
    long counted = 0;
    for (;; ++k) {
        if (--stepsLeft < 0) return;
        const long month = firstMonth + k * monthStep;
        const int year = static_cast<int>(month / 12);
        if (year > 9999) return;
        const int monthOfYear = static_cast<int>(month % 12) + 1;
        if (start.day > DaysInMonth(year, monthOfYear)) continue;
        if (rule.count > 0 && ++counted > rule.count) return;
        if (daycount::EncodeDate(year, monthOfYear, start.day) > wallLast) return;
        icaltimetype t = start;
        t.year = year;
        t.month = monthOfYear;
        if (hasUntil && icaltime_compare(t, rule.until) > 0) return;
        add(t);
    }
}

std::string Summary(icalcomponent* event) {
    const char* raw = icalcomponent_get_summary(event);
    std::string text = raw ? raw : "";
    // One printed line: breaks and tabs become spaces.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; },
                    ' ');
    return text;
}

std::string Uid(icalcomponent* event) {
    const char* uid = icalcomponent_get_uid(event);
    return uid ? uid : "";
}

// A component with RECURRENCE-ID takes the place of that occurrence of its
// series; noted before any series is expanded.
void Reader::CollectChanged(icalcomponent* event) {
    icalproperty* prop = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    if (!prop) return;
    if (auto id = TimeOf(prop, icalproperty_get_recurrenceid(prop))) changed_[Uid(event)].insert(KeyOf(*id));
}

void Reader::AddOccurrence(const icaltimetype& start, int allDaySpan, const std::string& summary) {
    const LocalTime local = Local(start);
    if (start.is_date) {
        for (int k = 0; k < allDaySpan; ++k) {
            const int day = local.day + k;
            if (day > lastDay_) break;
            if (day >= firstDay_) days_.Add(day, DayEvent{-1, summary});
        }
        return;
    }
    if (local.day < firstDay_ || local.day > lastDay_) return;
    std::string text = std::to_string(local.minute / 60) + ":" + (local.minute % 60 < 10 ? "0" : "") +
                       std::to_string(local.minute % 60);
    if (!summary.empty()) text += " " + summary;
    days_.Add(local.day, DayEvent{local.minute, std::move(text)});
}

void Reader::AddEvent(icalcomponent* event) {
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return;
    icalproperty* startProp = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const std::optional<icaltimetype> start =
        startProp ? TimeOf(startProp, icalproperty_get_dtstart(startProp)) : std::nullopt;
    if (!start) {
        const std::string summary = Summary(event);
        Problem("an event without a readable start" + (summary.empty() ? "" : " (" + summary + ")"));
        return;
    }
    const std::string summary = Summary(event);

    // All day: the days from the start to DTEND, DTEND not included.
    int span = 1;
    if (start->is_date) {
        if (icalproperty* endProp = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            const icaltimetype end = icalproperty_get_dtend(endProp);
            if (!icaltime_is_null_time(end) && icaltime_is_valid_time(end) && end.month >= 1 &&
                end.month <= 12 && end.day >= 1 && end.day <= 31) {
                span = daycount::EncodeDate(end.year, end.month, end.day) -
                       daycount::EncodeDate(start->year, start->month, start->day);
            }
        } else if (icalproperty* durProp = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype d = icalproperty_get_duration(durProp);
            if (!icaldurationtype_is_bad_duration(d) && !d.is_neg) {
                span = static_cast<int>(d.days + d.weeks * 7);
            }
        }
        span = std::clamp(span, 1, MaxAllDaySpan);
    }

    const bool changedOccurrence = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    icalproperty* ruleProp = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    icalproperty* rdateProp = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
    if (changedOccurrence || (!ruleProp && !rdateProp)) {
        AddOccurrence(*start, span, summary);
        return;
    }

    // A series: DTSTART, its rules' occurrences and its RDATEs, less the
    // EXDATEs and the occurrences changed by components of their own.
    std::set<InstantKey> excluded;
    std::set<int> excludedDates;   // an EXDATE written as a date leaves out that day
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        if (auto t = TimeOf(p, icalproperty_get_exdate(p))) {
            if (t->is_date && !start->is_date) excludedDates.insert(daycount::EncodeDate(t->year, t->month, t->day));
            else excluded.insert(KeyOf(*t));
        }
    }
    if (auto found = changed_.find(Uid(event)); found != changed_.end()) {
        excluded.insert(found->second.begin(), found->second.end());
    }
    std::set<InstantKey> seen;
    auto add = [&](const icaltimetype& t) {
        const InstantKey key = KeyOf(t);
        if (excluded.count(key) || !seen.insert(key).second) return;
        if (!excludedDates.empty() && excludedDates.count(daycount::EncodeDate(t.year, t.month, t.day))) return;
        AddOccurrence(t, span, summary);
    };
    add(*start);

    // The range in the wall time of the start, widened by the margin and
    // the days an all-day occurrence covers.
    const int wallFirst = firstDay_ - MarginDays - span;
    const int wallLast = lastDay_ + MarginDays;
    for (icalproperty* p = ruleProp; p; p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE) {
            Problem("a repetition rule that cannot be read");
            continue;
        }
        // Repeating by the hour or finer has no place on a page of days, and
        // libical would step through every hour up to its last year looking
        // for a time a contradictory rule never gives.
        if (rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
            rule.freq == ICAL_HOURLY_RECURRENCE) {
            Problem("an event repeating every hour or more often; only its first time is printed");
            continue;
        }
        if (PlainRule(rule)) {
            // The start itself comes again first; `add` takes it once.
            ExpandPlainRule(rule, *start, wallFirst, wallLast, stepsLeft_, add);
            if (stepsLeft_ < 0) Problem("an event repeating too often; its later times are left out");
            continue;
        }
        if (std::chrono::steady_clock::now() > deadline_) {
            Problem("repetitions that take too long to work out; some are left out");
            break;
        }
        std::unique_ptr<icalrecur_iterator, RuleIteratorFree> it(icalrecur_iterator_new(rule, *start));
        if (!it) {
            Problem("a repetition rule that cannot be followed");
            continue;
        }
        // Without COUNT the iterator can begin at the range instead of
        // walking from a start decades back.
        if (rule.count == 0) {
            const daycount::CivilDate from = daycount::DecodeDate(wallFirst);
            icaltimetype begin = *start;
            begin.year = from.year;
            begin.month = from.month;
            begin.day = from.day;
            if (icaltime_compare(begin, *start) > 0) icalrecur_iterator_set_start(it.get(), begin);
        }
        long steps = 0;
        for (icaltimetype t = icalrecur_iterator_next(it.get()); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it.get())) {
            if (++steps > StepsPerRule || --stepsLeft_ < 0) {
                Problem("an event repeating too often; its later times are left out");
                break;
            }
            if (t.year < 1 || t.year > 9999) break;
            const int wallDay = daycount::EncodeDate(t.year, t.month, t.day);
            if (wallDay > wallLast) break;
            if (wallDay < wallFirst || icaltime_compare(t, *start) < 0) continue;
            t.is_date = start->is_date;
            if (!t.is_date && !icaltime_is_utc(*start)) t = icaltime_set_timezone(&t, start->zone);
            add(t);
        }
    }
    for (icalproperty* p = rdateProp; p; p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        const icaltimetype raw = icaltime_is_null_time(value.time) ? value.period.start : value.time;
        if (auto t = TimeOf(p, raw)) add(*t);
    }
}

EventFileResult Reader::Read(std::string_view text) {
    EventFileResult result;
    if (text.find("BEGIN:VCALENDAR") == std::string_view::npos) {
        result.state = EventFileState::Unreadable;
        result.problem = "not an iCalendar file";
        return result;
    }
    icalerror_set_errors_are_fatal(0);
    const std::string ends = MissingEnds(text);
    if (!ends.empty()) Problem("the file ends inside a calendar or an event (cut short?)");
    const std::string terminated = std::string(text) + ends;   // libical reads up to a NUL
    ComponentPtr root(icalparser_parse_string(terminated.c_str()));
    if (!root) {
        result.state = EventFileState::Unreadable;
        result.problem = "not an iCalendar file";
        return result;
    }
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
            calendars.push_back(c);
        }
    }
    if (calendars.empty()) {
        result.state = EventFileState::Unreadable;
        result.problem = "no calendar in the file";
        return result;
    }
    FirstParseError(root.get());
    for (icalcomponent* calendar : calendars) {
        calendar_ = calendar;
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            CollectChanged(e);
        }
    }
    for (icalcomponent* calendar : calendars) {
        calendar_ = calendar;
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            AddEvent(e);
        }
    }
    days_.Sort();
    result.days = std::move(days_);
    result.problem = problem_;
    result.state = problem_.empty() ? EventFileState::Read : EventFileState::PartlyRead;
    return result;
}

}  // namespace

EventFileResult ReadEventText(std::string_view text, int firstDay, int lastDay) {
    return Reader(firstDay, lastDay).Read(text);
}

EventFileResult ReadEventFile(const std::string& path, int firstDay, int lastDay) {
    EventFileResult result;
    result.state = EventFileState::Unreadable;
    // Looked at before it is opened: opening a pipe waits for a writer.
    // The path is UTF-8 on every system.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) {
        result.problem = "no such file";
        return result;
    }
    if (!std::filesystem::is_regular_file(status)) {
        result.problem = "not a regular file";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.problem = "the file cannot be opened";
        return result;
    }
    std::string text;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > MaxFileBytes) {
            result.problem = "the file is too large for a calendar";
            return result;
        }
    }
    if (in.bad()) {
        result.problem = "the file cannot be read";
        return result;
    }
    return ReadEventText(text, firstDay, lastDay);
}

int FirstPrintedDay(int year) { return daycount::EncodeDate(year - 1, 12, 1); }
int LastPrintedDay(int year) { return daycount::EncodeDate(year + 1, 1, 31); }
