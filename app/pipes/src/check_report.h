#pragma once
// The printed table of a network check's findings, as every check prints
// it: portrait, margins of 20 mm (25 mm on the left), "Page n" centred 10 mm
// above the bottom, the title in bold underlined Arial 12 and two lines
// below it the table in Arial 8, one row a grid row.

#include <span>

class CGridWnd;
class CWnd;

struct CheckReportColumn {
    double x, width;  // mm from the left margin
    const char* headings[3];
    char kind;  // 'C' text, 'N' a number
    int decimals;
};

// Rows 1 to rows of the grid: its column 1 as text, the next columns as the
// numbers their cells show, as the print job named documentName. The
// printer is asked for over parent; nothing is printed when the user cancels.
void pipesPrintCheckReport(CWnd* parent, const char* documentName, const char* title,
                           std::span<const CheckReportColumn> columns, const CGridWnd& grid, int rows);
