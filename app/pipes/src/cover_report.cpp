#include "cover_report.h"

#include "core/grid_wnd.h"
#include "core/report_printer.h"

namespace {

struct ReportColumn {
    double x, width;
    const char* headings[3];
    int decimals;
};

constexpr ReportColumn kColumns[] = {
    {0, 50, {"Link", "Upstream Node to", "Downstream Node"}, 0},
    {50, 25, {"Min Cover", "at", "Upstream Node"}, 3},
    {75, 30, {"Min Cover", "at", "Downstream Node"}, 3},
    {105, 25, {"Lowest", "Cover", "on Link"}, 3},
    {130, 25, {"Distance from", "Upstream Node", "to Lowest Cover"}, 3},
};

}  // namespace

void coverPrintReport(const CGridWnd& grid, CWnd* parent) {
    CReportPrinter printer("Minimum Link Cover");
    if (!printer.StartPrinting(parent, 1))
        return;
    printer.SetMargins(20, 20, 25, 20);
    printer.SetPageNumbering(10, "Page ", 1, "Arial", 8, 0);
    printer.SetFont("Arial", 12, 0, TRUE, FALSE, TRUE, FALSE);
    printer.PrintCentred(0, "Minimum Link Cover");
    printer.NewLine();
    printer.NewLine();
    printer.ClearColumns();
    int column = 1;
    for (const ReportColumn& c : kColumns)
        printer.SetColumn(column++, c.x, c.width, c.headings[0], c.headings[1], c.headings[2], 'N',
                          c.decimals);
    printer.SetFont("Arial", 8, 0, FALSE, FALSE, FALSE, FALSE);
    printer.PrintHeadings();
    for (int row = 1; row <= grid.GetMaxRow(); ++row) {
        printer.PrintColumnText(1, grid.GetTextRC(row, 1).c_str());
        for (int col = 2; col <= 5; ++col)
            printer.PrintColumnValue(col, grid.GetNumberRC(row, col));
        printer.EndRow();
    }
    printer.EndTable();
    printer.EndPrinting();
}
