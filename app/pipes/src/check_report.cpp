/*
 * Prints a grid as a table in a fixed order: the job is started first, because a refusal there
 * ends the call with nothing drawn, then come page layout, title, columns and headings, and last
 * the rows.
 */
#include "check_report.h"

#include <cstdlib>

#include "core/grid_wnd.h"
#include "core/report_printer.h"

void pipesPrintCheckReport(CWnd* parent, const char* documentName, const char* title,
                           std::span<const CheckReportColumn> columns, const CGridWnd& grid, int rows) {
    CReportPrinter printer(documentName);
    if (!printer.StartPrinting(parent, 1))
        return;
    printer.SetMargins(20, 20, 25, 20);
    printer.SetPageNumbering(10, "Page ", 1, "Arial", 8, 0);
    printer.SetFont("Arial", 12, 0, TRUE, FALSE, TRUE, FALSE);
    printer.PrintCentred(0, title);
    printer.NewLine();
    printer.NewLine();
    printer.ClearColumns();
    int column = 1;
    // Printer columns count from 1 like the grid's, so columns[0] must describe grid column 1.
    for (const CheckReportColumn& c : columns)
        printer.SetColumn(column++, c.x, c.width, c.headings[0], c.headings[1], c.headings[2], c.kind,
                          c.decimals);
    printer.SetFont("Arial", 8, 0, FALSE, FALSE, FALSE, FALSE);
    printer.PrintHeadings();
    const int last = static_cast<int>(columns.size());
    for (int row = 1; row <= rows; ++row) {
        printer.PrintColumnText(1, grid.GetTextRC(row, 1).c_str());
        // A cell without a leading number, such as a blank one, is passed on as 0, which is what
        // atof returns.
        for (int col = 2; col <= last; ++col)
            printer.PrintColumnValue(col, std::atof(grid.GetTextRC(row, col).c_str()));
        printer.EndRow();
    }
    printer.EndTable();
    printer.EndPrinting();
}
