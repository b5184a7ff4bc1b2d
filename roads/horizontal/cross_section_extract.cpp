// The ground cross sections of the current road, for the design steps that
// need them: only along a stored and coordinated alignment, the design
// sequence's extraction step marked done when they were extracted.

#include "core/messages.h"
#include "database/road/road_state.h"
#include "roads/alignment_services.h"
#include "roads/road_app.h"
#include "shell/process_flags.h"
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
    // The sections now stand for the chainages: no re-extraction pending,
    // and the design steps after them are to do again on the new ground.
    if (extracted) {
        dbfRoadSetSkewFlags(skew, 0);
        SetProcessDone(2);
    }
    return extracted;
}
