// A canvas that keeps nothing: the sheets of a job that are run through but
// not wanted are drawn here.  It reports an A5 sheet at 10 pixels per
// millimetre and measures every text as empty.
#pragma once

#include "Canvas.h"

class BlankCanvas : public Canvas {
public:
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view) override { return 0; }
    int TextHeight(std::string_view) override { return 0; }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void FillRect(const TRect&) override {}
    TRect ClipRect() const override { return {0, 0, 1480, 2100}; }
    int GetDeviceCaps(DeviceCap cap) const override {
        switch (cap) {
        case HORZSIZE: return 148;
        case VERTSIZE: return 210;
        case HORZRES: return 1480;
        case VERTRES: return 2100;
        }
        return 0;
    }
};
