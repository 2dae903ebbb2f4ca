// The setting options of the export tool, taken out of the words and laid
// over the print settings.
#include <gtest/gtest.h>

#include "PrintSettings.h"
#include "SettingOptions.h"

namespace {

// Each setting starts at a value its option would change, so a skipped override shows; pageLR,
// monJE, startMonday and userColor2 get no option and must keep theirs.
TEST(SettingOptions, OverrideOnlyTheSettingsGiven) {
    settings.pageLR = "L";
    settings.monJE = "J";
    settings.dayJE = "J";
    settings.startMonday = false;
    settings.printRokuyo = false;
    settings.fontName = "Tahoma";
    settings.pageOffsetXL = 3;
    settings.pageOffsetXR = 3;
    settings.pageOffsetY = 0;
    settings.userColor1 = 0;
    settings.userColor2 = 0x80;
    settings.startMonth = 1;
    const std::vector<std::string_view> words = {
        "1",         "--ruled-color", "123456", "--out",       "a.pdf",         "--rokuyo", "--english-days",
        "--offsets", "-20,20,-3",     "--font", "IPAexMincho", "--start-month", "10"};
    // --out is no setting, so it joins the setting names here; the flag marks that it takes a
    // value, which keeps "a.pdf" out of the positional words.
    const AcceptedOption out[] = {{"--out", true}};
    const ParsedOptions parsed = ParseOptions(words, OptionList({out, SettingOptionNames}));
    ApplySettingOverrides(SettingOverridesFrom(parsed));

    EXPECT_EQ(parsed.positional, (std::vector<std::string_view>{"1"}));
    // From "123456", red 12 lands in the lowest byte and blue 56 in the third.
    EXPECT_EQ(settings.userColor1, 0x00563412u) << "RRGGBB becomes 0x00BBGGRR";
    EXPECT_EQ(settings.userColor2, 0x80u);
    EXPECT_TRUE(settings.printRokuyo);
    EXPECT_EQ(settings.dayJE, "E");
    EXPECT_EQ(settings.monJE, "J");
    EXPECT_FALSE(settings.startMonday);
    EXPECT_EQ(settings.fontName, "IPAexMincho");
    // "-20,20,-3" fills left, right and vertical in that order; its leading dash must not make it
    // an option.
    EXPECT_EQ(settings.pageOffsetXL, -20);
    EXPECT_EQ(settings.pageOffsetXR, 20);
    EXPECT_EQ(settings.pageOffsetY, -3);
    EXPECT_EQ(settings.startMonth, 10);
    // settings outlives this test, so month 10 would carry over.
    settings.startMonth = 1;
}

TEST(SettingOptions, ColoursAreSixHexDigits) {
    struct Case {
        const char* text;
        TColor color;
    };
    for (const Case c : {Case{"FF0000", 0x000000FF}, Case{"00ff00", 0x0000FF00}, Case{"0000FF", 0x00FF0000},
                         Case{"B22222", 0x002222B2}})
        EXPECT_EQ(ParseColor(c.text), c.color) << c.text;
    // The last three have six characters, but strtol-style parsing would accept their sign or
    // prefix.
    for (const char* bad : {"", "FFF", "FF00000", "GG0000", "+F0000", "-10000", "0x1234"})
        EXPECT_THROW(ParseColor(bad), UsageError) << bad;
}

}   // namespace
