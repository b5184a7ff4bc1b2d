/*
 * Hands one picked vertex after another to the caller's work, opening the family file before it
 * and closing it after, and redraws the view when that work reports a change.
 */
#include "string_vertex_picks.h"

#include <climits>

#include "cad/window/cad_window.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "strings_family_file.h"
#include "terrain_state.h"

int stringsForEachPickedVertex(const char* prompt,
                               const std::function<VertexPickOutcome(FILE*, const char*, const char*, int)>& work) {
    int result = 0;
    for (;;) {
        char name[kStringNameSize + 1] = "";
        char path[PATH_MAX] = "";
        int index = 0;
        double distance = 0;
        if (dbfGetClosestString(prompt, true, false, name, path, index, distance) == 0)
            break;
        FILE* file = stringsOpenFamilyFile(path);
        // A family file that does not open costs this pick alone; the user is asked again.
        if (file == nullptr)
            continue;
        const VertexPickOutcome outcome = work(file, path, name, index);
        stringsCloseFamilyFile();
        // Stop leaves before the test for a change, so the result then rests on earlier picks.
        if (outcome == VertexPickOutcome::Stop)
            break;
        if (outcome == VertexPickOutcome::Changed) {
            result = 1;
            if (CCadWindow* cad = terrainState().cad) {
                cad->gsSetViewDirty(true);
                cad->gsRefresh();
            }
        }
    }
    stringsCloseFamilyFile();
    return result;
}
