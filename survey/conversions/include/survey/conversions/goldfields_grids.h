#pragma once
// The five local mining grids of the gold fields and the fixed similarity
// transformation that takes each to LO coordinates.

#include <span>

struct GoldfieldsGrid {
    const char* option;  // as the dialog offers it
    const char* name;    // as the listing's heading names it
    int lo;              // the LO the grid converts to, named in the heading only
    // new Y = a old Y - b old X + c1; new X = a old X + b old Y + c2.
    double a;
    double b;
    double c1;
    double c2;
};

// The grids in the order of their selection numbers 0 to 4.
std::span<const GoldfieldsGrid> surveyGoldfieldsGrids();

// Old grid coordinates to LO coordinates.
void surveyGoldfieldsToLO(const GoldfieldsGrid& grid, double oldY, double oldX, double& newY, double& newX);
