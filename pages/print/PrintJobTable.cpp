/*
 * Finds the job of a page type by its place in a table; without a continuous version the sheets
 * job is returned.
 */
#include "PrintJobs.h"

namespace {

// Page types 1 to 25, in order.
constexpr PrintJobRow PrintJobTable[25] = {
    {Print001, nullptr},
    {Print002, nullptr},
};

}  // namespace

PrintJob FindPrintJob(int pageType, bool continuous) {
    if (pageType < 1 || pageType > 25) return nullptr;
    const PrintJobRow& row = PrintJobTable[pageType - 1];
    return continuous && row.continuous ? row.continuous : row.sheets;
}
