/*
 * Draws a sheet of edge rulers, labelled crosses and printed instructions with which a user
 * measures how far the printer shifts the page. CanvasCalibration turns the side's offsets into
 * one PageOrigin, and rulers, crosses and legend place themselves through it in sheet millimetres,
 * so they shift together. They also share the canvas font: rulers and crosses use the size it
 * arrives with, so the legend, which changes it, comes last.
 */
#include "Calibration.h"

#include <string>

#include "UnitPrint.h"

namespace {

// Ten is tested before five because its multiples divide by both: 20 gives 5 mm, 15 gives 3.5 and
// 7 gives 2.
double TickLength(int mm) {
    if (mm % 10 == 0) return CalibrationTick10;
    if (mm % 5 == 0) return CalibrationTick5;
    return CalibrationTick1;
}

// Drops any fraction, so a label is exact only for whole millimetres, as the ruler and cross
// positions are.
std::string Number(double mm) { return std::to_string(static_cast<int>(mm)); }

// The four rulers.  Each tick starts at the edge and points into the
// sheet; the numbers of the tenth ticks stand just inside their ends.
void DrawRulers(const PageContext& page, const PageOrigin& origin) {
    Canvas& canvas = page.canvas;
    const auto width = static_cast<int>(CalibrationWidth);
    const auto height = static_cast<int>(CalibrationHeight);
    const int gap = page.geometry.PixY(1);
    for (int mm = 0; mm <= width; ++mm) {
        const double reach = TickLength(mm);
        const int x = origin.X(mm);
        Line(canvas, x, origin.Y(0), x, origin.Y(reach));
        Line(canvas, x, origin.Y(CalibrationHeight), x, origin.Y(CalibrationHeight - reach));
        // The corners, where two rulers meet, stay unnumbered. 148 is no multiple of ten, so the
        // last number across is 140; down the sides 210 is skipped and 200 is the last.
        if (mm % 10 != 0 || mm == 0 || mm == width) continue;
        TextCentredX(canvas, x, origin.Y(reach) + gap, Number(mm));
        TextAbove(canvas, x - canvas.TextWidth(Number(mm)) / 2, origin.Y(CalibrationHeight - reach), gap,
                  Number(mm));
    }
    for (int mm = 0; mm <= height; ++mm) {
        const double reach = TickLength(mm);
        const int y = origin.Y(mm);
        Line(canvas, origin.X(0), y, origin.X(reach), y);
        Line(canvas, origin.X(CalibrationWidth), y, origin.X(CalibrationWidth - reach), y);
        if (mm % 10 != 0 || mm == 0 || mm == height) continue;
        const std::string number = Number(mm);
        const int top = y - canvas.TextHeight(number) / 2;
        TextAt(canvas, origin.X(reach + 1), top, number);
        TextRight(canvas, origin.X(CalibrationWidth - reach - 1), top, number);
    }
}

void DrawCrosses(const PageContext& page, const PageOrigin& origin) {
    Canvas& canvas = page.canvas;
    for (const CalibrationCross& cross : CalibrationCrosses) {
        const int x = origin.X(cross.x);
        const int y = origin.Y(cross.y);
        Line(canvas, origin.X(cross.x - CalibrationCrossArm), y, origin.X(cross.x + CalibrationCrossArm), y);
        Line(canvas, x, origin.Y(cross.y - CalibrationCrossArm), x, origin.Y(cross.y + CalibrationCrossArm));
        TextAt(canvas, origin.X(cross.x + 1), origin.Y(cross.y + 1),
               "(" + Number(cross.x) + ", " + Number(cross.y) + ")");
    }
}

// What the sheet is, the offsets it was printed with, and how to read it.
void DrawLegend(const PageContext& page, const PageOrigin& origin) {
    Canvas& canvas = page.canvas;
    // Must agree with the test in CanvasCalibration, or the legend would name an offset that was
    // not applied; any side but "L" counts as right.
    const bool left = page.side == "L";
    const int centre = origin.X(CalibrationWidth / 2);
    canvas.Font.Size = 12;
    TextCentredX(canvas, centre, origin.Y(60), "オフセット確認");
    canvas.Font.Size = 9;
    // clang-format off
    const std::string used = std::string(left ? "左ページ" : "右ページ") + "  左オフセット " +
                             std::to_string(left ? page.settings.pageOffsetXL : page.settings.pageOffsetXR) + "mm  上オフセット " +
                             // clang-format on
                             std::to_string(page.settings.pageOffsetY) + "mm";
    TextCentredX(canvas, centre, origin.Y(70), used);
    // A measured 12 mm means the print sits 2 mm too far right, so a left offset of 5 becomes 3.
    TextCentredX(canvas, centre, origin.Y(130), "紙の左端から上の目盛りの「10」の線までが");
    TextCentredX(canvas, centre, origin.Y(135), "10mmより長ければ左オフセットをその差だけ減らし、");
    TextCentredX(canvas, centre, origin.Y(140), "短ければ増やします。紙の上端から左の目盛りの");
    TextCentredX(canvas, centre, origin.Y(145), "「10」の線までで上オフセットも同じように直します。");
    canvas.Font.Size = 8;
}

}   // namespace

void CanvasCalibration(const PageContext& page) {
    const int offsetX = page.side == "L" ? page.settings.pageOffsetXL : page.settings.pageOffsetXR;
    const PageOrigin origin(page.geometry, page.geometry.PixX(offsetX),
                            page.geometry.PixY(page.settings.pageOffsetY));
    DrawRulers(page, origin);
    DrawCrosses(page, origin);
    DrawLegend(page, origin);
}
