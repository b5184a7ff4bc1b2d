// One long-section point written everywhere the run writes: the ASCII file,
// the road and the report.

#include <cstdio>

#include "database/points/survey_coord.h"
#include "long_extract.h"
#include "output/output_wnd.h"
#include "terrain_state.h"

// The elevation is passed apart from the point, and point.z is not used. The point is stored
// whether or not there is an ASCII file or an output window.
void terrainWriteBendPoint(double chainage, const SURVCOORD& point, double elevation, const char* source) {
    const LongSectionRun& run = terrainLongSectionRun();
    if (run.ascii != nullptr)
        std::fprintf(run.ascii, "%.3lf,%.3lf,%s,%.3lf,%.3lf\n", chainage, elevation, point.name, point.y, point.x);
    // The elevation goes last here, while the file and the report put it straight after the
    // chainage.
    terrainStoreBendPoint(chainage, point.name, point.y, point.x, elevation);
    if (COutputWnd* output = terrainState().output) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-11.3lf%9.3lf  %-16s  %9.3lf  %11.3lf", chainage, elevation,
                      point.name, point.y, point.x);
        std::string text = line;
        // The source is joined on outside the fixed buffer, so its length is not limited by it.
        if (source != nullptr)
            text += std::string(" ") + source;
        output->Add(text.c_str());
    }
}

// For a point with no name or position: the file line has two fields instead of five, and the
// point goes to a different store.
void terrainWriteProfilePoint(double chainage, double elevation) {
    const LongSectionRun& run = terrainLongSectionRun();
    if (run.ascii != nullptr)
        std::fprintf(run.ascii, "%.3lf,%.3lf\n", chainage, elevation);
    terrainStoreLongPoint(chainage, elevation);
    if (COutputWnd* output = terrainState().output) {
        char line[64];
        std::snprintf(line, sizeof line, "  %-11.3lf%9.3lf", chainage, elevation);
        output->Add(line);
    }
}
