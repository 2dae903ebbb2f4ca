// The text side of a canvas over Qt: the font a CanvasFont makes on a
// device, its metrics, texts laid out once and widths measured once.  The
// painting canvas (QtCanvas) and the PDF canvas (PdfCanvas) measure and
// shape through it, so a sheet's texts take the same places on both.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Canvas.h"

class QPainter;
class QPaintDevice;
class QTextLayout;

class CanvasText {
public:
    // `device` gives the resolution texts are laid out at; `dpi` is the
    // resolution at which points become pixels on it.
    CanvasText(const QPaintDevice* device, int dpi);
    ~CanvasText();

    // Pixel height of a font of `points`.
    int PixelSize(int points) const;

    // Makes `font` the current font (its ascent and height read).  The font is
    // resolved only when its typeface, size or style changed since the
    // last call: resolving a font costs more than drawing a short text.  A
    // painter given takes the font too (and resolves it for its device).
    void Select(const CanvasFont& font, QPainter* painter = nullptr);
    const QFont& Font() const { return font_; }

    // The key of `utf8` in the current font, for Shaped.
    std::string Key(std::string_view utf8) const;
    // The text laid out on one line in the current font (direction as
    // given), kept under `key` for every later drawing.
    const QTextLayout& Shaped(const std::string& key, std::string_view utf8,
                              Qt::LayoutDirection direction = Qt::LeftToRight);

    // Width of `utf8` in the current font, in device pixels.
    int Width(std::string_view utf8);
    // Ascent, and ascent plus descent, of the current font.
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }

private:
    QFont FontOf(const CanvasFont& font) const;

    const QPaintDevice* device_;
    int dpi_;
    CanvasFont selected_;                   // what the current font was made from
    QFont font_;                            // resolved for the device
    std::optional<QFontMetrics> metrics_;   // of the current font; empty before the first text
    int ascent_ = 0, height_ = 0;           // read off metrics_ once
    std::string widthKey_;                  // the font's part of a key of KnownWidths
    // Texts laid out, by their key: a job's sheets draw the same day
    // numbers, weekday names and events' texts again and again, and
    // shaping a text costs more than drawing it.
    std::unordered_map<std::string, std::unique_ptr<QTextLayout>> shaped_;
};
