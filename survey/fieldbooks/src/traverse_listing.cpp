/*
 * Writes the traverse listing: the heading first checks the set-ups and returns false with nothing
 * written if they cannot form a traverse, and the row function then adds one line for each row it
 * is given. Both read the sheet itself, so unsaved edits are listed too.
 */
#include "survey/fieldbooks/traverse_listing.h"

#include <cstdio>
#include <string>

#include "output/output_wnd.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/traverse_book.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {

// An unknown letter gives an empty word, and the row is still listed with its other columns in
// place.
const char* ListingWord(char code) {
    switch (code) {
        case '{': return "Setup";
        case '%': return "Or-out";
        case 'o': return "Orient";
        case 'u': return "Obs.";
        case 'n': return "NetAdj";
        default: return "";
    }
}

std::string SetupName(int r) {
    TraverseRow row;
    surveyTraverseReadRow(row, r);
    return row.name;
}

}  // namespace

bool surveyTraverseListHeading(COutputWnd& output) {
    const TraverseSetups setups = surveyTraverseFindSetups();
    // This must come before the names are read: with no set-up firstRow is still INT_MAX, which is
    // no row of the sheet.
    if (!surveyTraverseSetupsUsable(setups))
        return false;
    const std::string from = SetupName(setups.firstRow);
    const std::string to = SetupName(setups.lastRow);
    output.Add("  Traverse Data Listing");
    output.Add("  =====================");
    output.NewLine();
    // The ends are compared by name, not by row: set-ups A, B, A give a circular traverse on A.
    const std::string ends =
        from == to ? "  Circular traverse on " + from : "  Traverse from " + from + " to " + to;
    output.Add(ends.c_str());
    output.NewLine();
    output.Add("  Type   Name               Hor CL    Hor CR    Dist.     Ver CL    Ver CR     T. Ht.");
    output.Add("  ====   ====              ========  ========  ========  ========  ========    ======");
    return true;
}

void surveyTraverseListRow(int r, COutputWnd& output) {
    TraverseRow row;
    surveyTraverseReadRow(row, r);
    if (row.code == '{')
        output.NewLine();
    char line[4096];
    // The widths follow the heading's columns, so an empty text still takes its place and the
    // later values stay aligned.
    std::snprintf(line, sizeof line, "  %-7s%-16s  %8s  %8s  %8s  %8s  %8s  %8s", ListingWord(row.code), row.name,
                  surveyBookListAngle(row.horizontalLeft).c_str(), surveyBookListAngle(row.horizontalRight).c_str(),
                  surveyBookListValue(row.distance, "%.3lf").c_str(), surveyBookListAngle(row.verticalLeft).c_str(),
                  surveyBookListAngle(row.verticalRight).c_str(), surveyBookListValue(row.height, "%.3lf").c_str());
    output.Add(line);
}
