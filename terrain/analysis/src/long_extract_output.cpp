// One long-section point written everywhere the run writes: the ASCII file,
// the road and the report.

#include <algorithm>
#include <cstdio>

#include "database/points/survey_coord.h"
#include "long_extract.h"
#include "output/output_wnd.h"
#include "terrain_state.h"

// The point goes out in up to three places: the ASCII file if one is open, the road through
// terrainStoreBendPoint, and the report if there is an output window. A height without ground is
// set to 0 before any of them, so in the file such a point reads like 12.500,0.000,MH1 and then y
// and x.
void terrainWriteBendPoint(double chainage, const SURVCOORD& point, double elevation, const char* source,
                           bool ground) {
    const LongSectionRun& run = terrainLongSectionRun();
    if (!ground)
        elevation = 0;
    if (run.ascii != nullptr)
        std::fprintf(run.ascii, "%.3lf,%.3lf,%s,%.3lf,%.3lf\n", chainage, elevation, point.name, point.y, point.x);
    terrainStoreBendPoint(chainage, point.name, point.y, point.x, elevation, ground);
    if (COutputWnd* output = terrainState().output) {
        // The no-ground text fills the same nine columns as a height, which keeps the fields after
        // it aligned.
        char level[32];
        if (ground)
            std::snprintf(level, sizeof level, "%9.3lf", elevation);
        else
            std::snprintf(level, sizeof level, "%9s", kNoGroundText);
        char line[160];
        std::snprintf(line, sizeof line, "  %-11.3lf%s  %-16s  %9.3lf  %11.3lf", chainage, level, point.name,
                      point.y, point.x);
        // The source is joined on after formatting, so its length is not bound by the 160
        // characters of line.
        std::string text = line;
        if (source != nullptr)
            text += std::string(" ") + source;
        output->Add(text.c_str());
    }
}

// A reference missing from the run's groundless list counts as having ground, so with an empty
// list every point has it.
bool terrainBendPointHasGround(std::int32_t ref) {
    const std::vector<std::int32_t>& groundless = terrainLongSectionRun().groundless;
    return std::find(groundless.begin(), groundless.end(), ref) == groundless.end();
}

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
