/*
 * Checks a proposed string name against the project's list of terrain strings and tells the user
 * when it is taken.
 */
#include <strings.h>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "string_messages.h"

namespace {

constexpr int kMostTerrainStrings = 64;

}  // namespace

void dbfShowAlreadyDefined(const char* name) {
    char text[128];
    coreSnprintf(text, sizeof text, "%s is already defined as a string.", name);
    // Without a CAD window the box is shown with no owner.
    CCadWindow* cad = dbfCadWindow();
    MessageBox(cad != nullptr ? cad->GetSafeHwnd() : nullptr, text, "Already defined", MB_OK | MB_ICONERROR);
}

// Tries keys StrName1 to StrName64, ignoring case, so "ROAD" clashes with a listed "Road". On a
// return of 1 the user has already seen the message.
int dbfStringNameExists(const char* name) {
    for (int i = 1; i <= kMostTerrainStrings; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "StrName%d", i);
        char listed[64];
        coreGetJobDefault("TerrainStrings", key, "", listed, sizeof listed);
        if (strcasecmp(listed, name) == 0) {
            dbfShowAlreadyDefined(listed);
            return 1;
        }
    }
    return 0;
}
