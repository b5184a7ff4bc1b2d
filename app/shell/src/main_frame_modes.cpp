// The enabling and check marks of the current menu file's items by mode,
// project state and open data.

#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

#include "cad/macro/verb_dispatcher.h"
#include "database/points/site_display.h"
#include "mode_table.h"
#include "platform/ui/popup_menu.h"
#include "shell/command_engine.h"
#include "shell/ide_frame.h"
#include "shell/main_frame.h"
#include "shell/map_display_commands.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/pm_toolbar_list.h"
#include "terrain/terrain_toggles.h"

namespace {

// The words enabled in every mode whatever data are open.
constexpr const char* kAlwaysEnabled[] = {
    "SURVEYMODE",     "TERRAINMODE", "ROADMODE",       "SEWERMODE",      "STORMMODE",     "WATERMODE",
    "MAPMODE",        "CADMODE",     "WINDOWNEW",      "WINDOWARRANGE",  "WINDOWCASCADE", "WINDOWTILEHORZ",
    "WINDOWTILEVERT", "WINDOWCLOSE", "WINDOWCLOSEALL", "WINDOWACTIVATE", "ABOUT",         "QUIT",
    "HELP",           "OUTPUTSHOW",  "LEGENDSHOW",     "CONFIGVERCHECK",
};

// The words each mode keeps enabled without its data: its tables and settings.
constexpr const char* kSewerWords[] = {"SEWEREDITDESIGNPARAMETERS",
                                       "SEWEREDITUNITFLOWPARAMETERS",
                                       "SEWEREDITHARMONPARAMETERS",
                                       "SEWEREDITINFLOWHYDROGRAPH",
                                       "SEWEREDITPUMPS",
                                       "SEWEREDITDEPTHINCREMENT",
                                       "SEWEREDITBEDDINGCLASS",
                                       "PLOT",
                                       "SHEETEDIT"};
constexpr const char* kStormWords[] = {"STORMEDITDESIGNPARAMETERS",
                                       "STORMEDITINFILTRATION",
                                       "STORMEDITINFLOWHYDROGRAPH",
                                       "STORMEDITRESERVOIR",
                                       "STORMEDITPUMPS",
                                       "STORMEDITSTORM",
                                       "STORMEDITDEPTHINCREMENT",
                                       "STORMEDITBEDDINGCLASS",
                                       "PLOT",
                                       "SHEETEDIT"};
constexpr const char* kSurveyWords[] = {"SURVEYCONVUNITS", "SURVEYCONVUSERUNITS", "SURVEYTOOLSFILE",
                                        "SURVEYTOOLSVIEW", "SURVEYCONVDXF"};
constexpr const char* kTerrainWords[] = {"TERRAINREBUILD", "PLOT", "SHEETEDIT"};
constexpr const char* kRoadWords[] = {"ROADTEMPLATEEDITOR", "PLOT", "SHEETEDIT"};
constexpr const char* kWaterWords[] = {"PLOT",
                                       "SHEETEDIT",
                                       "FLUVODEMANDPATTERNS",
                                       "FLUVODATABASEVIEWTABLE",
                                       "FLUVODATABASEEXECSQL",
                                       "FLUVODATABASEPIPES",
                                       "FLUVODATABASEPUMPS"};
// Used for modes 1 and 8 and for any number without a list of its own.
constexpr const char* kOtherWords[] = {"PLOT", "SHEETEDIT"};

// The span refers to the constant arrays above, so it stays valid for as long as the program runs.
std::span<const char* const> ModeAlwaysEnabled(int mode) {
    switch (mode) {
        case 2:
            return kSewerWords;
        case 3:
            return kStormWords;
        case 4:
            return kSurveyWords;
        case 5:
            return kTerrainWords;
        case 6:
            return kRoadWords;
        case 7:
            return kWaterWords;
        default:
            return kOtherWords;
    }
}

// The terrain mode's items whose check mark mirrors the site display or a
// terrain toggle, set again at every rebuild: opening or closing the database
// changes what they read.
struct tToggle {
    // Must be in upper case, because it is compared with what ItemWord returns.
    const char* word;
    // Returns nonzero while the setting is on, which puts the check mark on the item.
    int (*state)();
};
constexpr tToggle kTerrainToggles[] = {
    {"TERRAINVIEWNAMES", dbfIsShowName},        {"TERRAINVIEWHEIGHTS", dbfIsShowHeight},
    {"TERRAINVIEWLINES", dbfIsShowLine},        {"TERRAINVIEWCONTOURS", dbfIsShowContour},
    {"TERRAINVIEWFILTER", dbfIsShowFilter},     {"TERRAINSNAPMODE", terrainIsSnapMode},
    {"TERRAINAUTOINTERP", terrainIsAutoInterp},
};
// The fifteen link-type tables of the sewer and storm modes are kept enabled too.
const char* LinkTypePrefix(int mode) {
    // Null for the other modes, whose menus then skip the link-type step.
    return mode == 2 ? "SEWEREDITLINKTYPE" : mode == 3 ? "STORMEDITLINKTYPE" : nullptr;
}
// The tables are numbered from 1, so the sewer words run from SEWEREDITLINKTYPE1 to
// SEWEREDITLINKTYPE15.
constexpr int kLinkTypes = 15;

// The command word of a menu item, upper-cased; empty for an item without a command.
std::string ItemWord(const TopBarMenuItem& item) {
    std::string word;
    if (item.command)
        for (char c : *item.command) {
            // Stops at the first space, so arguments do not count: "Plot 2" gives "PLOT". The cast
            // is needed because the character functions are undefined for negative char values.
            if (std::isspace(static_cast<unsigned char>(c)))
                break;
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    return word;
}

void SetItem(CMenu& menu, UINT id, bool enable) {
    menu.EnableMenuItem(id, enable ? MF_ENABLED : MF_DISABLED | MF_GRAYED);
}

}  // namespace

// Sets each item whose command begins with the word, so a command that appears twice in the menu
// stays consistent. The word must be in upper case. The check mark is always written, so passing
// false removes an earlier one. Without a menu file or menu nothing happens.
void CMainFrame::SetMenuItemState(const char* word, bool enable, bool check) {
    const MenuFile* menuFile = m_menus->Current();
    CMenu* menu = GetMenu();
    if (menuFile == nullptr || menu == nullptr)
        return;
    for (std::size_t i = 0; i < menuFile->items.size(); ++i) {
        if (ItemWord(*menuFile->items[i]) != word)
            continue;
        // An item's position in the menu file gives its command id, so this numbering must stay
        // the same in UpdateModeMenus.
        const UINT id = kFirstMenuCommand + static_cast<UINT>(i);
        SetItem(*menu, id, enable);
        menu->CheckMenuItem(id, check ? MF_CHECKED : MF_UNCHECKED);
    }
}

// Sets the mode's menu item and its toolbar button together, so the two show the same state. A
// mode without a table entry changes nothing.
void CMainFrame::CheckModeItem(bool enable, bool check) {
    const tModeEntry* entry = ModeEntry(m_mode);
    if (entry == nullptr)
        return;
    SetMenuItemState(entry->commandWord, enable, check);
    m_toolbars->SetButtonState(entry->toolbarWord, enable, check);
}

// Works from the general to the particular: first each item by its verb and the open data, then
// the project words, the always enabled words, and those of the mode. Later steps overwrite
// earlier ones, so their order decides the final state.
void CMainFrame::UpdateModeMenus() {
    const MenuFile* menuFile = m_menus->Current();
    CMenu* menu = GetMenu();
    if (menuFile == nullptr || menuFile->items.empty() || menu == nullptr)
        return;
    const tModeEntry* entry = ModeEntry(m_mode);
    const bool designEnvironment = entry == nullptr || m_mode == kModeOrvanta;
    // The test of designEnvironment comes first because entry may be null, and then its data must
    // not be read.
    const bool dataOpen = !designEnvironment && IsComponentOpen(entry->data);
    for (std::size_t i = 0; i < menuFile->items.size(); ++i) {
        const std::string word = ItemWord(*menuFile->items[i]);
        const UINT id = kFirstMenuCommand + static_cast<UINT>(i);
        if (m_engine->FindVerb(word.c_str()) != nullptr) {
            // The engine's own verbs need the mode's data open, except in the design environment,
            // where they are always enabled.
            SetItem(*menu, id, designEnvironment || dataOpen);
        } else if (m_mode == kModeOrvanta) {
            char text[tEngine::kMaxLine + 1];
            // The word is copied into a fixed buffer and cut at kMaxLine characters.
            std::snprintf(text, sizeof text, "%s", word.c_str());
            SetItem(*menu, id, !word.empty() && cadGetFunctionStatus(text));
        }
    }

    SetMenuItemState("PROJECTNEW", !IsBusy(), false);
    SetMenuItemState("PROJECTOPEN", !IsBusy(), false);
    // An archive is made only of a project that is not open.
    const bool projectWork = !m_projectPath.empty() && !IsBusy();
    for (const char* word : {"PROJECTEDIT", "PROJECTSAVE", "PROJECTSAVEAS", "PROJECTCLOSE"})
        SetMenuItemState(word, projectWork, false);
    SetMenuItemState("PROJECTARCHIVE", !projectWork, false);

    // Has to follow the loop over the verbs, which may have greyed some of these words for want of
    // open data.
    for (const char* word : kAlwaysEnabled)
        SetMenuItemState(word, true, false);
    // Also after the loop: PLOT, for instance, stays enabled in sewer mode with no sewer data
    // open.
    for (const char* word : ModeAlwaysEnabled(m_mode))
        SetMenuItemState(word, true, false);
    if (const char* prefix = LinkTypePrefix(m_mode))
        for (int n = 1; n <= kLinkTypes; ++n)
            SetMenuItemState((prefix + std::to_string(n)).c_str(), true, false);
    if (m_mode == kModeTerrain) {
        const bool terrainOpen = IsComponentOpen(tComponent::kTerrain);
        // The toggles are enabled only with terrain data open, but their check marks are read from
        // the current state either way.
        for (const tToggle& toggle : kTerrainToggles)
            SetMenuItemState(toggle.word, terrainOpen, toggle.state() != 0);
    }
    if (m_mode == kModeMap)
        CheckMapDisplayItems(*this);

    // A null second argument leaves the Window popup as it is. The menu bar is then redrawn, since
    // Windows does not repaint it by itself after a change.
    MDISetMenu(menu, nullptr);
    DrawMenuBar();
    // The design environment's buttons follow the same data.
    if (CIDEFrame* ide = CIDEFrame::Current())
        ide->UpdateToolbarButtons();
}
