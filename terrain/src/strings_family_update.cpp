#include "strings_family_update.h"

#include <cstring>

#include "cad/window/cad_window.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "platform/ui/message_box.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

constexpr char kChainagePrefix[] = "CHG_";

// A master (no parent) or a chainage string: its vertices are absolute
// positions and heights, and its own children derive from it.
bool IsAbsolute(const char* name, FILE* file) {
    if (std::strncmp(name, kChainagePrefix, sizeof kChainagePrefix - 1) == 0)
        return true;
    STR_HEADER parent{};
    return dbfGetParentHeader(name, &parent, file) == 0;
}

// Sets the recalculation flag on the string the change is derived from.
void MarkForRecalculation(const char* name, FILE* file, const char* path) {
    STR_HEADER header{};
    std::uint32_t position = 0;
    if (IsAbsolute(name, file))
        position = dbfGetStringHeader(name, &header, file);
    else
        position = dbfGetParentHeader(name, &header, file);
    if (position == 0)
        return;
    header.master = 1;
    dbfAddStringHeader(&header, file, path);
}

void Finish(bool redraw) {
    stringsCloseFamilyFile();
    dbfStringsClose();
    if (!redraw)
        return;
    if (CCadWindow* cad = terrainState().cad) {
        cad->gsSetViewDirty(true);
        cad->gsRefresh();
    }
}

}  // namespace

bool stringsUpdateString(const char* path, const char* name, UnopenedFamily unopened, const tStringChange& change) {
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr) {
        if (unopened == UnopenedFamily::Say)
            MessageBox(terrainMainWindow(), "No strings file is open.", "File Read Error", MB_OK | MB_ICONERROR);
        Finish(false);
        return false;
    }
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file)) {
        Finish(false);
        return false;
    }
    const bool changed = change(header, vertices);
    if (changed) {
        dbfAddStringData(position, &vertices, 0, file);
        MarkForRecalculation(name, file, path);
        // A bank at the end of the chain follows the change.
        stringsRefreshBanks(file, name);
    }
    Finish(true);
    return changed;
}
