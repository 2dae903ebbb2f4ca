// Numbers in a page's operators, written as Qt's PDF writer writes them:
// the whole part, then the first nine digits less the whole part's, cut
// rather than rounded, trailing zeros kept, no point where all are zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "PdfPacking.h"

namespace {

TEST(PdfNumbers, AreWrittenAsQtsWriterWritesThem) {
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-3, "-3"},
        {0.5, "0.500000000"},
        {-0.5, "-0.500000000"},
        {12.25, "12.2500000"},
        {2.75e-9, "0.000000002"},     // cut, not rounded
        {1e-10, "0"},                 // below the last place: no point
        {123456789.5, "123456789"},   // nine whole digits leave no place
        {4294967295.0, "4294967295"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(PdfNumber(c.value).toStdString(), c.written) << c.value;
    char buffer[40];
    EXPECT_EQ(std::string(buffer, PutPdfNumber(buffer, 12.25)), "12.2500000 ");
}

}   // namespace
