// The slope categories on the screen and in the report window: each triangle
// painted in its category's colour, the table of areas after the pass.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "output/output_wnd.h"
#include "slope_categories.h"
#include "surface_pass.h"
#include "terrain_state.h"

namespace {

// The bit lies above the three colour bytes, so adding it leaves the RGB value unchanged.
constexpr unsigned long kDirectColour = 0x10000000;

// Without an output window the line is dropped.
void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

}  // namespace

// The category indexes the colour table unchecked and must be 1 to 65. Without a CAD window
// nothing is painted, while a pass using this as its callback still sums.
void terrainPaintSlopeTriangle(const TRIAG_3D_record& t, int category) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const long colour = static_cast<long>(SlopeColourTable()[category] | kDirectColour);
    // Corners are handed over as y before x.
    const double corners[6] = {t.first.y, t.first.x, t.second.y, t.second.x, t.third.y, t.third.x};
    cad->gsDisplayFilledPolygon(3, corners, colour, colour, 0.0f, nullptr);
}

void terrainSlopeCategoryAreas() {
    SlopeCategorySums found;
    // Painting happens during the summing, through the callback; a result of 0 ends the command
    // without a table.
    if (terrainSlopeCategorySums(found, terrainSurfacePassCadWindow(), terrainPaintSlopeTriangle) == 0)
        return;
    const auto& sums = found.areas;
    const double total = found.total;
    // Written as a negation so that a NaN total is refused too, before it is used as a divisor.
    if (!(total > 1e-12)) {
        ErrorMessage("Unable to determine slope areas", terrainMainWindow());
        return;
    }
    const auto& ranges = SlopeRangeTable();
    char line[160];
    double shares = 0;
    for (int k = 1; k <= kSlopeCategories; ++k) {
        const double share = sums[k] / total * 100.0;
        shares += share;
        std::snprintf(line, sizeof line, "  %8.3lf  %8.3lf  %7.3lf  %9.3lf", ranges[k].from, ranges[k].to,
                      share, sums[k]);
        Report(line);
    }
    // Every triangle falls in one of the 65 categories, so with this row the shares come to 100
    // apart from rounding. An area of 250 in a total of 1000 shows as 25.000.
    const double over = sums[kSlopeOver] / total * 100.0;
    shares += over;
    std::snprintf(line, sizeof line, "  Over      %8.3lf  %7.3lf  %9.3lf", ranges[kSlopeCategories].to, over,
                  sums[kSlopeOver]);
    Report(line);
    Report("                      -------  ----------");
    std::snprintf(line, sizeof line, "                      %7.3lf  %10.3lf", shares, total);
    Report(line);
    Report("                      =======  ==========");
}
