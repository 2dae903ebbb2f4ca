#include "CanvasText.h"

#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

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

CanvasText::CanvasText(const QPaintDevice* device, int dpi) : device_(device), dpi_(dpi) {}

CanvasText::~CanvasText() = default;

int CanvasText::PixelSize(int points) const { return static_cast<int>(std::lround(points * dpi_ / 72.0)); }

QFont CanvasText::FontOf(const CanvasFont& canvasFont) const {
    QFont font;
    if (!canvasFont.Name.empty()) font.setFamily(QString::fromStdString(canvasFont.Name));
    font.setPixelSize(std::max(1, PixelSize(canvasFont.Size)));
    font.setBold(canvasFont.Style & fsBold);
    font.setItalic(canvasFont.Style & fsItalic);
    font.setUnderline(canvasFont.Style & fsUnderline);
    font.setStrikeOut(canvasFont.Style & fsStrikeOut);
    return font;
}

void CanvasText::Select(const CanvasFont& font, QPainter* painter) {
    const bool same = metrics_ && font.Name == selected_.Name && font.Size == selected_.Size &&
                      font.Style == selected_.Style;
    if (same) return;
    if (painter) {
        painter->setFont(FontOf(font));
        font_ = painter->font();
        metrics_.emplace(painter->fontMetrics());
    } else {
        font_ = QFont(FontOf(font), device_);
        metrics_.emplace(font_);
    }
    ascent_ = metrics_->ascent();
    height_ = ascent_ + metrics_->descent();
    selected_ = font;
    // What the width of a text depends on besides the text.
    widthKey_ = font.Name + '\n' + std::to_string(PixelSize(font.Size)) + '\n' + std::to_string(font.Style) +
                '\n' + std::to_string(device_ ? device_->logicalDpiX() : 0) + '\n';
}

std::string CanvasText::Key(std::string_view utf8) const {
    std::string key = widthKey_;
    key += utf8;
    return key;
}

const QTextLayout& CanvasText::Shaped(const std::string& key, std::string_view utf8,
                                      Qt::LayoutDirection direction) {
    if (const auto known = shaped_.find(key); known != shaped_.end()) return *known->second;
    // Forgotten as a whole past a job's worth of texts, so that a long run
    // keeps a few megabytes at most.
    constexpr std::size_t Most = 1 << 12;
    if (shaped_.size() >= Most) shaped_.clear();
    auto layout = std::make_unique<QTextLayout>(ToQString(utf8), font_, const_cast<QPaintDevice*>(device_));
    QTextOption option = layout->textOption();
    option.setTextDirection(direction);
    layout->setTextOption(option);
    // The shaped glyphs are kept with the layout for every later drawing.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return *shaped_.emplace(key, std::move(layout)).first->second;
}

int CanvasText::Width(std::string_view utf8) {
    auto& widths = KnownWidths();
    std::string key = Key(utf8);
    if (const auto known = widths.find(key); known != widths.end()) return known->second;
    // A text measured is mostly a text about to be drawn: its width is read
    // off the line laid out for drawing, which then needs no shaping of its
    // own.
    const int width = OneLineOfGlyphs(utf8) ? qRound(Shaped(key, utf8).lineAt(0).horizontalAdvance())
                                            : metrics_->horizontalAdvance(ToQString(utf8));
    widths.emplace(std::move(key), width);
    return width;
}
