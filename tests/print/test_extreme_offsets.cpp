// Offsets at the limits of their type, as a settings file or a plug-in's
// host could leave them: every page type draws every sheet of its job
// without an overflow (the sanitizer build stops at the first), one sheet
// of it on the PDF writer's canvas at 1200 dpi, its text included.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include <QFileInfo>
#include <QTemporaryDir>

#include "DrawingTestState.h"
#include "PageTypes.h"
#include "PdfFiles.h"

namespace {

constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Least = std::numeric_limits<std::int32_t>::min();

TEST(ExtremeOffsets, EveryPageTypeDrawsEverySheet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        std::int32_t xl, xr, y;
        const char* side;
    };
    const Case cases[] = {
        {Most, Least, Most, "L"},
        {Most, Least, Most, "R"},
        {Least, 45500000, Least, "L"},
        {Least, 45500000, -45500000, "R"},
    };
    for (const Case& c : cases) {
        for (int number = 1; number <= PageTypeCount; ++number) {
            const std::string name = "offsets " + std::to_string(c.xl) + "," + std::to_string(c.xr) + "," +
                                     std::to_string(c.y) + " side " + c.side + ", page type " +
                                     std::to_string(number);
            SCOPED_TRACE(name);
            UseDrawingTestState(2027, c.side);
            settings.pageOffsetXL = c.xl;
            settings.pageOffsetXR = c.xr;
            settings.pageOffsetY = c.y;
            const PrintJob job = FindPrintJob(number, false);
            ASSERT_NE(job, nullptr);
            // The second sheet where there is one: the weekend page, the
            // second month; the job draws all the others on a blank canvas.
            const QString file = dir.filePath(QString("%1.pdf").arg(number));
            int sheets = WriteSheetPdf(job, 2, file);
            if (sheets < 2) sheets = WriteSheetPdf(job, 1, file);
            EXPECT_GE(sheets, 1);
            EXPECT_TRUE(QFileInfo(file).size() > 0);
        }
    }
}

}   // namespace
