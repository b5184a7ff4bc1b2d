// GISEXPORTTOCAD: the theme draws what the window shows of it into the
// drawing on the chosen layer, as the map display draws it, and the drawing
// is stored at once so the objects outlive the project.

#include "map/exchange/cad_export.h"

#include <cctype>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "platform/ui/message_box.h"

namespace {

// The layer's name as the user confirms it on the prompt bar, upper case;
// false on Escape.
bool AskLayerName(CCadWindow& cad, const std::string& theme, std::string& name) {
    char text[1000] = {};
    // The prompt bar holds 999 characters.
    std::strncpy(text, ("GIS_" + theme).c_str(), sizeof text - 1);
    if (cad.gsGetTextFromPromptBar("Enter CAD layer name for theme", text, 0) != 0)
        return false;
    name = text;
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return true;
}

// The layer of that name, added when the drawing has none; -1 when it can
// be neither found nor added.
int LayerNamed(CCadWindow& cad, const std::string& name) {
    const int found = cad.gsGetLayerIndexFromName(name.c_str());
    return found >= 0 ? found : cad.gsAddLayer(name.c_str());
}

void DrawAndStore(CCadWindow& cad, const std::string& themeName, int layer) {
    CTheme* theme = mapGetDatabase()->GetThemeByName(themeName.c_str());
    if (theme == nullptr) {
        mapError("Unable to get theme from database");
        return;
    }
    theme->Draw(layer, 0, nullptr);
    cad.gsExecuteMacro("#STORE");
}

}  // namespace

void mapExportToCAD() {
    CCadWindow* cad = mapState().cad;
    if (mapStartCommand() == 0 || cad == nullptr)
        return;
    if (MessageBox(mapMessageOwner(), "Only data currently visible will be exported", "Confirm Export",
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    mapCloseAllModalDialogs();
    std::string theme;
    if (mapSelectTheme("Select theme to export to CAD", "", 0, 0, theme, true, false) == 0)
        return;
    std::string name;
    if (!AskLayerName(*cad, theme, name))
        return;
    const int layer = LayerNamed(*cad, name);
    if (layer < 0) {
        mapError("Error creating CAD layer");
        return;
    }
    cad->gsSetPrompt(("Export theme " + theme + " to CAD...").c_str());
    DrawAndStore(*cad, theme, layer);
    cad->gsSetPrompt("");
    cad->gsRefresh();
}
