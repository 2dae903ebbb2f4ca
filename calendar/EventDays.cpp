#include "EventDays.h"

#include <algorithm>
#include <tuple>

EventDays printEvents;

const std::vector<DayEvent>& EventDays::On(int dayCount) const {
    static const std::vector<DayEvent> none;
    const auto found = days_.find(dayCount);
    return found == days_.end() ? none : found->second;
}

void EventDays::Sort() {
    for (auto& [day, events] : days_) {
        std::stable_sort(events.begin(), events.end(), [](const DayEvent& a, const DayEvent& b) {
            return std::tie(a.startMinute, a.text) < std::tie(b.startMinute, b.text);
        });
    }
}
