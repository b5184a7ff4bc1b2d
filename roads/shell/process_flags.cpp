/*
 * Edits and reads comma-separated step flags in the project's settings, ignoring a step outside
 * the table before any setting is touched.
 */
#include "shell/process_flags.h"

#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/string_functions.h"

void SetProcessDone(int step) {
    if (step < 0 || step >= kRoadSteps)
        return;
    char list[128];
    coreGetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1", list, sizeof list);
    int flags[kRoadSteps];
    // Step 2 on "0,0,0,1,0,1,1,1" keeps the first two fields and gives "0,0,0,1,1,1,1,1".
    for (int k = 0; k < kRoadSteps; ++k)
        flags[k] = k < step ? coreGetFieldInt(list, 1, k + 1, ',') : 1;
    flags[step] = 0;
    char text[128];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d,%d,%d", flags[0], flags[1], flags[2], flags[3], flags[4],
                  flags[5], flags[6], flags[7]);
    coreSetJobDefault("Vazuv", "AutoList", text);
}

int GetDialogDisplayFlag(int step) {
    if (step < 0 || step >= kRoadSteps)
        return 0;
    char edit[128];
    coreGetJobDefault("Vazuv", "AutoEdit", "", edit, sizeof edit);
    // Digits and commas alternate, so step 3's digit is at index 6.
    const std::size_t at = 2 * static_cast<std::size_t>(step);
    return at < std::strlen(edit) && edit[at] == '1' ? 1 : 0;
}
