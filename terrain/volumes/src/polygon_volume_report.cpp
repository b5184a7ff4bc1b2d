// The polygon volume's report in the output window.

#include <cmath>

#include "database/points/site_geometry.h"
#include "database/points/surfaces.h"
#include "grid_volume_report.h"
#include "output/output_wnd.h"
#include "polygon_volume.h"
#include "report_line.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The mode only changes the note here; the rows are laid out alike, as the bands were already
// filled by the computation.
void BandTable(COutputWnd& out, const PolyVolumeState& s) {
    out.Add(s.bandMode == 1 ? "  NOTE: Volume table is calculated in bands"
                            : "  NOTE: Volume table is calculated by prism");
    out.NewLine();
    out.Add("     Depth (m)         Cut (cu.m.)      Fill (cu.m.)");
    out.Add("  ================     ===========      ============");
    double cut = 0, fill = 0;
    // With the default limits, k = 0 prints 0.000 to 1.000, k = 1 prints 1.000 to 2.000 and k = 10
    // prints Over 10.000.
    for (int k = 0; k < kPolyVolumeBands; ++k) {
        const PolyVolumeBand& b = s.bands[k];
        if (k < 10)
            terrainReportLine(out, "  %6.3lf to %6.3lf      %9.3lf         %9.3lf",
                              k == 0 ? 0.0 : s.bandLimits[k - 1], s.bandLimits[k], std::fabs(b.cut), b.fill);
        else
            terrainReportLine(out, "       Over %6.3lf      %9.3lf         %9.3lf", s.bandLimits[9],
                              std::fabs(b.cut), b.fill);
        // The bands hold cut as a negative sum, so its magnitude is added; the totals come from
        // the rows, not from the state's volumes.
        cut += std::fabs(b.cut);
        fill += b.fill;
    }
    out.Add("                       -----------      ------------");
    terrainReportLine(out, "                        %9.3lf         %9.3lf", cut, fill);
    out.NewLine();
}

}  // namespace

// Must run after terrainPolyVolumeRun and before the polygon is emptied, since the polygon's area
// is needed below.
void terrainPolyVolumeReport() {
    COutputWnd* out = terrainState().output;
    // Destinations cancelled: nothing is reported.
    if (out == nullptr || out->Setup(1) == 0)
        return;
    const PolyVolumeState& s = terrainPolyVolume();
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    out->Add("  Polygon Volume");
    out->Add("  ==============");
    out->NewLine();
    terrainReportLine(*out, "  Ground Surface     : %s", dbfSurfaceName(f.groundSurface));
    if (s.byLevel != 0) {
        terrainReportLine(*out, "  Terrace Level      : %.3lf", s.level);
    } else {
        terrainReportLine(*out, "  Terrace Surface    : %s", dbfSurfaceName(f.designSurface));
        terrainReportLine(*out, "  Search Distance    : %.3lf", f.designHole);
    }
    // The interval the run derived from the box's width: 500 wide gives 1, while 2500 wide gives
    // 2500 / 999 = 2.5, rounded up to 3.
    terrainReportLine(*out, "  Grid Interval      : %.3lf", s.interval);
    out->NewLine();
    out->Add("  The unadjusted volumes are :-");
    // Already positive, as terrainPolyVolumeRun takes the magnitude when it completes.
    terrainReportLine(*out, "     %7.2lf cu.m. total Cut.", s.cutVolume);
    terrainReportLine(*out, "     %7.2lf cu.m. total Fill.", s.fillVolume);
    terrainReportLine(*out, "     %7.2lf sq.m. total area in Cut.", s.cutArea);
    terrainReportLine(*out, "     %7.2lf sq.m. total area in Fill.", s.fillArea);
    int sign = 0;
    const double rest = dbfPolyArea(s.polygon, sign) - s.cutArea - s.fillArea;
    // A polygon of 1000 with 400 in cut and 350 in fill reports 250; a remainder of 1 or less, or
    // a negative one, prints no line.
    if (rest > 1.0)
        terrainReportLine(*out, "     %7.2lf sq.m. area that is either neutral or beyond surface extents.",
                          rest);
    out->NewLine();
    BandTable(*out, s);
    terrainReportLine(*out, "  Volumes adjusted for %.2lf%% compaction and %.2lfm topsoil stripping :-",
                      f.compaction, f.topsoil);
    // Starts from the same unadjusted totals as printed above, together with the compaction and
    // topsoil set in the dialog.
    terrainReportAdjustedVolumes(*out, s.cutVolume, s.cutArea, s.fillVolume, s.fillArea, f.compaction,
                                 f.topsoil);
    out->NewLine();
}
