#include "survey/conversions/goldfields_grids.h"

#include <array>

namespace {

constexpr std::array<GoldfieldsGrid, 5> kGrids{{
    {"Johannesburg GF to LO 29", "Johannesburg GF", 29, 0.00231216, -0.314799151, 94364.9566218,
     2901382.38127},
    {"Krugersdorp GF to LO 27", "Krugersdorp GF", 27, -0.002086681, -0.314777094, -85866.9314012,
     2999842.11924},
    {"Boksburg GF to LO 29", "Boksburg GF", 29, 0.001912544, -0.314790859, 54835.18827, 2916310.31177},
    {"Heidelburg GF to LO 29", "Heidelburg GF", 29, 0.00131152, -0.314779678, 59674.998, 2919202.7653},
    {"South of Balfour to LO 29", "South of Balfour", 29, 0.001317095, -0.314745041, 59673.761217,
     2919205.8019},
}};

}  // namespace

std::span<const GoldfieldsGrid> surveyGoldfieldsGrids() {
    return kGrids;
}

void surveyGoldfieldsToLO(const GoldfieldsGrid& grid, double oldY, double oldX, double& newY, double& newX) {
    newY = grid.a * oldY - grid.b * oldX + grid.c1;
    newX = grid.a * oldX + grid.b * oldY + grid.c2;
}
