// English month and weekday names, and holiday names, in the real default
// typeface on the printer's canvas: on every sheet of every page type each
// name stays inside its cell (no rule crosses it, it does not run past the
// sheet's rules or off the paper), as the Japanese names do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QBuffer>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>

#include "AnswerOk.h"
#include "DrawingTestState.h"
#include "PageTypes.h"
#include "PdfDocument.h"
#include "PdfPrinter.h"
#include "PrintContext.h"
#include "RecordingCanvas.h"

namespace {

// Records every operation as RecordingCanvas does, with the text sizes of
// a real canvas.
class MeasuringCanvas : public RecordingCanvas {
public:
    explicit MeasuringCanvas(QtCanvas& real) : real_(real) {
        SetDeviceCaps(real.GetDeviceCaps(HORZSIZE), real.GetDeviceCaps(VERTSIZE), real.GetDeviceCaps(HORZRES),
                      real.GetDeviceCaps(VERTRES));
    }
    int TextWidth(std::string_view text) override { return Sync().TextWidth(text); }
    int TextHeight(std::string_view text) override { return Sync().TextHeight(text); }
    int WidthIn(const CanvasFont& font, std::string_view text) {
        real_.Font = font;
        return real_.TextWidth(text);
    }
    int HeightIn(const CanvasFont& font, std::string_view text) {
        real_.Font = font;
        return real_.TextHeight(text);
    }

private:
    QtCanvas& Sync() {
        real_.Font = Font;
        return real_;
    }
    QtCanvas& real_;
};

// A printer of one PDF in memory at the PDF writer's resolution whose every
// sheet is measured, then handed to `check`.
class MeasuringPrinter : public Printer {
public:
    using Check = std::function<void(MeasuringCanvas&, int sheet)>;
    explicit MeasuringPrinter(Check check) : check_(std::move(check)) {
        buffer_.open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(&buffer_);
        writer_->setPageLayout(PdfPrinter::PageLayout());
        writer_->setResolution(PdfPrinter::Resolution);
        painter_.begin(writer_.get());
        real_ = std::make_unique<QtCanvas>(painter_, PdfPrinter::Resolution, PrintableArea(*writer_));
    }
    ~MeasuringPrinter() override {
        Flush();
        real_.reset();
        painter_.end();
    }
    void SetA5Portrait() override {}
    void SetTitle(const std::string&) override {}
    void BeginDoc() override { Start(); }
    void NewPage() override { Start(); }
    void EndDoc() override { Flush(); }
    Canvas& PageCanvas() override { return *canvas_; }

private:
    void Start() {
        Flush();
        if (sheets_ > 0) writer_->newPage();
        canvas_ = std::make_unique<MeasuringCanvas>(*real_);
        ++sheets_;
    }
    void Flush() {
        if (canvas_) check_(*canvas_, sheets_);
        canvas_.reset();
    }
    Check check_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> real_;
    std::unique_ptr<MeasuringCanvas> canvas_;
    int sheets_ = 0;
};

std::set<std::string> EnglishNames() {
    std::set<std::string> names;
    for (const auto& name : MonthNameE2) names.emplace(name);
    for (const auto* table : {DayOfWeekE1, DayOfWeekE2, DayOfWeekE3})
        for (int i = 0; i < 7; ++i) names.emplace(table[i]);
    return names;
}

// What is wrong with the place of the text `op`, empty when nothing: a rule
// through it, or its running past the sheet's rules or off the paper.
std::string Overrun(MeasuringCanvas& canvas, const DrawOp& op) {
    const int width = canvas.WidthIn(op.font, op.text);
    const int height = canvas.HeightIn(op.font, op.text);
    const int left = op.x, right = op.x + width, top = op.y, bottom = op.y + height;
    const double mm = 1 / canvas.PixPerMmX();
    char where[160];
    std::snprintf(where, sizeof where, "\"%s\" from %.2f to %.2f mm, %.2f to %.2f mm down: ", op.text.c_str(),
                  left * mm, right * mm, top * mm, bottom * mm);
    const int pageRight = canvas.GetDeviceCaps(HORZRES);
    if (left < 0 || right > pageRight) return where + std::string("off the paper");
    int rulesLeft = pageRight, rulesRight = 0;
    for (const DrawOp& line : canvas.ops) {
        if (line.kind != DrawOp::Line) continue;
        const int x1 = std::min(line.fromX, line.x), x2 = std::max(line.fromX, line.x);
        const int y1 = std::min(line.fromY, line.y), y2 = std::max(line.fromY, line.y);
        rulesLeft = std::min(rulesLeft, x1);
        rulesRight = std::max(rulesRight, x2);
        const bool vertical = x1 == x2 && x1 > left && x1 < right && y1 < bottom && y2 > top;
        // A horizontal rule through the middle half of the text's height.
        const bool horizontal =
            y1 == y2 && y1 > top + height / 4 && y1 < bottom - height / 4 && x1 < right && x2 > left;
        if (vertical || horizontal) {
            char rule[96];
            std::snprintf(rule, sizeof rule, "crossed by the rule (%.2f, %.2f)-(%.2f, %.2f) mm",
                          line.fromX * mm, line.fromY * mm, line.x * mm, line.y * mm);
            return where + std::string(rule);
        }
    }
    if (rulesRight > rulesLeft && (right > rulesRight || left < rulesLeft)) {
        char rules[96];
        std::snprintf(rules, sizeof rules, "past the rules, which span %.2f to %.2f mm", rulesLeft * mm,
                      rulesRight * mm);
        return where + std::string(rules);
    }
    return {};
}

class NamesFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseDrawingTestState(2027);
        settings.fontName = "Tahoma";   // the settings' default
    }

    // Every sheet of every page type's job that draws names, the texts
    // `checked` picks checked; the faults found, one a line.
    std::vector<std::string> Faults(const std::function<bool(const std::string&)>& checked) {
        std::vector<std::string> faults;
        // The page types that draw month, weekday or holiday names.
        for (const int number : {1, 2, 3, 4, 9, 10, 12, 13, 18, 21, 23}) {
            const PrintJob job = FindPrintJob(number, false);
            const std::string type = "page type " + std::to_string(number);
            MeasuringPrinter printer([&](MeasuringCanvas& canvas, int sheet) {
                for (const DrawOp& op : canvas.ops) {
                    if (op.kind != DrawOp::Text || !checked(op.text)) continue;
                    const std::string fault = Overrun(canvas, op);
                    if (!fault.empty())
                        faults.push_back(type + ", sheet " + std::to_string(sheet) + ": " + fault);
                }
            });
            AnswerOk answers;
            PrintContext context{printer, answers, [](int) {}, settings, calendar, printEvents};
            job(context);
        }
        return faults;
    }
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The default typeface stands in with its own metrics where it is missing.
TEST_F(NamesFitTest, TheDefaultTypefaceIsTahomaOrANarrowStandIn) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    QtCanvas canvas(painter, PdfPrinter::Resolution, PrintableArea(writer));
    canvas.Font.Name = "Tahoma";
    canvas.Font.Size = 10;
    const int tahoma = canvas.TextWidth("September");
    canvas.Font.Name = "DejaVu Sans";
    const int dejaVu = canvas.TextWidth("September");
    EXPECT_LT(tahoma, dejaVu * 0.95) << "Tahoma " << tahoma << " px, DejaVu Sans " << dejaVu;
    painter.end();
}

// Holiday names, the longest Japanese texts of the schedules, in the
// years of the longest ones.
TEST_F(NamesFitTest, HolidayNamesStayInsideTheirCells) {
    for (const int year : {2019}) {
        SCOPED_TRACE(year);
        UseDrawingTestState(year);
        settings.fontName = "Tahoma";
        std::set<std::string> holidays;
        for (const RECDAY& d : calendar.ARDAYS)
            if (!d.Holiday.empty()) holidays.emplace(d.Holiday);
        // A name, or a line of one broken in two.
        const auto holiday = [&](const std::string& text) {
            return !text.empty() &&
                   std::any_of(holidays.begin(), holidays.end(),
                               [&](const std::string& name) { return name.find(text) != std::string::npos; });
        };
        const std::vector<std::string> faults = Faults(holiday);
        EXPECT_TRUE(faults.empty()) << Lines(faults);
    }
}

TEST_F(NamesFitTest, EnglishNamesStayInsideTheirCells) {
    const std::set<std::string> names = EnglishNames();
    const auto english = [&](const std::string& text) { return names.count(text) > 0; };
    for (const bool monday : {false, true}) {
        SCOPED_TRACE(monday ? "weeks from Monday" : "weeks from Sunday");
        UseDrawingTestState(2027);
        settings.fontName = "Tahoma";
        settings.monJE = "E";
        settings.dayJE = "E";
        settings.startMonday = monday;
        const std::vector<std::string> faults = Faults(english);
        EXPECT_TRUE(faults.empty()) << Lines(faults);
    }
}

}   // namespace
