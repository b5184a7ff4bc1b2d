/*
 * Brings the drawing window, the family file and the display switches to a known state before a
 * command works on strings. stringsPrepareCommand does all its steps whether or not a database is
 * open and reports that only at the end; stringsCheckDefined is a separate test that changes
 * nothing but may show a box.
 */
#include "strings_frame.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/site_display.h"
#include "platform/ui/message_box.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

// Must hold at least kStringsSwitch fields, since the padding below indexes it up to that count.
constexpr const char* kDisplayDefaults = "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0";
constexpr std::size_t kStringsSwitch = 18;  // counted from 1

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    // An empty line gives no fields, and an empty last field is dropped: "1,0," gives two.
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// Field 18 of the display switches set, every other field kept as stored:
// the strings a command works on are always shown while it runs.
void ShowTerrainStrings() {
    char line[512] = "";
    coreGetJobDefault("Terrain", "DisplayControl", kDisplayDefaults, line, sizeof line);
    std::vector<std::string> fields = Fields(line);
    const std::vector<std::string> defaults = Fields(kDisplayDefaults);
    // A shorter value reads its missing switches as their defaults.
    for (std::size_t i = fields.size(); i < kStringsSwitch; ++i)
        fields.push_back(defaults[i]);
    // With the switch already on, nothing is written or read again.
    if (std::atoi(fields[kStringsSwitch - 1].c_str()) != 0)
        return;
    fields[kStringsSwitch - 1].assign(1, '1');
    std::string shown;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            shown += ',';
        shown += fields[i];
    }
    coreSetJobDefault("Terrain", "DisplayControl", shown.c_str());
    coreFlushJobDefault();
    // Comes after the write so that the settings read include the new switch.
    dbfGetDisplaySettings();
}

}  // namespace

bool stringsPrepareCommand() {
    // Without a drawing window only these calls are skipped; the file is still closed and the
    // switch still set.
    if (CCadWindow* cad = terrainState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
        cad->gsSetPrompt("");
    }
    stringsCloseFamilyFile();
    ShowTerrainStrings();
    return dbfTerrainIsOpen() != 0;
}

bool stringsCheckDefined() {
    // Slots count from 1 and include the last; the first existing file ends the search.
    for (int slot = 1; slot <= kStringFamilySlots; ++slot) {
        const std::string path = stringsFamilyPath(slot);
        if (!path.empty() && coreFileExist(path.c_str()))
            return true;
    }
    MessageBox(terrainMainWindow(), "There are no strings defined.", "No strings", MB_OK | MB_ICONWARNING);
    return false;
}
