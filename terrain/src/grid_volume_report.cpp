// The volume report of a grid computation in the output window.

#include <cmath>
#include <cstdio>
#include <string>

#include "database/points/surfaces.h"
#include "grid_volume_compute.h"
#include "output/output_wnd.h"
#include "terrain_state.h"

namespace {

// The arguments go straight to snprintf, so their types must match the format. Text beyond 255
// characters is cut off.
template <class... Args>
void Line(COutputWnd& out, const char* format, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    out.Add(text);
}

void SingleSurface(COutputWnd& out, const GridVolumeFamily& f, const GRIDHEADER& header) {
    Line(out, "  Description       : %s", f.description.c_str());
    Line(out, "  Surface           : %s", dbfSurfaceName(f.groundSurface));
    Line(out, "  Hole Distance     : %.3lf", f.groundHole);
    Line(out, "  Datum for Volumes : %.3lf", header.baseLevel);
    Line(out, "  Grid Interval     : %.3lf", header.spacing);
    out.Add("  The unadjusted volumes are :-");
    Line(out, "     %7.2lf cu.m. to perimeter base.", f.perimeterBaseVolume);
    Line(out, "     %7.2lf cu.m. to elevation datum.", f.datumVolume);
}

// Prints the unadjusted figures once, then a block of adjusted ones each time the dialog returns
// 1. The dialog is passed nothing: compaction and topsoil are read from the family after it
// returns.
void TwoSurfaces(COutputWnd& out, GridVolumeFamily& f, const GRIDHEADER& header) {
    Line(out, "  Description          : %s", f.description.c_str());
    Line(out, "  Ground Surface       : %s", dbfSurfaceName(f.groundSurface));
    Line(out, "  Design Surface       : %s", dbfSurfaceName(f.designSurface));
    Line(out, "  Ground Hole Distance : %.3lf", f.groundHole);
    Line(out, "  Design Hole Distance : %.3lf", f.designHole);
    Line(out, "  Grid Interval        : %.3lf", header.spacing);
    out.Add("  The unadjusted volumes are :-");
    Line(out, "     %7.2lf cu.m. total Cut.", f.cutVolume);
    Line(out, "     %7.2lf cu.m. total Fill.", f.fillVolume);
    Line(out, "     %7.2lf sq.m. total area in Cut.", f.cutArea);
    Line(out, "     %7.2lf sq.m. total area in Fill.", f.fillArea);
    // A neutral area of 1 sq.m. or less is left out of the report.
    if (f.neutralArea > 1.0)
        Line(out, "     %7.2lf sq.m. total area that is neutral", f.neutralArea);
    // Each round starts again from the unadjusted volumes, which are not changed here, so
    // adjustments do not build up from one round to the next.
    while (terrainDTMVolumeDialog() == 1) {
        const double c = f.compaction, t = f.topsoil;
        out.NewLine();
        Line(out, "  Volumes adjusted for %.2lf%% compaction and %.2lfm Topsoil stripping :-", c, t);
        // Stripping lowers the cut and deepens the fill. With cut 1000 over 500 sq.m., fill 600
        // over 400 sq.m., c = 90 and t = 0.1, the cut gives (1000 - 50) * 0.9 = 855, the fill
        // needs 600 + 40 = 640, and the balance is 215 of excess cut.
        const double cutAvailable = (f.cutVolume - f.cutArea * t) * c / 100;
        const double fillRequired = f.fillVolume + f.fillArea * t;
        const double balance = cutAvailable - fillRequired;
        Line(out, "     %7.2lf cu.m. Cut available for Fill", cutAvailable);
        Line(out, "     %7.2lf cu.m. of Fill is required giving:-", fillRequired);
        // The wording carries the sign, so the figure is printed without it. An exact balance
        // reads as a shortfall of 0.00.
        Line(out,
             balance > 1e-12 ? "     %7.2lf cu.m. of excess Cut and:-"
                             : "     %7.2lf cu.m. of Fill shortfall and:-",
             std::fabs(balance));
        Line(out, "     %7.2lf cu.m. of Topsoil to be stripped", (f.cutArea + f.fillArea) * t);
    }
}

}  // namespace

// The header supplies only the grid interval and the datum; volumes, areas and surfaces come from
// the family, so the computation must have filled it before this is called.
void terrainGridVolumeReport(const GRIDHEADER& header) {
    COutputWnd* out = terrainState().output;
    if (out == nullptr)
        return;
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    // Destinations cancelled: nothing is reported.
    if (out->Setup(1) == 0)
        return;
    out->Add("  DTM  Volume  Derivation");
    out->Add("  =======================");
    out->NewLine();
    if (f.singleSurface)
        SingleSurface(*out, f, header);
    else
        TwoSurfaces(*out, f, header);
    out->NewLine();
}
