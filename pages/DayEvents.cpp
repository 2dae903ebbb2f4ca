#include "DayEvents.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view Ellipsis = "…";

// The character that starts at byte `at` of `text` (U+FFFD for a byte that
// starts none) and the byte after it.
std::size_t NextCharacter(std::string_view text, std::size_t at, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead < 0x80) {
        c = lead;
        return at + 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        c = 0xFFFD;
        return at + 1;
    }
    const std::size_t end = std::min(text.size(), at + length);
    for (std::size_t i = at + 1; i < end; ++i) {
        const auto more = static_cast<unsigned char>(text[i]);
        if ((more & 0xC0) != 0x80) {
            c = 0xFFFD;
            break;
        }
        c = (c << 6) | (more & 0x3F);
    }
    if (end - at < length) c = 0xFFFD;
    return end;
}

// Whether `c` is a character that always takes a place of its own on the
// line: letters, digits, punctuation and symbols of the Latin, Japanese and
// Chinese blocks.  Combining marks, joiners, variation selectors, controls
// and everything else, which can leave a longer text no wider (or narrower)
// than a shorter one, are not.
bool Widens(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range ranges[] = {
        {0x0020, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x017F},   // Latin (not the soft hyphen)
        {0x2010, 0x2027}, {0x2030, 0x205E},                     // punctuation
        {0x20A0, 0x20BF}, {0x2100, 0x23FF},                     // currency, letter-like, arrows, technical
        {0x2460, 0x27BF},                                       // enclosed, boxes, shapes, symbols
        {0x2E80, 0x2FDF},                                       // CJK and Kangxi radicals
        {0x3000, 0x3029}, {0x3030, 0x303F},                     // CJK punctuation (not the tone marks)
        {0x3041, 0x3096}, {0x309B, 0x30FF},                     // kana (not the combining sound marks)
        {0x3190, 0x33FF},                                       // kanbun, enclosed and squared CJK
        {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF},   // ideographs
        {0xFF01, 0xFFEF},                                       // full- and half-width forms
    };
    for (const Range& r : ranges)
        if (c >= r.first && c <= r.last) return true;
    return false;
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
    const int wholeWidth = canvas.TextWidth(text);
    if (wholeWidth <= width) return std::string(text);
    // The text is cut after the most whole characters that, with the
    // ellipsis, fit: walking from the start, the first prefix too wide ends
    // the walk.  Each prefix is a text of its own to shape, so where every
    // character widens the text (each adds an advance of its own) the cut
    // is found by halving instead, measuring a handful of prefixes rather
    // than all of them.  Both give the same cut as long as no prefix is
    // narrower than a shorter one, which such characters guarantee.
    std::vector<std::size_t> ends;   // byte length of the prefix of i + 1 characters
    std::vector<int> columns{0};     // narrow columns of the first i characters, a wide one counting two
    bool widening = true;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t next = NextCharacter(text, at, c);
        if (!Widens(c)) widening = false;
        ends.push_back(next);
        columns.push_back(columns.back() + (c < 0x1100 || (c >= 0xFF61 && c <= 0xFFDC) ? 1 : 2));
        at = next;
    }
    const auto widthOf = [&](std::size_t characters) {
        return canvas.TextWidth(std::string(text.substr(0, ends[characters - 1])) + std::string(Ellipsis));
    };
    std::size_t fitted = 0;   // characters kept
    if (widening) {
        // A prefix of `fitted` characters fits, one of `tooWide` does not
        // (none and one past the last: the walk's own bounds).
        std::size_t tooWide = ends.size() + 1;
        // The cut is first guessed from the width of the whole text, a wide
        // (Japanese) character taken as two narrow ones, and the guess then
        // measured, stepping away from it by 1, 2, 4 … characters until the
        // cut lies between two prefixes measured: a guess off by a
        // character or two shapes two or three prefixes where halving from
        // the ends shapes half a dozen.
        const int room = width - canvas.TextWidth(Ellipsis);
        std::size_t guess = 0;
        while (guess < ends.size() && double(wholeWidth) * columns[guess + 1] / columns.back() <= room) ++guess;
        if (guess == 0 || widthOf(guess) <= width) {
            fitted = guess;
            for (std::size_t step = 1; fitted + step < tooWide; step *= 2) {
                if (widthOf(fitted + step) > width) {
                    tooWide = fitted + step;
                    break;
                }
                fitted += step;
            }
        } else {
            tooWide = guess;
            for (std::size_t step = 1; tooWide > step; step *= 2) {
                if (widthOf(tooWide - step) <= width) {
                    fitted = tooWide - step;
                    break;
                }
                tooWide -= step;
            }
        }
        while (tooWide - fitted > 1) {
            const std::size_t middle = fitted + (tooWide - fitted) / 2;
            (widthOf(middle) <= width ? fitted : tooWide) = middle;
        }
    } else {
        while (fitted < ends.size() && widthOf(fitted + 1) <= width) ++fitted;
    }
    return std::string(text.substr(0, fitted ? ends[fitted - 1] : 0)) + std::string(Ellipsis);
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
            std::string more = std::to_string(rest);
            more.insert(more.begin(), '+');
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
