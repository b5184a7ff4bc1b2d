// The places the last bank generation made no bank point at, added to the
// report window after the run's own report.

#include "output/output_wnd.h"
#include "report_line.h"
#include "terrace_banks.h"
#include "terrain_state.h"

void terrainTerraceSkippedStationsReport() {
    const std::vector<TerraceSkippedStation>& skipped = terrainTerraceSkippedStations();
    COutputWnd* out = terrainState().output;
    if (out == nullptr || skipped.empty())
        return;
    out->NewLine();
    out->Add("  Bank stations skipped :-");
    for (const TerraceSkippedStation& s : skipped)
        terrainReportLine(*out, "     Side %d at %.3lf, %.3lf : %s", s.side, s.y, s.x, s.why);
}
