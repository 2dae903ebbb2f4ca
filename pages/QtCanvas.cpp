#include "QtCanvas.h"

#include "DrawnGlyphs.h"
#include "Typefaces.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Widths measured on this thread, by font and text: the pages measure the
// same day numbers and weekday and month names on every sheet of a run,
// and the same events' texts cut to their days.  Forgotten as a whole once
// it holds more than a year of a full calendar's texts (a few megabytes).
std::unordered_map<std::string, int>& KnownWidths() {
    thread_local std::unordered_map<std::string, int> widths;
    constexpr std::size_t Most = 1 << 16;
    if (widths.size() > Most) widths.clear();
    return widths;
}

// Whether a text is nothing but characters set one after the other: no
// controls (a tab, the C1 block, the soft hyphen and the no-break space
// share its lead byte) and no line or paragraph separator, which a layout
// places otherwise than the font's metrics measure them.
bool OneLineOfGlyphs(std::string_view utf8) {
    if (utf8.empty()) return false;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == 0xC2) return false;
    }
    return utf8.find("\u2028") == std::string_view::npos && utf8.find("\u2029") == std::string_view::npos;
}

}   // namespace

QtCanvas::QtCanvas(QPainter& painter, int dpi, DeviceCaps caps) : painter_(painter), dpi_(dpi), caps_(caps) {
    // A typeface the settings name but the system lacks gets its stand-ins.
    PrepareTypefaces();
    // A pen width counts pixels of a device of at most LineDpi: on a denser
    // one (a 600-dpi printer, the 1200-dpi PDF) one pixel would be a line too
    // fine to print and a heavy line hardly heavier.  Positions stay in the
    // device's own pixels.
    if (caps_.horzSizeMm > 0 && caps_.horzRes > 0) {
        const double deviceDpi = caps_.horzRes * 25.4 / caps_.horzSizeMm;
        lineUnit_ = std::max(1, static_cast<int>(std::lround(deviceDpi / LineDpi)));
    }
    // Hair lines stay one device pixel; no smoothing on the preview grid.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QtCanvas::~QtCanvas() = default;

int QtCanvas::PixelSize(int points) const { return static_cast<int>(std::lround(points * dpi_ / 72.0)); }

QFont QtCanvas::CurrentFont() const {
    QFont font;
    if (!Font.Name.empty()) font.setFamily(QString::fromStdString(Font.Name));
    font.setPixelSize(std::max(1, PixelSize(Font.Size)));
    font.setBold(Font.Style & fsBold);
    font.setItalic(Font.Style & fsItalic);
    font.setUnderline(Font.Style & fsUnderline);
    font.setStrikeOut(Font.Style & fsStrikeOut);
    return font;
}

const QFontMetrics& QtCanvas::SelectFont() {
    const bool same = metrics_ && Font.Name == selected_.Name && Font.Size == selected_.Size &&
                      Font.Style == selected_.Style;
    if (!same) {
        painter_.setFont(CurrentFont());
        metrics_.emplace(painter_.fontMetrics());
        selected_ = Font;
        // What the width of a text depends on besides the text.
        const QPaintDevice* device = painter_.device();
        widthKey_ = Font.Name + '\n' + std::to_string(PixelSize(Font.Size)) + '\n' +
                    std::to_string(Font.Style) + '\n' + std::to_string(device ? device->logicalDpiX() : 0) +
                    '\n';
    }
    return *metrics_;
}

const QTextLayout& QtCanvas::Shaped(const std::string& key, std::string_view utf8) {
    if (const auto known = shaped_.find(key); known != shaped_.end()) return *known->second;
    // Forgotten as a whole past a job's worth of texts, so that a long run
    // keeps a few megabytes at most.
    constexpr std::size_t Most = 1 << 12;
    if (shaped_.size() >= Most) shaped_.clear();
    auto layout = std::make_unique<QTextLayout>(ToQString(utf8), painter_.font(), painter_.device());
    QTextOption option = layout->textOption();
    option.setTextDirection(painter_.layoutDirection());
    layout->setTextOption(option);
    // The shaped glyphs are kept with the layout for every later drawing.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return *shaped_.emplace(key, std::move(layout)).first->second;
}

void QtCanvas::TextOut(int x, int y, std::string_view utf8) {
    const int ascent = SelectFont().ascent();
    if (utf8.empty()) return;
    painter_.setPen(ToQColor(Font.Color));
    std::string key = widthKey_;
    key += utf8;
    const QTextLayout& layout = Shaped(key, utf8);
    // The canvas places the top-left corner, the font's ascent above the
    // baseline; the line's own ascent may be a fallback font's, taller.
    layout.draw(&painter_, QPointF(x, y + ascent - layout.lineAt(0).ascent()));
    if (glyphs_) glyphs_->Note(layout, key);
}

int QtCanvas::TextWidth(std::string_view utf8) {
    const QFontMetrics& metrics = SelectFont();
    auto& widths = KnownWidths();
    std::string key = widthKey_;
    key += utf8;
    if (const auto known = widths.find(key); known != widths.end()) return known->second;
    // A text measured is mostly a text about to be drawn: its width is read
    // off the line laid out for drawing, which then needs no shaping of its
    // own.
    const int width = OneLineOfGlyphs(utf8) ? qRound(Shaped(key, utf8).lineAt(0).horizontalAdvance())
                                            : metrics.horizontalAdvance(ToQString(utf8));
    widths.emplace(std::move(key), width);
    return width;
}

int QtCanvas::TextHeight(std::string_view) {
    const QFontMetrics& metrics = SelectFont();
    return metrics.ascent() + metrics.descent();
}

void QtCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void QtCanvas::LineTo(int x, int y) {
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(std::max(1, Pen.Width) * lineUnit_);
    pen.setStyle(Pen.Style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    // A dot is as long as the line is wide, its gap twice that.  A solid
    // line wider than a pixel reaches half its width past its ends, so that
    // the sides of a box meet in a full corner.
    pen.setCapStyle(lineUnit_ > 1 && Pen.Style == PenStyle::Solid ? Qt::SquareCap : Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

void QtCanvas::FillRect(const TRect& rect) {
    painter_.fillRect(QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)),
                      ToQColor(Brush.Color));
}

TRect QtCanvas::ClipRect() const {
    QRect area = painter_.hasClipping()
                     ? painter_.clipBoundingRect().toAlignedRect()
                     : QRect(0, 0, painter_.device()->width(), painter_.device()->height());
    return TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

int QtCanvas::GetDeviceCaps(DeviceCap cap) const {
    switch (cap) {
    case HORZSIZE: return caps_.horzSizeMm;
    case VERTSIZE: return caps_.vertSizeMm;
    case HORZRES: return caps_.horzRes;
    case VERTRES: return caps_.vertRes;
    }
    return 0;
}
