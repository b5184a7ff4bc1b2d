// The volume report of a grid computation in the output window.

#include <cmath>
#include <cstdio>
#include <string>

#include "database/points/surfaces.h"
#include "grid_volume_compute.h"
#include "grid_volume_report.h"
#include "output/output_wnd.h"
#include "report_line.h"
#include "terrain_state.h"

namespace {

// Only a left-out area that shows in the report's figures gets its line.
void LeftOut(COutputWnd& out, const GridVolumeFamily& f, const char* format) {
    // The second test also keeps the percentage below from dividing by zero.
    if (f.leftOutArea < 0.005 || f.insideArea <= 0)
        return;
    // The format has to take two doubles, the area and then its share: 25 left out of 200 prints
    // 25.00 and 12.5%.
    terrainReportLine(out, format, f.leftOutArea, 100 * f.leftOutArea / f.insideArea);
}

void SingleSurface(COutputWnd& out, const GridVolumeFamily& f, const GRIDHEADER& header) {
    terrainReportLine(out, "  Description       : %s", f.description.c_str());
    terrainReportLine(out, "  Surface           : %s", dbfSurfaceName(f.groundSurface));
    terrainReportLine(out, "  Hole Distance     : %.3lf", f.groundHole);
    terrainReportLine(out, "  Datum for Volumes : %.3lf", header.baseLevel);
    terrainReportLine(out, "  Grid Interval     : %.3lf", header.spacing);
    out.Add("  The unadjusted volumes are :-");
    terrainReportLine(out, "     %7.2lf cu.m. to perimeter base.", f.perimeterBaseVolume);
    terrainReportLine(out, "     %7.2lf cu.m. to elevation datum.", f.datumVolume);
    LeftOut(out, f, "     %7.2lf sq.m. left out by the hole distance (%.1lf%% of the area inside the perimeter).");
}

void TwoSurfaces(COutputWnd& out, GridVolumeFamily& f, const GRIDHEADER& header) {
    terrainReportLine(out, "  Description          : %s", f.description.c_str());
    terrainReportLine(out, "  Ground Surface       : %s", dbfSurfaceName(f.groundSurface));
    terrainReportLine(out, "  Design Surface       : %s", dbfSurfaceName(f.designSurface));
    terrainReportLine(out, "  Ground Hole Distance : %.3lf", f.groundHole);
    terrainReportLine(out, "  Design Hole Distance : %.3lf", f.designHole);
    terrainReportLine(out, "  Grid Interval        : %.3lf", header.spacing);
    out.Add("  The unadjusted volumes are :-");
    terrainReportLine(out, "     %7.2lf cu.m. total Cut.", f.cutVolume);
    terrainReportLine(out, "     %7.2lf cu.m. total Fill.", f.fillVolume);
    terrainReportLine(out, "     %7.2lf sq.m. total area in Cut.", f.cutArea);
    terrainReportLine(out, "     %7.2lf sq.m. total area in Fill.", f.fillArea);
    // A neutral area of 1 sq.m. or less gets no line.
    if (f.neutralArea > 1.0)
        terrainReportLine(out, "     %7.2lf sq.m. total area that is neutral", f.neutralArea);
    LeftOut(out, f,
            "     %7.2lf sq.m. left out by the ground hole distance (%.1lf%% of the area inside the perimeter).");
    // Every time the dialog returns 1 another adjusted block is added, and any other result ends
    // the report. Compaction and topsoil are read afresh on each pass, while the unadjusted totals
    // are passed on unchanged, so one adjustment never builds on the last.
    while (terrainDTMVolumeDialog() == 1) {
        out.NewLine();
        terrainReportLine(out, "  Volumes adjusted for %.2lf%% compaction and %.2lfm Topsoil stripping :-",
                          f.compaction, f.topsoil);
        terrainReportAdjustedVolumes(out, f.cutVolume, f.cutArea, f.fillVolume, f.fillArea, f.compaction,
                                     f.topsoil);
    }
}

}  // namespace

// Writes only to the window it is given and takes all figures as arguments, which lets other
// volume reports share it.
void terrainReportAdjustedVolumes(COutputWnd& out, double cutVolume, double cutArea, double fillVolume,
                                  double fillArea, double compaction, double topsoil) {
    // Topsoil comes off the cut before compaction scales the rest. With 1000 cu.m. over 500 sq.m.,
    // 0.2 m of topsoil and 90 per cent, (1000 - 100) * 0.9 leaves 810 cu.m. available.
    const double cutAvailable = (cutVolume - cutArea * topsoil) * compaction / 100;
    // Stripping deepens the fill, so its topsoil is added: 600 cu.m. over 400 sq.m. at 0.2 m needs
    // 680, and the 810 available leave 130 in excess.
    const double fillRequired = fillVolume + fillArea * topsoil;
    const double balance = cutAvailable - fillRequired;
    terrainReportLine(out, "     %7.2lf cu.m. Cut available for Fill", cutAvailable);
    terrainReportLine(out, "     %7.2lf cu.m. of Fill is required giving:-", fillRequired);
    // The wording carries the sign, so the figure is printed without one. An exact balance, or one
    // within 1e-12 above zero, is worded as a shortfall of 0.00.
    terrainReportLine(out,
                      balance > 1e-12 ? "     %7.2lf cu.m. of excess Cut and:-"
                                      : "     %7.2lf cu.m. of Fill shortfall and:-",
                      std::fabs(balance));
    // Topsoil is stripped from cut and fill areas alike: (500 + 400) * 0.2 gives 180 cu.m.
    terrainReportLine(out, "     %7.2lf cu.m. of Topsoil to be stripped", (cutArea + fillArea) * topsoil);
}

void terrainGridVolumeReport(const GRIDHEADER& header) {
    COutputWnd* out = terrainState().output;
    if (out == nullptr)
        return;
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    // Destinations cancelled: nothing is reported.
    if (out->Setup(1) == 0)
        return;
    // The heading waits until Setup has succeeded, so a cancelled report writes no lines here.
    out->Add("  DTM  Volume  Derivation");
    out->Add("  =======================");
    out->NewLine();
    // A single surface is reported against its datum and perimeter base and never opens the
    // adjustment dialog; only the two-surface branch does.
    if (f.singleSurface)
        SingleSurface(*out, f, header);
    else
        TwoSurfaces(*out, f, header);
    out->NewLine();
}
