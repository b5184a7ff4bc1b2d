#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "cad/window/cad_window.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/line_imports.h"

namespace {

// A name the project can still list; otherwise the file would be copied in
// and never listed, drawn nor picked.
bool RoomToList(const char* name) {
    if (dbfTerrainStringSlot("") != 0)
        return true;
    char text[160];
    coreSnprintf(text, sizeof text, "The project lists 64 string families, as many as it holds: %s cannot be made.",
                 name);
    ErrorMessage(text);
    return false;
}

}  // namespace

void surveyImportStrings() {
    if (!surveyBeginImport())
        return;
    char path[PATH_MAX] = "";
    if (dbfSelectOpenFile(path, sizeof path, "Select strings file to Import...", "Strings", "str", 0) != 1)
        return;
    // The name form is the file's own: a full stop in a folder's name is none of it.
    const std::string file = std::filesystem::path(path).filename().string();
    // Room for the "_" the file name may give the name.
    char name[64] = "";
    if (dbfGetStringNameFromFileName(file.c_str(), name) == 0 || name[0] == '\0' || dbfStringNameExists(name) != 0)
        return;
    const std::string chosen = name;
    char target[4096] = "";
    dbfTerrainStringsFileName(name, target);
    // The name the file name makes may be listed already ("Kerb-1" and "Kerb_1").
    if ((chosen != name && dbfStringNameExists(name) != 0) || !RoomToList(name))
        return;
    if (coreFileExist(target) == 0 && coreFileCopy(path, target) == 0)
        return;
    dbfAddTerrainStringTvp(name, 0);
    if (CCadWindow* cad = surveyState().cad) {
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
}
