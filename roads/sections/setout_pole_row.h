#pragma once
// A row of the pole listing as cells, each written as printf's "%*.*lf"
// writes it, or "no data" in its width where the line it belongs to has no
// value at that chainage.

#include <optional>
#include <string>
#include <vector>

struct PoleCell {
    const char* lead;  // the blanks before the cell
    int width;
    int precision;
    std::optional<double> value;
};

std::string FormatPoleRow(const std::vector<PoleCell>& cells);
