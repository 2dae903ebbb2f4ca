/*
 * Events gather in a map keyed by day count; adding only appends, so Sort must follow the last Add
 * before On gives lists in printing order.
 */
#include "EventDays.h"

#include <algorithm>
#include <iterator>
#include <tuple>

EventDays printEvents;

const std::vector<DayEvent>& EventDays::On(int dayCount) const {
    // Shared by all days without events, so the lookup returns a reference without inserting a
    // day, which would make empty() false.
    static const std::vector<DayEvent> none;
    const auto found = days_.find(dayCount);
    return found == days_.end() ? none : found->second;
}

void EventDays::Add(int dayCount, std::vector<DayEvent> events) {
    std::vector<DayEvent>& day = days_[dayCount];
    if (day.empty()) {
        day = std::move(events);
    } else {
        day.insert(day.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    }
}

void EventDays::Sort() {
    for (auto& [day, events] : days_) {
        // All-day events, at -1, come before one at 0:00, minute 0; full ties keep the order they
        // were added in.
        std::stable_sort(events.begin(), events.end(), [](const DayEvent& a, const DayEvent& b) {
            return std::tie(a.startMinute, a.text) < std::tie(b.startMinute, b.text);
        });
    }
}
