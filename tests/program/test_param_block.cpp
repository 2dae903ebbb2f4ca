// The block handed to page-type libraries: texts as zero-terminated UTF-16,
// null when empty.
#include <gtest/gtest.h>

#include <string>

#include "ParamBlock.h"
#include "PrintSettings.h"

namespace {

TEST(ParamBlock, TextsBecomeZeroTerminatedUtf16OrNull) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"Tahoma", u"Tahoma"},
        {"IPAexゴシック", u"IPAexゴシック"},
        {"𠮷野家", u"\xD842\xDFB7野家"},   // a character outside the basic plane: two units
    };
    ParamBlock block(nullptr);
    for (const auto& c : cases) {
        settings.fontName = c.utf8;
        block.StoreSettings(settings);
        const ShiorigoChar* stored = block.block().fontName;
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(std::u16string(stored), c.utf16);
        EXPECT_EQ(stored[c.utf16.size()], u'\0');
    }
    settings.fontName.clear();
    block.StoreSettings(settings);
    EXPECT_EQ(block.block().fontName, nullptr);
}

}   // namespace
