// A canvas in front of another that passes every operation on and notes
// each text with the box it covers as the device measures it, so that the
// places a sheet drew its month names and day numbers are known exactly
// where the eye sees them (links of the planner PDF).
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

struct NotedText {
    std::string text;
    TRect box;      // device pixels: top-left where drawn, the text's width and height
    int size = 0;   // points
};

class NotedTextCanvas : public Canvas {
public:
    explicit NotedTextCanvas(Canvas& target) : target_(target) {
        Font = target.Font;
        Pen = target.Pen;
        Brush = target.Brush;
    }

    void TextOut(int x, int y, std::string_view utf8) override {
        Pass();
        target_.TextOut(x, y, utf8);
        texts.push_back({std::string(utf8),
                         TRect{x, y, x + target_.TextWidth(utf8), y + target_.TextHeight(utf8)}, Font.Size});
    }
    int TextWidth(std::string_view utf8) override {
        Pass();
        return target_.TextWidth(utf8);
    }
    int TextHeight(std::string_view utf8) override {
        Pass();
        return target_.TextHeight(utf8);
    }
    void MoveTo(int x, int y) override {
        Pass();
        target_.MoveTo(x, y);
    }
    void LineTo(int x, int y) override {
        Pass();
        target_.LineTo(x, y);
    }
    void FillRect(const TRect& rect) override {
        Pass();
        target_.FillRect(rect);
    }
    TRect ClipRect() const override { return target_.ClipRect(); }
    int GetDeviceCaps(DeviceCap cap) const override { return target_.GetDeviceCaps(cap); }
    void ResetTools() override {
        Canvas::ResetTools();
        target_.ResetTools();
    }

    // Every text of the page, in drawing order.
    std::vector<NotedText> texts;

private:
    // The tools as the layout set them on this canvas.
    void Pass() {
        target_.Font = Font;
        target_.Pen = Pen;
        target_.Brush = Brush;
    }

    Canvas& target_;
};
