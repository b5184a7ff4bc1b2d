#pragma once
// The check dialogs' report as they print it: a title, five columns (a link
// name and four numbers of three kinds) and a row per finding.
#include <cstdio>

#include "core/report_printer.h"

// Row n's name and values.
inline void CheckReportRow(int row, char (&name)[32], double (&values)[4]) {
    std::snprintf(name, sizeof name, "L%05d", row);
    values[0] = row * 1.5;
    values[1] = -row * 0.25;
    values[2] = row * 10.0;
    values[3] = 0.6;
}

// Column c (1 to 5): left edge and width in millimetres, headings, kind, decimals.
struct tCheckReportColumn {
    double x, width;
    const char* headings[3];
    char kind;
    int decimals;
};
inline constexpr tCheckReportColumn kCheckReportColumns[5] = {{0, 40, {"Link", "Name", ""}, 'C', 0},
                                                              {40, 30, {"Cover", "A", "(m)"}, 'N', 3},
                                                              {70, 30, {"Cover", "B", "(m)"}, 'N', 3},
                                                              {100, 30, {"Length", "", "(m)"}, 'L', 2},
                                                              {130, 30, {"Minimum", "", "(m)"}, 'F', 1}};

inline void PrintCheckReport(CReportPrinter& printer, int rows) {
    printer.SetMargins(20, 20, 25, 20);
    printer.SetPageNumbering(10, "Page ", 1, "Arial", 8, 0);
    printer.SetFont("Arial", 12, 0, 1, 0, 1, 0);
    printer.PrintCentred(0, "Minimum Cover Report");
    printer.NewLine();
    printer.NewLine();
    printer.ClearColumns();
    for (int c = 0; c < 5; ++c) {
        const tCheckReportColumn& column = kCheckReportColumns[c];
        printer.SetColumn(c + 1, column.x, column.width, column.headings[0], column.headings[1], column.headings[2],
                          column.kind, column.decimals);
    }
    printer.SetFont("Arial", 8, 0, 0, 0, 0, 0);
    printer.PrintHeadings();
    for (int row = 1; row <= rows; ++row) {
        char name[32];
        double values[4];
        CheckReportRow(row, name, values);
        printer.PrintColumnText(1, name);
        for (int c = 0; c < 4; ++c)
            printer.PrintColumnValue(c + 2, values[c]);
        printer.EndRow();
    }
    printer.EndTable();
    printer.EndPrinting();
}
