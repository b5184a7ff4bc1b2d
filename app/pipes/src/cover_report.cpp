/*
 * Hands a fixed layout of five columns and the grid's row count to the shared check report.
 */
#include "cover_report.h"

#include "check_report.h"
#include "core/grid_wnd.h"

namespace {

// Each entry's first number is the sum of the two above it, as 50 + 25 = 75, so changing one width
// shifts all later entries.
constexpr CheckReportColumn kColumns[] = {
    {0, 50, {"Link", "Upstream Node to", "Downstream Node"}, 'N', 0},
    {50, 25, {"Min Cover", "at", "Upstream Node"}, 'N', 3},
    {75, 30, {"Min Cover", "at", "Downstream Node"}, 'N', 3},
    {105, 25, {"Lowest", "Cover", "on Link"}, 'N', 3},
    {130, 25, {"Distance from", "Upstream Node", "to Lowest Cover"}, 'N', 3},
};

}  // namespace

void coverPrintReport(const CGridWnd& grid, CWnd* parent) {
    pipesPrintCheckReport(parent, "Minimum Link Cover", "Minimum Link Cover", kColumns, grid, grid.GetMaxRow());
}
