// STRINGSDTM's steps with the user: the string picked, "Convert string to
// DTM", the surface's clearing asked, the refusals in boxes.

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/message_box.h"
#include "string_dialog_runners.h"
#include "strings_family_file.h"
#include "strings_to_dtm.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

int Warn(const char* text, const char* caption) {
    MessageBox(terrainMainWindow(), text, caption, MB_OK | MB_ICONWARNING);
    return 0;
}

}  // namespace

bool stringsClearSurface(std::uint16_t surface) {
    return stringsClearSurfaceIf(surface, [] {
        return MessageBox(terrainMainWindow(),
                          "The destination surface already contains points.\nDo you want to clear the surface?",
                          "Clear surface", MB_YESNO | MB_ICONQUESTION) == IDYES;
    });
}

int stringsToDtm() {
    char name[kStringNameSize] = {};
    char path[MAX_PATH] = {};
    int index = 0;
    if (dbfGetWorkString("Indicate near vertex of string to convert (Escape to cancel)", name, path, index,
                         1) == 0)
        return Warn("No nearby string was found.", "No strings");
    if (terrainConvStrDtmDialog(name) == 0 || coreFileExist(path) == 0)
        return 0;
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return 0;
    const StringSettings& s = terrainFamilies().strings;
    STR_HEADER parent{}, own{};
    // An excluded master without children to go on to leaves nothing to
    // convert: its surface is not offered for clearing either.
    const bool childless =
        dbfGetStringHeader(name, &own, file) == 0 || (own.child1[0] == '\0' && own.child2[0] == '\0');
    if (dbfGetParentHeader(name, &parent, file) == 0 && s.excludeTopLevel != 0 &&
        (s.recurseChildren == 0 || childless)) {
        stringsCloseFamilyFile();
        return Warn("No strings pass the set requirements.", "Nothing to do!");
    }
    stringsClearSurface(s.destinationSurface);
    // The wait cursor while the points are made.
    dbfDispStatus(nullptr, 4);
    const int result = stringsAddToDtm(name, nullptr, file, s.recurseChildren);
    dbfDispStatus(nullptr, 5);
    stringsCloseFamilyFile();
    return result;
}
