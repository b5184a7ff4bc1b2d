/*
 * Copies one picked string into a family file of its own, shifted in plan. stringsCopyString reads
 * the source vertices into memory and closes that file, asks for name and shifts, then resolves
 * the new file, clears the parent links and writes header, vertices and ring state. The earlier
 * selection and listing are noted before anything changes them, so that a failed write can be
 * undone. The dialog and this code exchange the names and shifts through the shared string
 * settings.
 */
#include "string_copy.h"

#include <climits>
#include <cstdio>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ui_list.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "string_dialog_runners.h"
#include "string_route_store.h"
#include "strings_family_file.h"
#include "terrain_families.h"

namespace {

constexpr const char* kPickPrompt = "Indicate near vertex of string to copy (Escape to cancel)";

// The ring state is kept beside the vertices because it is read from the file and not from the
// list.
struct SourceString {
    UI_LIST vertices{dbfStringCompareFunc};
    bool ring = false;
};

// Loads the vertices and ring state and closes the file again before returning. A name that is not
// found leaves the list empty, which is reported as failure just like a file that does not open.
bool ReadSource(const char* name, const char* path, SourceString& source) {
    FILE* file = coreFileOpen(path, "r+b");
    if (file == nullptr)
        return false;
    dbfResetStringFile(file, path);
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position != 0)
        dbfGetStringData(position, &source.vertices, 0, 0, file);
    // Has to be asked while the file is still open.
    source.ring = dbfIsStringClosed(file) != 0;
    coreFileClose(file);
    dbfStringsClose();
    return source.vertices.Count() > 0;
}

// The copy stands on its own: no parent vertex, no offset records. dy
// moves it along the horizontal axis (y), dx along the vertical one (x), as
// the dialog's axis letters label them.
void MakeMaster(UI_LIST& vertices, double dy, double dx) {
    for (UI_ELEMENT* e = vertices.First(); e != nullptr; e = e->Next()) {
        auto* v = static_cast<CVertexEle*>(e);
        v->m_vertexRef = kNoVertexRef;
        v->m_offset = 0;
        v->m_heightChange = 0;
        v->m_grade = 0;
        v->m_grade2 = 0;
        v->m_angle = 0;
        v->m_y += dy;
        v->m_x += dx;
    }
}

// The header comes first, since its position is needed to store the vertices. The result covers
// header and vertices; the ring state is set afterwards and does not affect it.
bool WriteCopy(const char* name, const char* path, FILE* file, UI_LIST& vertices, bool ring) {
    dbfResetStringFile(file, path);
    STR_HEADER header{};
    dbfInitHeader(header);
    std::snprintf(header.name, sizeof header.name, "%s", name);
    header.selected = 1;
    const std::uint32_t position = dbfAddStringHeader(&header, file, path);
    const bool written = position != 0 && dbfAddStringData(position, &vertices, 0, file) != 0;
    if (ring)
        dbfSetStringClosed(file, true);
    return written;
}

// A copy that could not be stored leaves the project as it found it: the
// family it listed for the copy unlisted again, the selection given back.
void ForgetCopy(const char* name, bool wasListed, const char* selected) {
    // A name listed before the copy began gives slot 0 here, so its entry and section are kept.
    // Otherwise slot 4, for example, removes the key "StrName4".
    const int slot = wasListed ? 0 : dbfTerrainStringSlot(name);
    if (slot != 0) {
        char key[16];
        std::snprintf(key, sizeof key, "StrName%d", slot);
        coreDeleteJobItem("TerrainStrings", key);
        coreDeleteJobSection((std::string("StrLines_") + name).c_str());
    }
    coreSetJobDefault("TerrainStrings", "Selected", selected);
}

}  // namespace

std::string stringsCopyName(const char* name) {
    return ("CP_" + std::string(name)).substr(0, kStringNameSize - 1);
}

int stringsCopyString() {
    terrainInitPointCommand();
    char name[kStringNameSize] = {};
    char path[PATH_MAX] = {};
    int index = 0;
    if (dbfGetWorkString(kPickPrompt, name, path, index, 1) == 0)
        return 0;
    SourceString source;
    if (!ReadSource(name, path, source))
        return 0;
    StringSettings& s = terrainFamilies().strings;
    std::snprintf(s.name, sizeof s.name, "%s", name);
    std::snprintf(s.childName, sizeof s.childName, "%s", stringsCopyName(name).c_str());
    if (terrainStringCopyDialog() == 0)
        return 0;
    // Taken after the dialog closes, because the proposed name may have been edited there.
    char copyName[kStringNameSize] = {};
    std::snprintf(copyName, sizeof copyName, "%s", s.childName);
    char copyPath[PATH_MAX] = {};
    // Must be asked before dbfTerrainStringsFile, which can list the name; asked later, an old
    // entry could not be told from a new one.
    const bool wasListed = dbfTerrainStringSlot(copyName) != 0;
    char selected[PATH_MAX] = {};
    // Remembered before stringsSetSelected replaces it, for ForgetCopy to restore.
    coreGetJobDefault("TerrainStrings", "Selected", "", selected, sizeof selected);
    if (dbfTerrainStringsFile(copyName, copyPath) == 0)
        return 0;
    FILE* file = coreFileOpen(copyPath, "r+b");
    if (file == nullptr)
        return 0;
    stringsSetSelected(copyPath);
    MakeMaster(source.vertices, s.copyConstants[0], s.copyConstants[1]);
    const bool written = WriteCopy(copyName, copyPath, file, source.vertices, source.ring);
    // The file and listing are removed only if the write failed and the string could be deleted
    // from the file. Clearing the pointer prevents a second close below.
    if (!written && dbfDeleteString(copyName, file, copyPath) != 0 && coreFileExist(copyPath)) {
        coreFileClose(file);
        file = nullptr;
        coreFileDelete(copyPath);
        ForgetCopy(copyName, wasListed, selected);
    }
    if (file != nullptr)
        coreFileClose(file);
    dbfStringsClose();
    return written ? 1 : 0;
}
