// Personal events by day: what the sheets print on each day from the user's
// calendar file.  Plain data; EventFile.h fills it from an iCalendar file.
#pragma once

#include <map>
#include <string>
#include <vector>

struct DayEvent {
    int startMinute = -1;   // minutes after local midnight; -1 an all-day event
    std::string text;       // as printed: "8:30 会議", or the summary alone all day
};

// The events of each day, keyed by day count (RECDAY::Day); each day's list
// in start-time order, all-day events first.  Empty: nothing is printed.
class EventDays {
public:
    // The day's events; an empty list on a day without any.
    const std::vector<DayEvent>& On(int dayCount) const;
    bool empty() const { return days_.empty(); }
    std::size_t DayCountWithEvents() const { return days_.size(); }

    void Add(int dayCount, DayEvent event) { days_[dayCount].push_back(std::move(event)); }
    // Adds a day's events at once, after those it has.
    void Add(int dayCount, std::vector<DayEvent> events);
    // Puts every day's list in start-time order, then by text.
    void Sort();
    void clear() { days_.clear(); }

private:
    std::map<int, std::vector<DayEvent>> days_;
};

// The events the sheets print; empty unless an event file is set.
extern EventDays printEvents;
