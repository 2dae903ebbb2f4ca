// A canvas that writes the content of PDF pages itself: lines, filled
// rectangles and texts as the PDF operators that draw them, texts in the
// fonts Qt shapes them in (PdfTypeface embeds them).  It measures and lays
// out texts as the painting canvas does on a device of the same
// resolution, and draws what that canvas draws on Qt's PDF writer, at the
// same places in the same pens and colours.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QPointF>
#include <QRawFont>

#include "CanvasText.h"
#include "QtCanvas.h"

class DrawnGlyphs;
class PdfTypeface;
class QPaintDevice;

class PdfCanvas : public Canvas {
public:
    class Texts;

    // `texts` (shared by the canvases of a job on one thread, and
    // outliving them) lays out the texts; `caps` is the device's page,
    // `pageHeight` the page's height in points.
    PdfCanvas(Texts& texts, DeviceCaps caps, double pageHeight);
    ~PdfCanvas() override;

    void TextOut(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) override;
    int TextHeight(std::string_view utf8) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRect(const TRect& rect) override;
    TRect ClipRect() const override;
    int GetDeviceCaps(DeviceCap cap) const override;

    // The content of the page drawn since the last call (or since the
    // canvas was made); the next drawing starts a new page.
    QByteArray TakePage();

    // The typefaces the pages drew with, their resource names being /F1,
    // /F2, ... in this order, and the glyphs drawn of each.
    struct FontUse {
        const PdfTypeface* typeface;
        std::set<quint32> glyphs;
    };
    const std::vector<FontUse>& Fonts() const { return fonts_; }

private:
    // A text's glyphs in one font, placed from the text's top-left corner.
    struct Run {
        const PdfTypeface* typeface = nullptr;   // null: drawn as outlines
        QRawFont font;
        qreal pixelSize = 0;
        bool bold = false;
        bool italic = false;
        qreal lineThickness = 0;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
    };
    struct Shaped {
        std::vector<Run> runs;
        qreal left = 0, right = 0;   // of the line, for underlining
        qreal baseline = 0;
    };

    const Shaped& ShapedText(std::string_view utf8);
    void StartPage();
    void Stroke();
    void Fill(TColor color);
    void DrawRun(const Run& run, QPointF origin);
    void DrawOutlines(const Run& run, QPointF origin);
    int NameOf(const PdfTypeface* typeface);

    Texts& texts_;
    DeviceCaps caps_;
    double pageHeight_;
    int lineUnit_ = 1;
    int penX_ = 0;
    int penY_ = 0;
    std::vector<FontUse> fonts_;
    QByteArray page_;
    bool pageStarted_ = false;
    // The stroke and fill the page's content has set, to write only changes.
    struct StrokeState {
        TColor color;
        int width;
        bool dotted;
    };
    std::optional<StrokeState> stroke_;
    std::optional<TColor> fill_;
};

// The texts of a job's canvases, laid out and placed once for all of them:
// a job's sheets draw the same day numbers and names on every sheet.
class PdfCanvas::Texts {
public:
    // `device` (a PDF writer never begun) gives the resolution texts are
    // laid out at, `dpi`, and must outlive the texts; every text laid out
    // is noted in `glyphs` (null: none).
    Texts(const QPaintDevice& device, int dpi, DrawnGlyphs* glyphs);

private:
    friend class PdfCanvas;
    const QPaintDevice& device_;
    int dpi_;
    DrawnGlyphs* glyphs_;
    CanvasText text_;
    std::unordered_map<std::string, Shaped> shaped_;
    std::vector<std::pair<QRawFont, const PdfTypeface*>> typefaces_;
};
