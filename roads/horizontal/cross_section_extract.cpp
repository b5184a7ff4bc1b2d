// The ground cross sections of the current road, for the design steps that
// need them: only along a stored and coordinated alignment.

#include "core/messages.h"
#include "database/road/road_state.h"
#include "roads/alignment_services.h"
#include "roads/road_app.h"
#include "shell/road_data_tests.h"
#include "terrain/cross_sections.h"

int ExtractCrossSections() {
    if (!roadHasAlignmentRows() || !roadChainagesExist()) {
        ErrorMessage("Cannot extract cross sections - No Horizontal Alignment specified");
        RdSetPrompt("");
        RdShowPrompt();
        return 0;
    }
    int skew = 0;
    int pending = 0;
    dbfRoadGetSkewFlags(skew, pending);
    const int extracted = terrainCrossExtract();
    // The sections now stand for the chainages: no re-extraction pending.
    if (extracted)
        dbfRoadSetSkewFlags(skew, 0);
    return extracted;
}
