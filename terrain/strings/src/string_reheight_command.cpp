// STRINGSREHEIGHT's steps with the user: the string picked, "Define String"
// asked, the cursor on the picked vertex.

#include <cstring>

#include "cad/window/cad_window.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "string_dialog_runners.h"
#include "string_reheight.h"
#include "strings_family_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The CAD cursor on the picked vertex, across and up.
void ShowPicked(const CVertexEle& picked) {
    // Strings keep north in m_x and east in m_y, hence the swapped order. Without a CAD window
    // nothing happens.
    if (CCadWindow* cad = terrainState().cad)
        cad->gsSetCurrCoord(picked.m_y, picked.m_x);
}

}  // namespace

std::string stringsReheightVertices(const char* name, FILE* file, int vertexIndex) {
    return stringsReheightVerticesAt(name, file, vertexIndex, ShowPicked);
}

int stringsReheightString() {
    char name[kStringNameSize] = {};
    char path[MAX_PATH] = {};
    int index = 0;
    // Fills in the name, the path of the family file and the vertex index; 0 ends the command
    // before a file is open.
    if (dbfGetWorkString("Indicate near vertex of string to reheight (Escape to cancel)", name, path, index,
                         1) == 0)
        return 0;
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return 0;
    STR_HEADER header{};
    // Looked up before the dialog, so the user is not asked about a string the file does not hold.
    // From here on each way out has to close the family file.
    if (dbfGetStringHeader(name, &header, file) == 0) {
        stringsCloseFamilyFile();
        return 0;
    }
    StringSettings& s = terrainFamilies().strings;
    // The precision bounds the read, as a name that fills its field has no terminating null.
    std::snprintf(s.name, sizeof s.name, "%.*s", static_cast<int>(strnlen(header.name, sizeof header.name)),
                  header.name);
    // The dialog leaves the height method in the shared settings, so it has to run before the
    // re-heighting; on cancel the heights stay as they were.
    if (terrainDefineStringDialog(1) == 0) {
        stringsCloseFamilyFile();
        return 0;
    }
    stringsApplyReheight(name, file, path, index, ShowPicked);
    stringsCloseFamilyFile();
    return 1;
}
