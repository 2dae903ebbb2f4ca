#include "QtCanvas.h"

#include "Typefaces.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

int LineUnitOf(const DeviceCaps& caps) {
    // A pen width counts pixels of a device of at most LineDpi: on a denser
    // one (a 600-dpi printer, the 1200-dpi PDF) one pixel would be a line too
    // fine to print and a heavy line hardly heavier.  Positions stay in the
    // device's own pixels.
    if (caps.horzSizeMm <= 0 || caps.horzRes <= 0) return 1;
    const double deviceDpi = caps.horzRes * 25.4 / caps.horzSizeMm;
    return std::max(1, static_cast<int>(std::lround(deviceDpi / QtCanvas::LineDpi)));
}

QtCanvas::QtCanvas(QPainter& painter, int dpi, DeviceCaps caps)
    : painter_(painter), caps_(caps), text_(painter.device(), dpi) {
    // A typeface the settings name but the system lacks gets its stand-ins.
    PrepareTypefaces();
    lineUnit_ = LineUnitOf(caps_);
    // Hair lines stay one device pixel; no smoothing on the preview grid.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::TextOut(int x, int y, std::string_view utf8) {
    text_.Select(Font, &painter_);
    const int ascent = text_.Ascent();
    if (utf8.empty()) return;
    painter_.setPen(ToQColor(Font.Color));
    const std::string key = text_.Key(utf8);
    const QTextLayout& layout = text_.Shaped(key, utf8, painter_.layoutDirection());
    // The canvas places the top-left corner, the font's ascent above the
    // baseline; the line's own ascent may be a fallback font's, taller.
    layout.draw(&painter_, QPointF(x, y + ascent - layout.lineAt(0).ascent()));
}

int QtCanvas::TextWidth(std::string_view utf8) {
    text_.Select(Font, &painter_);
    return text_.Width(utf8);
}

int QtCanvas::TextHeight(std::string_view) {
    text_.Select(Font, &painter_);
    return text_.Height();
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

int DeviceCapOf(const DeviceCaps& caps, DeviceCap cap) {
    switch (cap) {
    case HORZSIZE: return caps.horzSizeMm;
    case VERTSIZE: return caps.vertSizeMm;
    case HORZRES: return caps.horzRes;
    case VERTRES: return caps.vertRes;
    }
    return 0;
}

int QtCanvas::GetDeviceCaps(DeviceCap cap) const { return DeviceCapOf(caps_, cap); }
