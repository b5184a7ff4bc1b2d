#include "strings_family_update.h"

#include "cad/window/cad_window.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "platform/ui/message_box.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

// Sets the recalculation flag on the string's parent, or on the string
// itself when it has none or the command asks so.
void MarkForRecalculation(const char* name, FILE* file, const char* path, RecalcFrom from) {
    STR_HEADER header{};
    std::uint32_t position = 0;
    if (from == RecalcFrom::Parent)
        position = dbfGetParentHeader(name, &header, file);
    if (position == 0)
        position = dbfGetStringHeader(name, &header, file);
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

bool stringsUpdateString(const char* path, const char* name, UnopenedFamily unopened, const tStringChange& change,
                         RecalcFrom from) {
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr) {
        if (unopened == UnopenedFamily::Say)
            MessageBox(terrainMainWindow(), "No strings file is open.", "File Read Error", MB_OK | MB_ICONWARNING);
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
        // A bank at the end of the chain below follows the change.
        if (header.child1[0] != '\0')
            stringsRefreshBanks(file, name);
        MarkForRecalculation(name, file, path, from);
    }
    Finish(true);
    return changed;
}
