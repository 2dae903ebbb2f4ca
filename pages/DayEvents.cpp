#include "DayEvents.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view Ellipsis = "…";

// The byte length of the UTF-8 character that starts with `lead`.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}   // namespace

void AvoidText(TRect& area, const TRect& text, int gapPx) {
    if (text.Bottom <= area.Top || text.Top >= area.Bottom) return;
    if (text.Right + gapPx <= area.Left || text.Left - gapPx >= area.Right) return;
    if (text.Left + text.Right > area.Left + area.Right) {
        area.Right = std::min(area.Right, text.Left - gapPx);
    } else {
        area.Left = std::max(area.Left, text.Right + gapPx);
    }
}

bool HasEvents(const EventDays& events, const RECDAY& d) {
    return !events.On(daycount::WholeDay(d.Day)).empty();
}

std::string EllipsizedText(Canvas& canvas, std::string_view text, int width) {
    if (canvas.TextWidth(text) <= width) return std::string(text);
    // Whole characters from the start while they and the ellipsis fit.
    std::string fitted;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = std::min(text.size(), at + CharLength(static_cast<unsigned char>(text[at])));
        std::string longer = fitted;
        longer.append(text.substr(at, next - at));
        if (canvas.TextWidth(longer + std::string(Ellipsis)) > width) break;
        fitted = std::move(longer);
        at = next;
    }
    return fitted + std::string(Ellipsis);
}

void DrawDayEvents(const PageContext& page, const TRect& area, const EventLines& lines, const RECDAY& d) {
    Canvas& canvas = page.canvas;
    const std::vector<DayEvent>& events = page.events.On(daycount::WholeDay(d.Day));
    const int pitch = page.geometry.StepY(lines.pitch, 1);
    if (events.empty() || pitch <= 0 || area.Right <= area.Left) return;
    const int room = (area.Bottom - area.Top) / pitch;
    if (room <= 0) return;
    const int savedSize = canvas.Font.Size;
    const TColor savedColor = canvas.Font.Color;
    canvas.Font.Size = lines.size;
    canvas.Font.Color = page.settings.eventColor;
    const int shown = std::min<int>(room, static_cast<int>(events.size()));
    const int rest = static_cast<int>(events.size()) - shown;
    const int width = area.Right - area.Left;
    for (int i = 0; i < shown; ++i) {
        const int y = area.Top + page.geometry.StepY(lines.pitch, i);
        if (i == shown - 1 && rest > 0) {
            // The last line gives its right end to the count of the rest.
            const std::string more = "+" + std::to_string(rest);
            const int moreWidth = canvas.TextWidth(more);
            const int space = canvas.TextWidth(" ");
            if (width - moreWidth - space > 0) {
                canvas.TextOut(area.Left, y,
                               EllipsizedText(canvas, events[i].text, width - moreWidth - space));
            }
            canvas.TextOut(area.Right - moreWidth, y, more);
        } else {
            canvas.TextOut(area.Left, y, EllipsizedText(canvas, events[i].text, width));
        }
    }
    canvas.Font.Size = savedSize;
    canvas.Font.Color = savedColor;
}
