// The exaggeration and mode of a view, chosen by its settings key, and the
// popup menu and legend that go with the mode.

#include <string>

#include "core/defaults.h"
#include "database/roadwindow/road_wnd.h"
#include "road_popup_menus.h"
#include "road_ratio_key.h"

namespace {

std::string gRatioKey;

enum tViewMode : short {
    kSectionMode = 0,
    kVerticalMode = 1,
    kEdgeMode = 2,
    kPipeMode = 3,
    kOptimiserMode = 4
};

short ModeOfKey(const std::string& key) {
    if (key == "VerRatio")
        return kVerticalMode;
    if (key == "EdgeRatio")
        return kEdgeMode;
    if (key == "OptRatio")
        return kOptimiserMode;
    return kSectionMode;
}

}  // namespace

const std::string& RoadRatioKey() {
    return gRatioKey;
}

void SetRoadRatioKey(const std::string& key) {
    gRatioKey = key;
}

void CRoadWnd::SetRatio(const char* key, int legend) {
    const std::string given = key != nullptr ? key : "";
    // Pipes share the vertical alignment's exaggeration but have a menu of their own.
    const bool pipes = given == "Pipe";
    SetRoadRatioKey(pipes ? "VerRatio" : given);
    const short mode = pipes ? static_cast<short>(kPipeMode) : ModeOfKey(given);
    m_ratio = coreGetDefaultInt("Vazuv", RoadRatioKey().c_str(), 2);
    if (m_menuBuilt != 0 && mode != m_menuKind && m_popupMenu.DestroyMenu())
        m_menuBuilt = 0;
    m_menuKind = mode;
    if (m_menuBuilt == 0 && BuildRoadPopupMenu(m_popupMenu, mode))
        m_menuBuilt = 1;
    if (legend != 0)
        CreateKeyDlg();
}
