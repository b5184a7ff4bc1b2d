// The terrace volume's report and the terrace elevations listing, in the
// report window.

#include <cmath>
#include <cstring>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "grid_volume_compute.h"
#include "grid_volume_report.h"
#include "output/output_wnd.h"
#include "report_line.h"
#include "terrace_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// What both reports show after their heads: the unadjusted volumes, the
// depth table and the volumes adjusted for compaction and topsoil.
void VolumeFigures(COutputWnd& out, const TerraceVolumeState& v) {
    // The figures come from the volume state, but the band or prism note, the depth limits,
    // compaction and topsoil come from the settings as they stand now. The settings must therefore
    // not change between the computation and its report, or the table would be labelled with
    // limits it was not built on.
    const TerraceCommandState& s = terrainFamilies().terraceState;
    out.Add("  The unadjusted volumes are :-");
    // Printed with the sign it holds, so cutVolume must already be positive here. The cuts in the
    // depth table stay negative and are turned one by one below.
    terrainReportLine(out, "     %7.2lf cu.m. total Cut.", v.cutVolume);
    terrainReportLine(out, "     %7.2lf cu.m. total Fill.", v.fillVolume);
    terrainReportLine(out, "     %7.2lf sq.m. total area in Cut.", v.cutArea);
    terrainReportLine(out, "     %7.2lf sq.m. total area in Fill.", v.fillArea);
    out.NewLine();
    out.Add(s.bandVolumes != 0 ? "  NOTE: Volume table is calculated in bands"
                               : "  NOTE: Volume table is calculated by prism");
    out.NewLine();
    out.Add("     Depth (m)         Cut (cu.m.)      Fill (cu.m.)");
    out.Add("  ================     ===========      ============");
    double cut = 0, fill = 0;
    // Each row runs from the limit before it to its own. With first limits 0.5 and 1.0, row 0
    // prints 0.000 to 0.500 and row 1 prints 0.500 to 1.000. Row 0 has no limit before it, hence
    // the literal 0.0 in place of index -1, and the row after the last limit prints as "Over".
    for (int k = 0; k < kTerraceDepthBands; ++k) {
        const TerraceDepthBand& b = v.table[static_cast<std::size_t>(k)];
        if (k < kDepthIntervalCount)
            terrainReportLine(out, "  %6.3lf to %6.3lf      %9.3lf         %9.3lf",
                              k == 0 ? 0.0 : s.depthIntervals[k - 1], s.depthIntervals[k], std::fabs(b.cut),
                              b.fill);
        else
            terrainReportLine(out, "       Over %6.3lf      %9.3lf         %9.3lf",
                              s.depthIntervals[kDepthIntervalCount - 1], std::fabs(b.cut), b.fill);
        // Totals of the table's own columns, kept apart from cutVolume and fillVolume. A band cut
        // of -12.5 adds 12.5.
        cut += std::fabs(b.cut);
        fill += b.fill;
    }
    out.Add("                       -----------      ------------");
    terrainReportLine(out, "                        %9.3lf         %9.3lf", cut, fill);
    out.NewLine();
    terrainReportLine(out, "  Volumes adjusted for %.2lf%% compaction and %.2lfm topsoil stripping :-",
                      s.compaction, s.topsoil);
    terrainReportAdjustedVolumes(out, v.cutVolume, v.cutArea, v.fillVolume, v.fillArea, s.compaction,
                                 s.topsoil);
    out.NewLine();
}

}  // namespace

void terrainTerraceVolumeReport() {
    COutputWnd* out = terrainState().output;
    // Destinations cancelled: nothing is reported.
    if (out == nullptr || out->Setup(1) == 0)
        return;
    const TerraceVolumeState& v = terrainTerraceVolumeState();
    const TerraceCommandState& s = terrainFamilies().terraceState;
    out->Add("  Terrace Volume");
    out->Add("  ==============");
    out->NewLine();
    terrainReportLine(*out, "  Volume for Terrace : %s", s.platformName.c_str());
    terrainReportLine(*out, "  Ground Surface     : %s", dbfSurfaceName(s.groundSurface));
    terrainReportLine(*out, "  Terrace Surface    : %s", dbfSurfaceName(s.terraceSurface));
    // The interval the computation sampled at, taken from the volume state and not from the
    // dialog's setting, which may differ from it.
    terrainReportLine(*out, "  Grid Interval      : %.3lf", v.gridInterval);
    out->NewLine();
    VolumeFigures(*out, v);
}

// Asking for the destinations here lets terrainTerraceOptimisationReport add its lines after the
// passes without asking again.
void terrainTerraceOptimisationReportSetup() {
    if (COutputWnd* out = terrainState().output)
        out->Setup(1);
}

void terrainTerraceOptimisationReport() {
    COutputWnd* out = terrainState().output;
    if (out == nullptr)
        return;
    TerraceVolumeState& v = terrainTerraceVolumeState();
    const TerraceCommandState& s = terrainFamilies().terraceState;
    // Written back to the state, so later readers find a positive total: -250 becomes 250, and a
    // second report leaves it at 250. The cuts in the depth table keep their negative sign.
    v.cutVolume = std::fabs(v.cutVolume);
    out->NewLine();
    out->Add("  Terrace Volume");
    out->Add("  ==============");
    out->NewLine();
    terrainReportLine(*out, "  Ground Surface     : %s", dbfSurfaceName(s.groundSurface));
    terrainReportLine(*out, "  Terrace Surface    : %s", dbfSurfaceName(s.terraceSurface));
    out->NewLine();
    VolumeFigures(*out, v);
}

// Adds to the report window without calling Setup, so the window must be set up beforehand. With
// no matching point only the heads are printed.
void terrainTerraceElevationsReport(const RRect& limits) {
    COutputWnd* out = terrainState().output;
    if (out == nullptr)
        return;
    out->Add("  Terrace Elevations");
    out->Add("  ==================");
    out->NewLine();
    char labels[11] = {};
    coreGetDefault("Global", dbfGetHemisphere() != 0 ? "NHAxisLabel" : "SHAxisLabel", "", labels,
                   sizeof labels);
    // The axis labels are comma-separated: "E,N" heads the first column E and the second N.
    const char across = coreGetFieldChar(labels, 'H', 1, ',');
    const char up = coreGetFieldChar(labels, 'V', 2, ',');
    terrainReportLine(*out, "  Name                   %c            %c        Elev", across, up);
    out->Add("  ---------------- ----------- ------------ ---------");
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;
    // A copy, because the point search takes a pointer to a rectangle it could change and limits
    // is const.
    RRect window = limits;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        // Skips points off the terrace surface, points whose first work value is 0 (unmarked), and
        // names with "bz" anywhere in them. The match is case-sensitive: "12bz3" is left out,
        // "12BZ3" is listed.
        if (dbfCheckSurface(rec.surface, work) == 0 || rec.work[0] == 0 ||
            std::strstr(rec.name, "bz") != nullptr)
            continue;
        // y goes first, under the across label, and x second, under the up label.
        terrainReportLine(*out, "  %-16s %11.3lf %12.3lf %9.3lf", rec.name, rec.y, rec.x, rec.z);
    }
    out->NewLine();
}
