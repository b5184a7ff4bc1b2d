/*
 * Rewrites a number cell's text for display by parsing it and printing it back with the cell's
 * decimals.
 */
#include "spread/numeric_format.h"

#include <cstdio>
#include <cstdlib>

void CNumericFormat::ApplyDisplayFormat(CUGCell* cell) {
    if (cell == nullptr || cell->GetTextLength() == 0) {
        return;
    }
    const double value = std::atof(cell->GetText());
    char text[400];
    if (cell->IsPropertySet(CUGCell::kNumberDecimals) && cell->GetNumberDecimals() >= 0) {
        // With 3 decimals the text "2.5" is shown as "2.500".
        std::snprintf(text, sizeof text, "%1.*f", cell->GetNumberDecimals(), value);
    } else {
        std::snprintf(text, sizeof text, "%f", value);
    }
    cell->SetText(text);
}

int CNumericFormat::ValidateCellInfo(CUGCell* /*cell*/) {
    return 0;
}
