// The module that reads calendar files with libical.  It is loaded only
// when a calendar file is read (EventFile.cpp), so that libical is not
// loaded at the start of every run that prints no events.
#include "EventFile.h"
#include "EventReaderEntry.h"

#include <libical/ical.h>

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DayCount.h"

namespace {

// No calendar a person keeps comes near these; a file beyond them is cut
// short rather than let run the machine out of time or memory.
constexpr std::uintmax_t MaxFileBytes = 256u * 1024 * 1024;
constexpr long StepsPerRule = 200'000;     // repetitions looked at for one event
constexpr long StepsPerFile = 4'000'000;   // and for the whole file
// libical may search long inside one step for a time a contradictory rule
// never gives; past this time no further rule is expanded.
constexpr std::chrono::seconds ExpansionTime{3};
constexpr int MaxAllDaySpan = 3 * 366;     // days one all-day event may cover
constexpr int MaxZoneOffset = 18 * 3600;   // seconds from UTC a real zone stays within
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
    int day = 0;      // day count
    int minute = 0;   // after midnight
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Seconds since 1970-01-01 of a time's wall clock, read as if it were UTC.
std::int64_t WallSeconds(const icaltimetype& t) {
    return daycount::DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// A clock's offset from UTC by day, asked for at a day's first and last
// second and kept when the two agree (no change of the clocks that day): the
// thousands of times of repeated events then cost a look-up each instead of
// a time zone calculation.  On a day the clocks change each time is asked
// for itself.  The days near the printed ones, where nearly every time
// falls, are kept in a plain table.
class OffsetsByDay {
public:
    static constexpr int Unknown = INT_MIN;   // the clock cannot tell

    // `firstDay` .. `lastDay`: days since 1970-01-01 kept in the table.
    OffsetsByDay(std::int64_t firstDay, std::int64_t lastDay)
        : tableFirst_(firstDay),
          table_(lastDay >= firstDay ? static_cast<std::size_t>(lastDay - firstDay + 1) : 0, NotAsked) {}

    template <typename OffsetAt>
    int At(std::int64_t seconds, OffsetAt offsetAt) {
        const std::int64_t day = FloorDiv(seconds, 86400);
        const std::int64_t slot = day - tableFirst_;
        int& known = slot >= 0 && slot < static_cast<std::int64_t>(table_.size())
                         ? table_[static_cast<std::size_t>(slot)]
                         : others_.try_emplace(day, NotAsked).first->second;
        if (known == NotAsked) {
            const int first = offsetAt(day * 86400);
            const int last = offsetAt(day * 86400 + 86399);
            known = first == last ? first : Changes;
        }
        return known != Changes ? known : offsetAt(seconds);
    }

private:
    static constexpr int Changes = INT_MIN + 1;
    static constexpr int NotAsked = INT_MIN + 2;
    std::int64_t tableFirst_;
    std::vector<int> table_;
    std::unordered_map<std::int64_t, int> others_;
};

// The properties of an event the reader uses, found in one pass over them.
struct EventParts {
    icalcomponent* event = nullptr;
    icalcomponent* calendar = nullptr;
    icalproperty* start = nullptr;
    icalproperty* end = nullptr;
    icalproperty* duration = nullptr;
    icalproperty* recurrenceId = nullptr;
    icalproperty* status = nullptr;
    icalproperty* summary = nullptr;
    icalproperty* uid = nullptr;
    std::vector<icalproperty*> rules, rdates, exdates;
};

// An occurrence of an event on its way to the days.
struct Occurrence {
    InstantKey key;
    icaltimetype time;
};

// Occurrences of a repeated event replaced or cancelled by a component of
// its own, by UID.
using ChangedOccurrences = std::unordered_map<std::string, std::set<InstantKey>>;

// What the parts of one file read side by side share: the range, the time
// the expansion may take and the repetitions the whole file may look at.
class Budget {
public:
    Budget(int first, int last)
        : firstDay(first), lastDay(last), deadline(std::chrono::steady_clock::now() + ExpansionTime) {}

    // Takes up to `wanted` of the file's repetitions; what it got.
    long TakeSteps(long wanted) {
        long left = steps_.load(std::memory_order_relaxed);
        while (left > 0 && !steps_.compare_exchange_weak(left, left - std::min(left, wanted))) {
        }
        return std::max(0L, std::min(left, wanted));
    }

    const int firstDay;
    const int lastDay;
    const std::chrono::steady_clock::time_point deadline;

private:
    std::atomic<long> steps_{StepsPerFile};
};

// The text an event prints on a day at a local minute, made once for the
// minute and copied for its other days: a weekly meeting keeps its time.
struct TimedText {
    int minute = -1;
    std::string text;
};

// Reads one calendar text in three steps, so that the parts of a large file
// can be read side by side: Parse, Collect (the events and the occurrences
// changed by components of their own), Expand (against the changes of the
// whole file).
class Reader {
public:
    explicit Reader(Budget& budget)
        : budget_(budget),
          firstDay_(budget.firstDay),
          lastDay_(budget.lastDay),
          zoneDays_(UnixDay(firstDay_) - MarginDays - 2, UnixDay(lastDay_) + MarginDays + 2),
          localOffsets_(UnixDay(firstDay_) - MarginDays - 2, UnixDay(lastDay_) + MarginDays + 2),
          byDay_(lastDay_ >= firstDay_ ? lastDay_ - firstDay_ + 1 : 0) {}

    // False, with the reason in `problem`, when the text holds no calendar.
    bool Parse(std::string_view text, bool complete, std::string& problem);
    void Collect();
    const ChangedOccurrences& Changed() const { return changed_; }
    void Expand(const ChangedOccurrences& changed);
    // The first problem of each step: of the text itself, of the changed
    // occurrences, of the events' expansion.  One file read whole meets them
    // in this order, whatever their places in the file.
    enum Step { Parsing, Collecting, Expanding, Steps };
    const std::string& FirstProblem(Step step) const { return problems_[step]; }
    std::string FirstProblem() const {
        for (const std::string& problem : problems_) {
            if (!problem.empty()) return problem;
        }
        return {};
    }
    // The events of each day from firstDay_, each day in start-time order.
    std::vector<std::vector<DayEvent>>& ByDay() { return byDay_; }

private:
    static std::int64_t UnixDay(int dayCount) { return std::int64_t{dayCount} - daycount::kUnixEpochDay; }
    void Problem(std::string text) {
        if (problems_[step_].empty()) problems_[step_] = std::move(text);
    }
    bool TakeStep() {
        if (stepsLeft_ > 0 || (stepsLeft_ = budget_.TakeSteps(StepsTakenAtOnce)) > 0) {
            --stepsLeft_;
            return true;
        }
        stepsOut_ = true;
        return false;
    }
    void Walk(icalcomponent* component, bool isCalendar, icalcomponent* calendar);
    icaltimezone* ZoneOf(icalproperty* prop);
    std::optional<icaltimetype> TimeOf(icalproperty* prop, icaltimetype value);
    int ZoneOffset(icaltimezone* zone, std::int64_t wallSeconds);
    InstantKey KeyOf(const icaltimetype& t);
    LocalTime Local(const icaltimetype& t, InstantKey key);
    void CollectChanged(const EventParts& event);
    void AddEvent(const EventParts& event, const ChangedOccurrences& changed);
    void AddOccurrence(const Occurrence& at, int allDaySpan, const std::string& summary, TimedText& made);
    void SortDays();

    static constexpr long StepsTakenAtOnce = 4096;
    Budget& budget_;
    int firstDay_;
    int lastDay_;
    ComponentPtr root_;
    icalcomponent* calendar_ = nullptr;
    std::string problems_[Steps];
    Step step_ = Parsing;
    long stepsLeft_ = 0;      // taken from the budget, not yet used
    bool stepsOut_ = false;   // the file's repetitions are used up
    std::vector<EventParts> events_;
    ChangedOccurrences changed_;
    // Zones by TZID, each calendar's own.
    std::unordered_map<icalcomponent*, std::unordered_map<std::string, icaltimezone*>> zones_;
    OffsetsByDay zoneDays_;   // an empty table each zone's own starts from
    std::unordered_map<icaltimezone*, OffsetsByDay> zoneOffsets_;
    OffsetsByDay localOffsets_;
    std::vector<Occurrence> occurrences_;        // of the event being expanded
    std::vector<std::vector<DayEvent>> byDay_;   // from firstDay_
};

// Goes through the component and everything in it once, in file order: the
// first parse error libical noted, and the parts of each event of a
// calendar (`isCalendar`: a VCALENDAR the file holds, whose VEVENTs count).
void Reader::Walk(icalcomponent* component, bool isCalendar, icalcomponent* calendar) {
    const bool isEvent = calendar && icalcomponent_isa(component) == ICAL_VEVENT_COMPONENT;
    EventParts parts;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        const icalproperty_kind kind = icalproperty_isa(p);
        if (kind == ICAL_XLICERROR_PROPERTY && problems_[step_].empty()) {
            const char* text = icalproperty_get_xlicerror(p);
            Problem(text && *text ? text : "a line that is not iCalendar");
        }
        if (!isEvent) continue;
        const auto first = [p](icalproperty*& slot) {
            if (!slot) slot = p;
        };
        switch (kind) {
        case ICAL_DTSTART_PROPERTY: first(parts.start); break;
        case ICAL_DTEND_PROPERTY: first(parts.end); break;
        case ICAL_DURATION_PROPERTY: first(parts.duration); break;
        case ICAL_RECURRENCEID_PROPERTY: first(parts.recurrenceId); break;
        case ICAL_STATUS_PROPERTY: first(parts.status); break;
        case ICAL_SUMMARY_PROPERTY: first(parts.summary); break;
        case ICAL_UID_PROPERTY: first(parts.uid); break;
        case ICAL_RRULE_PROPERTY: parts.rules.push_back(p); break;
        case ICAL_RDATE_PROPERTY: parts.rdates.push_back(p); break;
        case ICAL_EXDATE_PROPERTY: parts.exdates.push_back(p); break;
        default: break;
        }
    }
    if (isEvent) {
        parts.event = component;
        parts.calendar = calendar;
        events_.push_back(std::move(parts));
    }
    // Only a calendar's own VEVENTs are events, and only the file's root or
    // the VCALENDARs directly in it are calendars.
    const bool inRoot = component == root_.get() && !isCalendar;
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        const bool childIsCalendar = inRoot && icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT;
        Walk(c, childIsCalendar, isCalendar ? component : nullptr);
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
    auto& zones = zones_[calendar_];
    const auto [found, added] = zones.try_emplace(tzid, nullptr);
    if (added) {
        if (icaltimezone* own = icalcomponent_get_timezone(calendar_, tzid))
            found->second = own;
        else if (icaltimezone* known = icaltimezone_get_builtin_timezone(tzid))
            found->second = known;
        else
            found->second = icaltimezone_get_builtin_timezone_from_tzid(tzid);
    }
    if (!found->second)
        Problem(std::string("an unknown time zone ") + tzid + "; its times are taken as local");
    return found->second;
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

// The zone's offset from UTC at a wall time of it, as libical works it out
// when it converts that time to UTC.
int Reader::ZoneOffset(icaltimezone* zone, std::int64_t wallSeconds) {
    OffsetsByDay& days = zoneOffsets_.try_emplace(zone, zoneDays_).first->second;
    return days.At(wallSeconds, [zone](std::int64_t seconds) {
        const std::int64_t day = FloorDiv(seconds, 86400);
        const daycount::CivilDate date = daycount::CivilFromDays(day);
        const int second = static_cast<int>(seconds - day * 86400);
        icaltimetype t = icaltime_null_time();
        t.year = date.year;
        t.month = date.month;
        t.day = date.day;
        t.hour = second / 3600;
        t.minute = second / 60 % 60;
        t.second = second % 60;
        int isDaylight = 0;
        return icaltimezone_get_utc_offset(zone, &t, &isDaylight);
    });
}

InstantKey Reader::KeyOf(const icaltimetype& t) {
    if (t.is_date) return InstantKey{daycount::EncodeDate(t.year, t.month, t.day)} * 86400;
    if (t.zone) {
        const std::int64_t wall = WallSeconds(t);
        if (icaltime_is_utc(t)) return wall;
        return wall - ZoneOffset(const_cast<icaltimezone*>(t.zone), wall);
    }
    // Floating: the wall time itself.
    return InstantKey{daycount::EncodeDate(t.year, t.month, t.day)} * 86400 + t.hour * 3600 + t.minute * 60 +
           t.second;
}

// The computer's day and minute of a time whose key is `key`.
LocalTime Reader::Local(const icaltimetype& t, InstantKey key) {
    const LocalTime wall{daycount::EncodeDate(t.year, t.month, t.day),
                         t.is_date ? 0 : t.hour * 60 + t.minute};
    if (t.is_date || !t.zone) return wall;
    const int offset = localOffsets_.At(key, [](std::int64_t seconds) {
        const std::time_t instant = static_cast<std::time_t>(seconds);
        // The library's clock keeps its answer in one place for every
        // thread, and the parts of a file are read side by side.
        static std::mutex clock;
        std::tm local{};
        {
            const std::lock_guard<std::mutex> lock(clock);
            const std::tm* shared = std::localtime(&instant);
            if (!shared) return OffsetsByDay::Unknown;
            local = *shared;
        }
        const std::int64_t localSeconds =
            daycount::DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
            local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
        return static_cast<int>(localSeconds - seconds);
    });
    if (offset == OffsetsByDay::Unknown) return wall;
    const std::int64_t local = key + offset;
    const std::int64_t day = FloorDiv(local, 86400);
    return {static_cast<int>(day + daycount::kUnixEpochDay), static_cast<int>((local - day * 86400) / 60)};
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
    for (auto name = open.rbegin(); name != open.rend(); ++name)
        ends += "\r\nEND:" + std::string(*name) + "\r\n";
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
    const int next =
        month == 12 ? daycount::EncodeDate(year + 1, 1, 1) : daycount::EncodeDate(year, month + 1, 1);
    return next - daycount::EncodeDate(year, month, 1);
}

// The occurrences of a plain rule from `start` whose wall day is at most
// `wallLast`, skipping to near `wallFirst` where no COUNT needs the ones
// before.  A month or year without the start's day (31 April, 29 February
// of a common year) has no occurrence and does not count, as RFC 5545 says.
template <typename TakeStep, typename Add>
void ExpandPlainRule(const icalrecurrencetype& rule, const icaltimetype& start, int wallFirst, int wallLast,
                     TakeStep takeStep, Add add) {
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
            if (!takeStep()) return;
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
        if (!takeStep()) return;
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

std::string Summary(icalproperty* prop) {
    const char* raw = prop ? icalproperty_get_summary(prop) : nullptr;
    std::string text = raw ? raw : "";
    // One printed line: breaks and tabs become spaces.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return text;
}

std::string Uid(icalproperty* prop) {
    const char* uid = prop ? icalproperty_get_uid(prop) : nullptr;
    return uid ? uid : "";
}

// A component with RECURRENCE-ID takes the place of that occurrence of its
// series; noted before any series is expanded.
void Reader::CollectChanged(const EventParts& event) {
    if (!event.recurrenceId) return;
    calendar_ = event.calendar;
    if (auto id = TimeOf(event.recurrenceId, icalproperty_get_recurrenceid(event.recurrenceId)))
        changed_[Uid(event.uid)].insert(KeyOf(*id));
}

void Reader::AddOccurrence(const Occurrence& at, int allDaySpan, const std::string& summary,
                           TimedText& made) {
    const LocalTime local = Local(at.time, at.key);
    if (at.time.is_date) {
        for (int k = 0; k < allDaySpan; ++k) {
            const int day = local.day + k;
            if (day > lastDay_) break;
            if (day >= firstDay_) byDay_[day - firstDay_].push_back(DayEvent{-1, summary});
        }
        return;
    }
    if (local.day < firstDay_ || local.day > lastDay_) return;
    if (made.minute != local.minute) {
        made.minute = local.minute;
        made.text.clear();
        made.text += std::to_string(local.minute / 60);
        made.text += ':';
        made.text += static_cast<char>('0' + local.minute % 60 / 10);
        made.text += static_cast<char>('0' + local.minute % 10);
        if (!summary.empty()) {
            made.text += ' ';
            made.text += summary;
        }
    }
    byDay_[local.day - firstDay_].push_back(DayEvent{local.minute, made.text});
}

void Reader::AddEvent(const EventParts& event, const ChangedOccurrences& changed) {
    if (event.status && icalproperty_get_status(event.status) == ICAL_STATUS_CANCELLED) return;
    calendar_ = event.calendar;
    const std::optional<icaltimetype> start =
        event.start ? TimeOf(event.start, icalproperty_get_dtstart(event.start)) : std::nullopt;
    const std::string summary = Summary(event.summary);
    if (!start) {
        Problem("an event without a readable start" + (summary.empty() ? "" : " (" + summary + ")"));
        return;
    }

    // All day: the days from the start to DTEND, DTEND not included.
    int span = 1;
    if (start->is_date) {
        if (event.end) {
            const icaltimetype end = icalproperty_get_dtend(event.end);
            if (!icaltime_is_null_time(end) && icaltime_is_valid_time(end) && end.month >= 1 &&
                end.month <= 12 && end.day >= 1 && end.day <= 31) {
                span = daycount::EncodeDate(end.year, end.month, end.day) -
                       daycount::EncodeDate(start->year, start->month, start->day);
            }
        } else if (event.duration) {
            const icaldurationtype d = icalproperty_get_duration(event.duration);
            if (!icaldurationtype_is_bad_duration(d) && !d.is_neg) {
                span = static_cast<int>(d.days + d.weeks * 7);
            }
        }
        span = std::clamp(span, 1, MaxAllDaySpan);
    }

    TimedText made;
    if (event.recurrenceId || (event.rules.empty() && event.rdates.empty())) {
        AddOccurrence(Occurrence{KeyOf(*start), *start}, span, summary, made);
        return;
    }

    // A series: DTSTART, its rules' occurrences and its RDATEs, less the
    // EXDATEs and the occurrences changed by components of their own.
    std::vector<InstantKey> excluded;
    std::vector<int> excludedDates;   // an EXDATE written as a date leaves out that day
    for (icalproperty* p : event.exdates) {
        if (auto t = TimeOf(p, icalproperty_get_exdate(p))) {
            if (t->is_date && !start->is_date)
                excludedDates.push_back(daycount::EncodeDate(t->year, t->month, t->day));
            else
                excluded.push_back(KeyOf(*t));
        }
    }
    if (!changed.empty()) {
        if (auto found = changed.find(Uid(event.uid)); found != changed.end()) {
            excluded.insert(excluded.end(), found->second.begin(), found->second.end());
        }
    }
    std::sort(excluded.begin(), excluded.end());
    std::sort(excludedDates.begin(), excludedDates.end());

    // The range in the wall time of the start, widened by the margin and
    // the days an all-day occurrence covers: nothing outside it reaches a
    // day printed.
    const int wallFirst = firstDay_ - MarginDays - span;
    const int wallLast = lastDay_ + MarginDays;
    occurrences_.clear();
    auto add = [&](const icaltimetype& t) {
        const int wallDay = daycount::EncodeDate(t.year, t.month, t.day);
        if (wallDay < wallFirst || wallDay > wallLast) return;
        occurrences_.push_back(Occurrence{KeyOf(t), t});
    };
    add(*start);

    for (icalproperty* p : event.rules) {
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
            // The start itself comes again first; it is taken once below.
            ExpandPlainRule(
                rule, *start, wallFirst, wallLast, [this] { return TakeStep(); }, add);
            if (stepsOut_) Problem("an event repeating too often; its later times are left out");
            continue;
        }
        if (std::chrono::steady_clock::now() > budget_.deadline) {
            Problem("repetitions that take too long to work out; some are left out");
            break;
        }
        // Without COUNT no occurrence past the days looked at is needed, and
        // an UNTIL there keeps libical from searching on to its last year for
        // a time a contradictory rule never gives (31 February).
        icalrecurrencetype bounded = rule;
        if (rule.count == 0) {
            const int lastWanted = wallLast + 1;
            if (icaltime_is_null_time(rule.until) ||
                daycount::EncodeDate(rule.until.year, rule.until.month, rule.until.day) > lastWanted) {
                // Of the start's kind, as UNTIL must be: a date, or a time
                // of the start's zone.
                const daycount::CivilDate to = daycount::DecodeDate(lastWanted);
                icaltimetype until = *start;
                until.year = to.year;
                until.month = to.month;
                until.day = to.day;
                if (!until.is_date) {
                    until.hour = 23;
                    until.minute = 59;
                    until.second = 59;
                }
                bounded.until = until;
            }
        }
        std::unique_ptr<icalrecur_iterator, RuleIteratorFree> it(icalrecur_iterator_new(bounded, *start));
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
            if (++steps > StepsPerRule || !TakeStep()) {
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
    for (icalproperty* p : event.rdates) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        const icaltimetype raw = icaltime_is_null_time(value.time) ? value.period.start : value.time;
        if (auto t = TimeOf(p, raw)) add(*t);
    }

    // Each moment once (the first way it was written), less the exceptions.
    // One plain rule gives them in order already.
    const auto earlier = [](const Occurrence& a, const Occurrence& b) { return a.key < b.key; };
    if (!std::is_sorted(occurrences_.begin(), occurrences_.end(), earlier))
        std::stable_sort(occurrences_.begin(), occurrences_.end(), earlier);
    for (std::size_t i = 0; i < occurrences_.size(); ++i) {
        const Occurrence& at = occurrences_[i];
        if (i > 0 && occurrences_[i - 1].key == at.key) continue;
        if (std::binary_search(excluded.begin(), excluded.end(), at.key)) continue;
        if (!excludedDates.empty() &&
            std::binary_search(excludedDates.begin(), excludedDates.end(),
                               daycount::EncodeDate(at.time.year, at.time.month, at.time.day)))
            continue;
        AddOccurrence(at, span, summary, made);
    }
}

// Puts each day's events in start-time order, then by text.
bool EarlierEvent(const DayEvent& a, const DayEvent& b) {
    return a.startMinute != b.startMinute ? a.startMinute < b.startMinute : a.text < b.text;
}

void Reader::SortDays() {
    for (std::vector<DayEvent>& events : byDay_) std::sort(events.begin(), events.end(), EarlierEvent);
}

bool Reader::Parse(std::string_view text, bool complete, std::string& problem) {
    if (text.find("BEGIN:VCALENDAR") == std::string_view::npos) {
        problem = "not an iCalendar file";
        return false;
    }
    const std::string ends = complete ? std::string() : MissingEnds(text);
    if (!ends.empty()) Problem("the file ends inside a calendar or an event (cut short?)");
    const std::string terminated = std::string(text) + ends;   // libical reads up to a NUL
    root_.reset(icalparser_parse_string(terminated.c_str()));
    if (!root_) {
        problem = "not an iCalendar file";
        return false;
    }
    bool anyCalendar = icalcomponent_isa(root_.get()) == ICAL_VCALENDAR_COMPONENT;
    for (icalcomponent* c = icalcomponent_get_first_component(root_.get(), ICAL_VCALENDAR_COMPONENT);
         c && !anyCalendar; c = icalcomponent_get_next_component(root_.get(), ICAL_VCALENDAR_COMPONENT)) {
        anyCalendar = true;
    }
    if (!anyCalendar) {
        problem = "no calendar in the file";
        return false;
    }
    return true;
}

void Reader::Collect() {
    Walk(root_.get(), icalcomponent_isa(root_.get()) == ICAL_VCALENDAR_COMPONENT, nullptr);
    step_ = Collecting;
    for (const EventParts& event : events_) CollectChanged(event);
}

void Reader::Expand(const ChangedOccurrences& changed) {
    step_ = Expanding;
    for (const EventParts& event : events_) AddEvent(event, changed);
    events_.clear();
    root_.reset();
    SortDays();
}

// Where a large calendar can be cut into parts libical reads side by side:
// each part a calendar of its own with the events of a stretch of the file
// and every time zone the file defines.  Only a file of the plain shape is
// cut, one VCALENDAR whose BEGIN and END lines all match; anything else is
// read whole, as are small files.
constexpr std::size_t SmallestPart = 64 * 1024;
constexpr int MostParts = 4;

std::vector<std::string> CalendarParts(std::string_view text, int parts) {
    if (parts < 2 || text.size() < 2 * SmallestPart || text.find('\0') != std::string_view::npos) return {};
    struct Span {
        std::size_t from, to;
    };
    std::vector<Span> zones;           // the VTIMEZONEs, with their line ends
    std::vector<std::size_t> events;   // where the calendar's VEVENTs begin
    std::vector<std::string_view> open;
    std::size_t zoneFrom = 0;
    bool closed = false;
    const auto startsWithAnyCase = [](std::string_view line, std::string_view word) {
        if (line.size() < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if ((line[i] & ~0x20) != word[i] && line[i] != word[i]) return false;
        }
        return true;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        // Inside the calendar only BEGIN and END lines matter.
        const char first = text[at] & ~0x20;
        if (!open.empty() && first != 'B' && first != 'E') {
            at = end;
            continue;
        }
        std::string_view line = text.substr(at, end - at);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        const bool begins = line.starts_with("BEGIN:"), ends = line.starts_with("END:");
        // libical takes BEGIN and END in any case; such a file is read whole.
        if ((!begins && startsWithAnyCase(line, "BEGIN:")) || (!ends && startsWithAnyCase(line, "END:")))
            return {};
        if (closed) {
            if (!line.empty()) return {};
        } else if (begins) {
            const std::string_view name = line.substr(6);
            if (open.empty() && name != "VCALENDAR") return {};
            if (open.size() == 1 && name == "VEVENT") events.push_back(at);
            if (open.size() == 1 && name == "VTIMEZONE") zoneFrom = at;
            open.push_back(name);
        } else if (ends) {
            if (open.empty() || open.back() != line.substr(4)) return {};
            open.pop_back();
            if (open.size() == 1 && line.substr(4) == "VTIMEZONE") zones.push_back(Span{zoneFrom, end});
            closed = open.empty();
        } else if (open.empty() && !line.empty()) {
            return {};
        }
        at = end;
    }
    if (!closed) return {};
    // Cut before the first VEVENT past each share of the text.
    std::vector<std::size_t> cuts;
    for (int k = 1; k < parts; ++k) {
        const std::size_t share = text.size() / parts * k;
        const std::size_t after = cuts.empty() ? 1 : cuts.back() + 1;
        const auto next = std::lower_bound(events.begin(), events.end(), std::max(share, after));
        if (next == events.end()) break;
        cuts.push_back(*next);
    }
    if (cuts.empty()) return {};
    const auto zonesOutside = [&](std::size_t from, std::size_t to) {
        std::string all;
        for (const Span& zone : zones) {
            if (zone.to <= from || zone.from >= to) all.append(text.substr(zone.from, zone.to - zone.from));
        }
        return all;
    };
    std::vector<std::string> texts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const std::size_t to = i < cuts.size() ? cuts[i] : text.size();
        const std::string zonesElsewhere = zonesOutside(from, to);
        std::string part;
        if (from > 0) part += "BEGIN:VCALENDAR\r\n" + zonesElsewhere;
        part += text.substr(from, to - from);
        if (to < text.size()) part += (from > 0 ? "" : zonesElsewhere) + "END:VCALENDAR\r\n";
        texts.push_back(std::move(part));
        from = to;
    }
    return texts;
}

// Runs `work(i)` for each of `count` parts, the first on this thread and
// each other on one of its own; an exception is passed on.
template <typename Work>
void SideBySide(std::size_t count, Work work) {
    std::vector<std::exception_ptr> failed(count);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < count; ++i) {
        threads.emplace_back([&, i] {
            try {
                work(i);
            } catch (...) {
                failed[i] = std::current_exception();
            }
        });
    }
    try {
        work(0);
    } catch (...) {
        failed[0] = std::current_exception();
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failed) {
        if (failure) std::rethrow_exception(failure);
    }
}

EventDays DaysOf(std::vector<std::vector<DayEvent>>& byDay, int firstDay) {
    EventDays days;
    for (std::size_t i = 0; i < byDay.size(); ++i) {
        if (!byDay[i].empty()) days.Add(firstDay + static_cast<int>(i), std::move(byDay[i]));
    }
    return days;
}

EventFileResult ReadWhole(std::string_view text, int firstDay, int lastDay) {
    EventFileResult result;
    Budget budget(firstDay, lastDay);
    Reader reader(budget);
    if (!reader.Parse(text, false, result.problem)) {
        result.state = EventFileState::Unreadable;
        return result;
    }
    reader.Collect();
    reader.Expand(reader.Changed());
    result.days = DaysOf(reader.ByDay(), firstDay);
    result.problem = reader.FirstProblem();
    result.state = result.problem.empty() ? EventFileState::Read : EventFileState::PartlyRead;
    return result;
}

// Whether a component of the file may change an occurrence of a series:
// whether RECURRENCE-ID stands anywhere in it, in any case, whatever
// spaces or line breaks (a folded line) stand between its letters.
bool MayChangeOccurrences(std::string_view text) {
    constexpr std::string_view name = "RECURRENCE-ID";
    for (std::size_t start = 0; start < text.size(); ++start) {
        if ((text[start] & ~0x20) != name[0]) continue;
        std::size_t matched = 1;
        for (std::size_t at = start + 1; at < text.size() && matched < name.size(); ++at) {
            const char c = text[at];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
            if (c != name[matched] && (c & ~0x20) != name[matched]) break;
            ++matched;
        }
        if (matched == name.size()) return true;
    }
    return false;
}

// The pieces a file read on `threads` threads is cut into: a few for each
// thread where the file is large, so that a thread that can expand a piece
// as soon as it is parsed holds one piece's parse at a time.
constexpr std::size_t PieceSize = 128 * 1024;
constexpr int MostPiecesAThread = 8;

int PiecesFor(std::size_t size, int threads) {
    if (threads < 2) return threads;
    const std::size_t each = size / (static_cast<std::size_t>(threads) * PieceSize);
    return threads * static_cast<int>(std::clamp<std::size_t>(each, 1, MostPiecesAThread));
}

// The pieces are read side by side, each thread taking a run of them in
// the file's order: parsed and their changed occurrences collected, then,
// knowing the changes of the whole file, expanded.  Where no component can
// change an occurrence (`expandAtOnce`) each piece is expanded as soon as
// it is parsed and its parse freed: the thread's next piece then takes the
// memory it gave back instead of more.  The first problem is the first
// piece's that has one.
EventFileResult ReadInParts(const std::vector<std::string>& texts, std::size_t threads, int firstDay,
                            int lastDay, bool expandAtOnce) {
    Budget budget(firstDay, lastDay);
    const std::size_t count = texts.size();
    threads = std::clamp<std::size_t>(threads, 1, count);
    std::vector<std::unique_ptr<Reader>> readers;
    for (std::size_t i = 0; i < count; ++i) readers.push_back(std::make_unique<Reader>(budget));
    const auto firstOf = [&](std::size_t thread) { return thread * count / threads; };
    const auto eachPieceOf = [&](std::size_t thread, auto step) {
        for (std::size_t i = firstOf(thread); i < firstOf(thread + 1); ++i) step(*readers[i], i);
    };
    std::vector<std::string> unreadable(count);
    SideBySide(threads, [&](std::size_t thread) {
        eachPieceOf(thread, [&](Reader& reader, std::size_t i) {
            if (!reader.Parse(texts[i], true, unreadable[i])) return;
            reader.Collect();
            if (expandAtOnce) reader.Expand({});
        });
    });
    EventFileResult result;
    for (const std::string& problem : unreadable) {
        if (!problem.empty()) {   // a part of a calendar is a calendar: never so
            result.state = EventFileState::Unreadable;
            result.problem = problem;
            return result;
        }
    }
    if (!expandAtOnce) {
        ChangedOccurrences changed;
        for (const auto& reader : readers) {
            for (const auto& [uid, keys] : reader->Changed()) changed[uid].insert(keys.begin(), keys.end());
        }
        SideBySide(threads, [&](std::size_t thread) {
            eachPieceOf(thread, [&](Reader& reader, std::size_t) { reader.Expand(changed); });
        });
    }
    // The events of the pieces the other threads read are copied here, not
    // moved: what those threads allocated is then all freed with their
    // readers.  glibc hands a thread's emptied heap to the next thread
    // begun, and the threads that draw the sheets would otherwise grow
    // their pictures and files among the events' texts, scattered through
    // it (a year's run took a fifth more time so).  This thread's own
    // pieces are moved.
    std::vector<std::vector<DayEvent>>& byDay = readers[0]->ByDay();
    for (std::size_t i = 1; i < count; ++i) {
        std::vector<std::vector<DayEvent>>& more = readers[i]->ByDay();
        const bool own = i < firstOf(1);
        for (std::size_t d = 0; d < byDay.size(); ++d) {
            if (more[d].empty()) continue;
            const auto middle = static_cast<std::ptrdiff_t>(byDay[d].size());
            if (own)
                byDay[d].insert(byDay[d].end(), std::make_move_iterator(more[d].begin()),
                                std::make_move_iterator(more[d].end()));
            else
                byDay[d].insert(byDay[d].end(), more[d].begin(), more[d].end());
            std::inplace_merge(byDay[d].begin(), byDay[d].begin() + middle, byDay[d].end(), EarlierEvent);
        }
    }
    result.days = DaysOf(byDay, firstDay);
    for (int step = 0; step < Reader::Steps && result.problem.empty(); ++step) {
        for (const auto& reader : readers) {
            if (result.problem.empty())
                result.problem = reader->FirstProblem(static_cast<Reader::Step>(step));
        }
    }
    result.state = result.problem.empty() ? EventFileState::Read : EventFileState::PartlyRead;
    return result;
}

EventFileResult ReadText(std::string_view text, int firstDay, int lastDay, int parts) {
    if (parts <= 0)
        parts = static_cast<int>(std::min<unsigned>(std::thread::hardware_concurrency(), MostParts));
    icalerror_set_errors_are_fatal(0);
    const std::vector<std::string> texts = CalendarParts(text, PiecesFor(text.size(), parts));
    return texts.empty() ? ReadWhole(text, firstDay, lastDay)
                         : ReadInParts(texts, static_cast<std::size_t>(parts), firstDay, lastDay,
                                       !MayChangeOccurrences(text));
}

// The parts a calendar file is read in: two where the computer has a second
// core.  The file is read before any sheet is drawn, while that core waits;
// a file too small to gain by it is read whole all the same (CalendarParts).
int PartsOfAFile() { return std::thread::hardware_concurrency() >= 2 ? 2 : 1; }

EventFileResult ReadFile(const std::string& path, int firstDay, int lastDay) {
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
    return ReadText(text, firstDay, lastDay, PartsOfAFile());
}

// Failures come back as text: no exception crosses the edge of a library
// loaded at run time, where not every platform lets one pass.
template <typename Read>
bool Caught(Read read, EventFileResult& out, std::string& error) {
    try {
        out = read();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure";
    }
    return false;
}

}   // namespace

extern "C" Q_DECL_EXPORT bool ShiorigoReadEventFile(const std::string& path, int firstDay, int lastDay,
                                                    EventFileResult& out, std::string& error) {
    return Caught([&] { return ReadFile(path, firstDay, lastDay); }, out, error);
}

extern "C" Q_DECL_EXPORT bool ShiorigoReadEventText(std::string_view text, int firstDay, int lastDay,
                                                    int parts, EventFileResult& out, std::string& error) {
    return Caught([&] { return ReadText(text, firstDay, lastDay, parts); }, out, error);
}

static_assert(std::is_same_v<decltype(&ShiorigoReadEventFile), ReadEventFileEntry>);
static_assert(std::is_same_v<decltype(&ShiorigoReadEventText), ReadEventTextEntry>);
