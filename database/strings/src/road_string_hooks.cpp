#include "database/strings/road_string_hooks.h"

#include "database/points/top_string_name.h"
#include "strings_engine.h"

namespace {

tStringsFileHook featuresHook = nullptr;
tStringsFileHook templateHook = nullptr;
tStringsFileHook batterHook = nullptr;

// Cleared before it runs, so that a hook may set its successor.
void runOnce(tStringsFileHook& hook, FILE* file) {
    const tStringsFileHook run = hook;
    hook = nullptr;
    if (run != nullptr) {
        // A hook may write the file itself.
        const CStringsWorkPause pause;
        run(file);
    }
}

}  // namespace

void dbfSetFeaturesHook(tStringsFileHook hook) {
    featuresHook = hook;
}

void dbfAddStrFeatures(FILE* file) {
    runOnce(featuresHook, file);
}

void dbfSetApplyTemHook(tStringsFileHook hook) {
    templateHook = hook;
}

void dbfSetBatterHook(tStringsFileHook hook, const char* name) {
    batterHook = hook;
    dbfSetTopStringName(name);
}

void dbfApplyStrTemplate(FILE* file, int which) {
    if (which == 1) {
        runOnce(templateHook, file);
        return;
    }
    if (which == 0) {
        runOnce(batterHook, file);
        dbfSetTopStringName(nullptr);
    }
}
