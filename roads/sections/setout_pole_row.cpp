/*
 * Builds a row of text by printing each cell's value, or "no data", to the cell's own width behind
 * its leading blanks.
 */
#include "sections/setout_pole_row.h"

#include <cstdio>

std::string FormatPoleRow(const std::vector<PoleCell>& cells) {
    std::string row;
    for (const PoleCell& cell : cells) {
        char text[64];
        if (cell.value)
            std::snprintf(text, sizeof text, "%*.*lf", cell.width, cell.precision, *cell.value);
        else
            std::snprintf(text, sizeof text, "%*s", cell.width, "no data");
        row += cell.lead;
        row += text;
    }
    return row;
}
