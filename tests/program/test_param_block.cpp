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
        fontName = c.utf8;
        block.StoreSettings(false);
        const ShiorigoChar* stored = block.block().fontName;
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(std::u16string(stored), c.utf16);
        EXPECT_EQ(stored[c.utf16.size()], u'\0');
    }
    fontName.clear();
    block.StoreSettings(false);
    EXPECT_EQ(block.block().fontName, nullptr);
}

}  // namespace
