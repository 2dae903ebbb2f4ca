// A page of a PDF file as colour pixels (poppler's pdftoppm, without
// smoothing), and what the tests look for in it: ink and its colours, and
// where one page's drawing lies against another's.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <QString>

#include "PdfTools.h"

struct Rgb {
    unsigned char r = 255, g = 255, b = 255;
};

struct PagePixels {
    int width = 0;
    int height = 0;
    int dpi = 0;
    std::vector<Rgb> pixels;   // row by row from the top-left corner

    bool Empty() const { return pixels.empty(); }
    const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    double PixelsPerMm() const { return dpi / 25.4; }
};

// Page `page` (from 1) of the file at `dpi`, or only its band from `topMm`
// to `bottomMm` below the top edge; empty when poppler cannot read it.
inline PagePixels RenderPage(const QString& file, int page, int dpi, double topMm = 0, double bottomMm = 0) {
    std::string band;
    if (bottomMm > topMm)
        band = " -x 0 -W 100000 -y " + std::to_string(static_cast<int>(topMm * dpi / 25.4)) + " -H " +
               std::to_string(static_cast<int>((bottomMm - topMm) * dpi / 25.4));
    const std::string ppm = CommandOutput("pdftoppm -aa no -aaVector no -r " + std::to_string(dpi) + band +
                                          " -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                          " " + Quoted(file) + " 2>/dev/null");
    PagePixels out;
    int max = 0, header = 0;
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &out.width, &out.height, &max, &header) != 3) return {};
    const std::size_t start = static_cast<std::size_t>(header) + 1;
    const std::size_t count = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
    if (max != 255 || ppm.size() < start + 3 * count) return {};
    out.dpi = dpi;
    out.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        out.pixels[i] = {static_cast<unsigned char>(ppm[start + 3 * i]),
                         static_cast<unsigned char>(ppm[start + 3 * i + 1]),
                         static_cast<unsigned char>(ppm[start + 3 * i + 2])};
    return out;
}

// Ink: a pixel clearly darker than the paper in any channel.
inline bool IsInk(const Rgb& p) { return p.r < 200 || p.g < 200 || p.b < 200; }
// Grey ink: its channels within `spread` of each other (black, grey).
inline bool IsGreyInk(const Rgb& p, int spread = 40) {
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return IsInk(p) && hi - lo <= spread;
}

// The pixels of the rectangle [x0, x1) x [y0, y1) (millimetres from the
// page's top-left corner) that are ink, and those that are coloured ink.
struct InkCount {
    int ink = 0;
    int coloured = 0;
};
inline InkCount CountInk(const PagePixels& page, double x0, double y0, double x1, double y1) {
    InkCount count;
    const double ppm = page.PixelsPerMm();
    for (int y = std::max(0, int(y0 * ppm)); y < std::min(page.height, int(y1 * ppm)); ++y)
        for (int x = std::max(0, int(x0 * ppm)); x < std::min(page.width, int(x1 * ppm)); ++x) {
            const Rgb& p = page.At(x, y);
            if (!IsInk(p)) continue;
            ++count.ink;
            if (!IsGreyInk(p)) ++count.coloured;
        }
    return count;
}

// How far the drawing of `b` lies from that of `a` (two renderings of the
// same part of a page), in pixels: the shift of `b`, within `reach` pixels
// each way, under which the most of `a`'s ink meets ink in `b` (every
// `step`th ink pixel counted); and the share of `a`'s ink that then finds
// ink in `b` at the same pixel or next to it.
struct Alignment {
    int dx = 0;
    int dy = 0;
    double matched = 0;
};
inline Alignment AlignInk(const PagePixels& a, const PagePixels& b, int reach, int step = 3) {
    const auto ink = [](const PagePixels& p, int x, int y) {
        return x >= 0 && y >= 0 && x < p.width && y < p.height && IsInk(p.At(x, y));
    };
    std::vector<std::pair<int, int>> inkA;
    int seen = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (IsInk(a.At(x, y)) && seen++ % step == 0) inkA.emplace_back(x, y);
    if (inkA.empty()) return {};
    Alignment best;
    int bestHits = -1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            int hits = 0;
            for (const auto& [x, y] : inkA) hits += ink(b, x + dx, y + dy);
            if (hits > bestHits ||
                (hits == bestHits && std::abs(dx) + std::abs(dy) < std::abs(best.dx) + std::abs(best.dy))) {
                bestHits = hits;
                best.dx = dx;
                best.dy = dy;
            }
        }
    int near = 0;
    for (const auto& [x, y] : inkA) {
        bool found = false;
        for (int ny = -1; ny <= 1 && !found; ++ny)
            for (int nx = -1; nx <= 1 && !found; ++nx) found = ink(b, x + best.dx + nx, y + best.dy + ny);
        near += found;
    }
    best.matched = static_cast<double>(near) / static_cast<double>(inkA.size());
    return best;
}

// A word of a PDF's text layer with its box, in millimetres from the page's
// top-left corner (poppler's pdftotext -bbox).
struct PdfWord {
    int page = 0;   // from 1
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

inline std::vector<PdfWord> PdfWords(const QString& file) {
    const std::string html = CommandOutput("pdftotext -bbox " + Quoted(file) + " - 2>/dev/null");
    static const std::regex element(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    constexpr double mmPerPoint = 25.4 / 72;
    std::vector<PdfWord> words;
    int page = 0;
    for (std::sregex_iterator it(html.begin(), html.end(), element), end; it != end; ++it) {
        if ((*it)[1].length() == 0) {
            ++page;
            continue;
        }
        words.push_back({page, (*it)[5].str(), std::stod((*it)[1]) * mmPerPoint,
                         std::stod((*it)[2]) * mmPerPoint, std::stod((*it)[3]) * mmPerPoint,
                         std::stod((*it)[4]) * mmPerPoint});
    }
    return words;
}

// Where two files' words differ: a count, or the first word whose text or
// page differs or whose box lies more than `tolerance` millimetres away;
// empty when none does.  A printer's own PDF writer may name a glyph by a
// radical the font draws alike (⽉ for 月, ⻑ for 長), which the program's
// files correct: such a character matches any other.
inline std::string WordsDiffer(const std::vector<PdfWord>& a, const std::vector<PdfWord>& b,
                               double tolerance) {
    if (a.size() != b.size()) return std::to_string(a.size()) + " words against " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const PdfWord& x = a[i];
        const PdfWord& y = b[i];
        const double off = std::max({std::abs(x.left - y.left), std::abs(x.top - y.top),
                                     std::abs(x.right - y.right), std::abs(x.bottom - y.bottom)});
        const auto same = [](const std::string& p, const std::string& q) {
            const QList<uint> pc = QString::fromStdString(p).toUcs4();
            const QList<uint> qc = QString::fromStdString(q).toUcs4();
            const auto radical = [](uint c) { return c >= 0x2E80 && c <= 0x2FDF; };
            if (pc.size() != qc.size()) return false;
            for (qsizetype k = 0; k < pc.size(); ++k)
                if (pc[k] != qc[k] && !radical(pc[k]) && !radical(qc[k])) return false;
            return true;
        };
        if (!same(x.text, y.text) || x.page != y.page || off > tolerance) {
            char where[160];
            std::snprintf(where, sizeof where,
                          " page %d at (%.2f, %.2f) mm against page %d at (%.2f, %.2f) mm", x.page, x.left,
                          x.top, y.page, y.left, y.top);
            return "word " + std::to_string(i) + " '" + x.text + "' / '" + y.text + "'" + where;
        }
    }
    return {};
}
