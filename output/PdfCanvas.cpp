#include "PdfCanvas.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <string_view>

#include "DrawnGlyphs.h"
#include "PdfPacking.h"
#include "PdfTypeface.h"
#include "Typefaces.h"

namespace {

QByteArray Number(double value) { return PdfNumber(value) + ' '; }

// A colour's three parts as the PDF writer of Qt writes them.
void AppendRgb(QByteArray& out, TColor color) {
    const QColor rgb = ToQColor(color);
    AppendPdfNumber(out, rgb.redF());
    AppendPdfNumber(out, rgb.greenF());
    AppendPdfNumber(out, rgb.blueF());
}

}   // namespace

PdfCanvas::Texts::Texts(const QPaintDevice& device, int dpi, DrawnGlyphs* glyphs)
    : device_(device), dpi_(dpi), glyphs_(glyphs), text_(&device, dpi) {
    // A typeface the settings name but the system lacks gets its stand-ins.
    PrepareTypefaces();
}

PdfCanvas::PdfCanvas(Texts& texts, DeviceCaps caps, double pageHeight)
    : texts_(texts), caps_(caps), pageHeight_(pageHeight), lineUnit_(LineUnitOf(caps)) {}

PdfCanvas::~PdfCanvas() = default;

void PdfCanvas::StartPage() {
    if (pageStarted_) return;
    pageStarted_ = true;
    stroke_.reset();
    fill_.reset();
    // Device pixels from the top-left corner, as the sheets are drawn; lines
    // kept on whole pixels by the stroke adjustment of /GSa.
    const double scale = 72.0 / texts_.dpi_;
    page_.clear();
    page_.reserve(1 << 15);
    page_ += "/GSa gs\n" + Number(scale) + "0 0 " + Number(-scale) + "0 " + Number(pageHeight_) + "cm\n";
}

QByteArray PdfCanvas::TakePage() {
    StartPage();
    pageStarted_ = false;
    return std::exchange(page_, QByteArray());
}

void PdfCanvas::Fill(TColor color) {
    if (fill_ == color) return;
    AppendRgb(page_, color);
    page_ += "rg\n";
    fill_ = color;
}

int PdfCanvas::NameOf(const PdfTypeface* typeface) {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].typeface == typeface) return static_cast<int>(i) + 1;
    fonts_.push_back({typeface, {}});
    return static_cast<int>(fonts_.size());
}

const PdfCanvas::Shaped& PdfCanvas::ShapedText(std::string_view utf8) {
    const std::string key = texts_.text_.Key(utf8);
    auto& shapedTexts = texts_.shaped_;
    if (const auto known = shapedTexts.find(key); known != shapedTexts.end()) return known->second;
    constexpr std::size_t Most = 1 << 12;
    if (shapedTexts.size() >= Most) shapedTexts.clear();
    const QTextLayout& layout = texts_.text_.Shaped(key, utf8);
    const QList<QGlyphRun> glyphRuns = layout.glyphRuns();
    if (texts_.glyphs_) texts_.glyphs_->Note(layout.text(), glyphRuns, key);
    Shaped shaped;
    const QTextLine line = layout.lineAt(0);
    shaped.left = line.x();
    shaped.right = line.x() + line.naturalTextWidth();
    // Positions from the top of the line, the canvas placing the font's
    // ascent above the baseline (the line's own may be a fallback font's).
    shaped.baseline = line.ascent();
    for (const QGlyphRun& glyphRun : glyphRuns) {
        Run run;
        run.font = glyphRun.rawFont();
        auto& typefaces = texts_.typefaces_;
        const auto found = std::find_if(typefaces.begin(), typefaces.end(),
                                        [&](const auto& known) { return known.first == run.font; });
        if (found != typefaces.end()) {
            run.typeface = found->second;
        } else {
            run.typeface = PdfTypeface::Of(run.font);
            typefaces.emplace_back(run.font, run.typeface);
        }
        if (run.typeface) {
            run.bold = run.typeface->MadeBold(run.font);
            run.italic = run.typeface->MadeItalic(run.font);
        }
        run.pixelSize = run.font.pixelSize();
        run.lineThickness = run.font.lineThickness();
        const QList<quint32> glyphs = glyphRun.glyphIndexes();
        const QList<QPointF> positions = glyphRun.positions();
        run.glyphs.assign(glyphs.begin(), glyphs.end());
        run.positions.assign(positions.begin(), positions.end());
        shaped.runs.push_back(std::move(run));
    }
    // The runs come by font; they are drawn as Qt's painter draws them,
    // piece by piece from left to right, each piece the glyphs of one font
    // that follow one another (a date's digits, then its 月, then its
    // digits), so that a PDF reader finds the words of the line in order.
    if (shaped.runs.size() > 1) {
        struct Glyph {
            qreal x;
            std::size_t run, index;
        };
        std::vector<Glyph> order;
        for (std::size_t r = 0; r < shaped.runs.size(); ++r)
            for (std::size_t i = 0; i < shaped.runs[r].glyphs.size(); ++i)
                order.push_back({shaped.runs[r].positions[i].x(), r, i});
        std::stable_sort(order.begin(), order.end(),
                         [](const Glyph& a, const Glyph& b) { return a.x < b.x; });
        std::vector<Run> pieces;
        for (std::size_t g = 0; g < order.size(); ++g) {
            const Run& from = shaped.runs[order[g].run];
            if (g == 0 || order[g].run != order[g - 1].run) {
                Run piece = from;
                piece.glyphs.clear();
                piece.positions.clear();
                pieces.push_back(std::move(piece));
            }
            pieces.back().glyphs.push_back(from.glyphs[order[g].index]);
            pieces.back().positions.push_back(from.positions[order[g].index]);
        }
        shaped.runs = std::move(pieces);
    }
    return shapedTexts.emplace(key, std::move(shaped)).first->second;
}

void PdfCanvas::TextOut(int x, int y, std::string_view utf8) {
    texts_.text_.Select(Font);
    const int ascent = texts_.text_.Ascent();
    if (utf8.empty()) return;
    const Shaped& shaped = ShapedText(utf8);
    StartPage();
    Fill(Font.Color);
    const QPointF origin(x, y + ascent - shaped.baseline);
    for (const Run& run : shaped.runs) {
        if (run.glyphs.empty()) continue;
        if (run.typeface)
            DrawRun(run, origin);
        else
            DrawOutlines(run, origin);
    }
    // Underline and strike-out as bars of the font's line thickness across
    // the text.
    const QFont& font = texts_.text_.Font();
    if (font.underline() || font.strikeOut()) {
        const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(&texts_.device_));
        const qreal baseline = origin.y() + shaped.baseline;
        const qreal thickness = std::max<qreal>(1, metrics.lineWidth());
        std::vector<qreal> bars;
        if (font.underline()) bars.push_back(baseline + metrics.underlinePos());
        if (font.strikeOut()) bars.push_back(baseline - metrics.strikeOutPos());
        for (const qreal bar : bars)
            page_ += Number(origin.x() + shaped.left) + Number(bar - thickness / 2) +
                     Number(shaped.right - shaped.left) + Number(thickness) + "re\nf\n";
    }
}

void PdfCanvas::DrawRun(const Run& run, QPointF origin) {
    const int name = NameOf(run.typeface);
    constexpr std::string_view upright = "1 0 0 -1 0 0 Tm\n", slanted = "1 0 .3 -1 0 0 Tm\n";
    const std::string_view matrix = run.italic ? slanted : upright;
    constexpr std::string_view noText = "/Span << /ActualText <> >> BDC\n";
    // The run's operators are written straight into the page, which is
    // grown first by the most they can take (two numbers and a glyph a
    // line, twice over for a bold one) and cut to what they took.
    constexpr std::size_t glyphMost = 2 * 33 + 13;
    const std::size_t most =
        96 + 2 * matrix.size() + noText.size() + run.glyphs.size() * glyphMost * (run.bold ? 2 : 1);
    const qsizetype start = page_.size();
    page_.resize(start + static_cast<qsizetype>(most));
    char* const begin = page_.data() + start;
    char* at = std::copy_n("BT\n/F", 5, begin);
    at = PutPdfInteger(at, name);
    at = PutPdfNumber(at, run.pixelSize);
    at = std::copy_n("Tf ", 3, at);
    // Each glyph at its place, moved to from the one before; a face the
    // font lacks a bold cut of is drawn a second time a little to the left
    // (marked as no text, so that the text reads once).
    const auto glyphs = [&](qreal lastX) {
        qreal lastY = 0;
        for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
            qreal px = origin.x() + run.positions[i].x();
            const qreal py = origin.y() + run.positions[i].y();
            if (run.italic) px += .3 * py;
            at = PutPdfNumber(at, px - lastX);
            at = PutPdfNumber(at, lastY - py);
            at = std::copy_n("Td <", 4, at);
            at = PutPdfHex4(at, run.glyphs[i]);
            at = std::copy_n("> Tj\n", 5, at);
            lastX = px;
            lastY = py;
        }
    };
    at = std::copy(matrix.begin(), matrix.end(), at);
    glyphs(0);
    if (run.bold) {
        at = std::copy(matrix.begin(), matrix.end(), at);
        at = std::copy(noText.begin(), noText.end(), at);
        glyphs(0.5 * run.lineThickness);
        at = std::copy_n("EMC\n", 4, at);
    }
    at = std::copy_n("ET\n", 3, at);
    page_.resize(start + (at - begin));
    std::set<quint32>& used = fonts_[static_cast<std::size_t>(name) - 1].glyphs;
    used.insert(run.glyphs.begin(), run.glyphs.end());
}

void PdfCanvas::DrawOutlines(const Run& run, QPointF origin) {
    // A font that may not be embedded: its glyphs filled as shapes.
    QByteArray& out = page_;
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        const QPainterPath path = run.font.pathForGlyph(run.glyphs[i]).translated(origin + run.positions[i]);
        for (int e = 0; e < path.elementCount(); ++e) {
            const QPainterPath::Element element = path.elementAt(e);
            if (element.isMoveTo()) {
                out += Number(element.x) + Number(element.y) + "m\n";
            } else if (element.isLineTo()) {
                out += Number(element.x) + Number(element.y) + "l\n";
            } else if (element.isCurveTo() && e + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(e + 1), end = path.elementAt(e + 2);
                out += Number(element.x) + Number(element.y) + Number(c2.x) + Number(c2.y) + Number(end.x) +
                       Number(end.y) + "c\n";
                e += 2;
            }
        }
        if (path.elementCount() > 0) out += path.fillRule() == Qt::OddEvenFill ? "f*\n" : "f\n";
    }
}

int PdfCanvas::TextWidth(std::string_view utf8) {
    texts_.text_.Select(Font);
    return texts_.text_.Width(utf8);
}

int PdfCanvas::TextHeight(std::string_view) {
    texts_.text_.Select(Font);
    return texts_.text_.Height();
}

void PdfCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void PdfCanvas::Stroke() {
    // A dot is as long as the line is wide, its gap twice that.  A solid
    // line wider than a pixel reaches half its width past its ends, so that
    // the sides of a box meet in a full corner.
    const int width = std::max(1, Pen.Width) * lineUnit_;
    const bool dotted = Pen.Style == PenStyle::Dot;
    const StrokeState pen{Pen.Color, width, dotted};
    if (stroke_ && stroke_->color == pen.color && stroke_->width == pen.width &&
        stroke_->dotted == pen.dotted)
        return;
    stroke_ = pen;
    AppendRgb(page_, pen.color);
    page_ += "RG\n";
    AppendPdfInteger(page_, width);
    page_ += lineUnit_ > 1 && !dotted ? "w 2 J 2 j " : "w 0 J 2 j ";
    if (dotted) {
        page_ += '[';
        AppendPdfInteger(page_, width);
        AppendPdfInteger(page_, 2 * width);
        page_ += "]0 d\n";
    } else {
        page_ += "[]0 d\n";
    }
}

void PdfCanvas::LineTo(int x, int y) {
    StartPage();
    Stroke();
    // Written in a line of its own and added to the page at once: a sheet
    // draws thousands of lines.
    char line[96];
    char* at = PutPdfInteger(line, penX_);
    at = PutPdfInteger(at, penY_);
    at = std::copy_n("m\n", 2, at);
    at = PutPdfInteger(at, x);
    at = PutPdfInteger(at, y);
    at = std::copy_n("l\nS\n", 4, at);
    page_.append(line, at - line);
    penX_ = x;
    penY_ = y;
}

void PdfCanvas::FillRect(const TRect& rect) {
    StartPage();
    Fill(Brush.Color);
    AppendPdfInteger(page_, rect.Left);
    AppendPdfInteger(page_, rect.Top);
    AppendPdfInteger(page_, rect.Right - rect.Left);
    AppendPdfInteger(page_, rect.Bottom - rect.Top);
    page_ += "re\nf\n";
}

TRect PdfCanvas::ClipRect() const { return TRect{0, 0, caps_.horzRes, caps_.vertRes}; }

int PdfCanvas::GetDeviceCaps(DeviceCap cap) const { return DeviceCapOf(caps_, cap); }
