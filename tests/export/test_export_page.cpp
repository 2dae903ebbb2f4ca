// shiorigo-export page: the preview picture as a PNG file, and its errors.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "ToolRun.h"

namespace {

namespace fs = std::filesystem;

// Files of the running test only: ctest runs the tests of this file side by side.
fs::path TestFile(const std::string& name) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    return fs::temp_directory_path() / ("shiorigo-export-page-" + test + "-" + name);
}

fs::path SettingsPath() { return TestFile("settings.ini"); }

// Runs the tool with a configuration folder of its own that holds no
// settings file, so that the user's settings never reach the pictures.
int Export(const std::string& words) { return RunTool(SHIORIGO_EXPORT, TestFile("run"), words).status; }

fs::path TempPng(const std::string& name) { return TestFile(name + ".png"); }

// Leftmost column holding a non-white pixel, -1 for a blank picture.
int LeftmostInk(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return x;
    return -1;
}

TEST(ExportPage, WritesThePreviewPictureOfBothSides) {
    const fs::path left = TempPng("left");
    const fs::path right = TempPng("right");
    ASSERT_EQ(Export("page 1 --year 2018 --side L --out " + left.string()), 0);
    ASSERT_EQ(Export("page 1 --year 2018 --side R --out " + right.string()), 0);
    const QImage l(QString::fromStdString(left.string()));
    const QImage r(QString::fromStdString(right.string()));
    ASSERT_EQ(l.size(), QSize(524, 744));
    ASSERT_EQ(r.size(), QSize(524, 744));
    // Both offsets are 3 mm by default: the boxes start at Trunc(3 x 3.54) +
    // Trunc(4 x 3.54) = 24 on the left page and Trunc(13 x 3.54) + 14 = 60
    // on the right one.
    EXPECT_EQ(LeftmostInk(l), 24);
    EXPECT_EQ(LeftmostInk(r), 60);
    fs::remove(left);
    fs::remove(right);
}

TEST(ExportPage, ReadsTheSettingsFile) {
    {
        std::ofstream ini(SettingsPath());
        ini << "[CONFIG]\nPageLR=R\nPageOffsetXR=0\n";
    }
    const fs::path png = TempPng("settings");
    const int status =
        Export("page 1 --year 2018 --out " + png.string() + " --settings " + SettingsPath().string());
    fs::remove(SettingsPath());
    ASSERT_EQ(status, 0);
    // A right page at offset 0: Trunc(10 x 3.54) + Trunc(4 x 3.54) = 35 + 14.
    EXPECT_EQ(LeftmostInk(QImage(QString::fromStdString(png.string()))), 49);
    fs::remove(png);
}

TEST(ExportPage, TheSamePageTwiceGivesTheSamePicture) {
    const fs::path a = TempPng("a");
    const fs::path b = TempPng("b");
    ASSERT_EQ(Export("page 2 --year 2030 --out " + a.string()), 0);
    ASSERT_EQ(Export("page 2 --year 2030 --out " + b.string()), 0);
    EXPECT_EQ(QImage(QString::fromStdString(a.string())), QImage(QString::fromStdString(b.string())));
    fs::remove(a);
    fs::remove(b);
}

TEST(ExportPage, BadWordsAreUsageErrors) {
    const std::string out = TempPng("bad").string();
    const std::string cases[] = {
        "page",
        "page 0 --out " + out,
        "page 26 --out " + out,
        "page x --out " + out,
        "page 1",
        "page 1 --out " + TempPng("bad").replace_extension(".bmp").string(),
        "page 1 --out " + out + " --side M",
        "page 1 --out " + out + " --year 2018 --side",
        "page 1 --out " + out + " --year 20x8",
        "page 1 --out " + out + " --colour red",
        "page 1 2 --out " + out,
        "page 1 --out " + out + " --out " + out,
    };
    for (const std::string& words : cases) EXPECT_EQ(Export(words), 2) << words;
    EXPECT_FALSE(fs::exists(out));
}

TEST(ExportPage, UnwritableFileIsAFailure) { EXPECT_EQ(Export("page 1 --out /nonexistent-dir/x.png"), 1); }

}   // namespace
