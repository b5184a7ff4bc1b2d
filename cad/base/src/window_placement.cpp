/*
 * Stores a window's place as integers in one section of the user's settings and puts it back from
 * there. Both functions fetch the settings through UserSettings and do nothing when it gives null.
 * The Sizing key links them: saving writes 1 together with a full set of values, and restoring
 * reads no other key unless it finds that 1.
 */
#include "cad/base/window_placement.h"

#include "cad/base/all_paths.h"
#include "core/ini_list.h"
#include "platform/ui/wnd.h"

namespace {

// The user's CAD.INI when the paths object exists (placing a window does not make it).
INI_LIST* UserSettings() {
    const AllPaths* paths = cadFindAllPaths();
    return paths ? paths->Settings() : nullptr;
}

}  // namespace

void cadSaveWindowPlacement(CWnd* window, const char* section) {
    INI_LIST* settings = UserSettings();
    if (settings == nullptr || section == nullptr)
        return;
    WINDOWPLACEMENT placement;
    // Both && chains stop early, so a null window is not dereferenced and placement is not looked
    // at unless the call has filled it.
    const bool readable = window != nullptr && window->GetWindowPlacement(&placement);
    const bool normal = readable && placement.showCmd != SW_SHOWMINIMIZED &&
                        placement.showCmd != SW_SHOWMAXIMIZED && !window->IsIconic() && !window->IsZoomed();
    if (!normal) {
        // Position keys from an earlier save stay in the section, but this 0 makes
        // cadRestoreWindowPlacement ignore them.
        settings->SetInt(section, "Sizing", 0);
        return;
    }
    settings->SetInt(section, "Sizing", 1);
    settings->SetInt(section, "Flags", static_cast<int>(placement.flags));
    settings->SetInt(section, "ShowCmd", static_cast<int>(placement.showCmd));
    settings->SetInt(section, "MinX", placement.ptMinPosition.x);
    settings->SetInt(section, "MinY", placement.ptMinPosition.y);
    settings->SetInt(section, "MaxX", placement.ptMaxPosition.x);
    settings->SetInt(section, "MaxY", placement.ptMaxPosition.y);
    // These are the coordinates of GetWindowPlacement, which can differ from screen coordinates by
    // the taskbar's size, so they must go back through SetWindowPlacement and not MoveWindow.
    settings->SetInt(section, "RectL", placement.rcNormalPosition.left);
    settings->SetInt(section, "RectR", placement.rcNormalPosition.right);
    settings->SetInt(section, "RectT", placement.rcNormalPosition.top);
    settings->SetInt(section, "RectB", placement.rcNormalPosition.bottom);
}

void cadRestoreWindowPlacement(CWnd* window, const char* section) {
    INI_LIST* settings = UserSettings();
    if (settings == nullptr || section == nullptr || window == nullptr)
        return;
    if (settings->GetInt(section, "Sizing", 0) != 1)
        return;
    // Minimised and maximised states are not brought back: the window opens
    // where it was last shown normally.
    WINDOWPLACEMENT placement;
    placement.showCmd = static_cast<UINT>(settings->GetInt(section, "ShowCmd", 0));
    // A missing ShowCmd reads as 0, which is SW_HIDE and passes.
    if (placement.showCmd != SW_HIDE && placement.showCmd != SW_SHOWNORMAL)
        return;
    // Without this flag SetWindowPlacement ignores ptMinPosition.
    placement.flags = WPF_SETMINPOSITION;
    placement.ptMinPosition =
        POINT{settings->GetInt(section, "MinX", 0), settings->GetInt(section, "MinY", 0)};
    placement.ptMaxPosition = POINT{0, 0};
    placement.rcNormalPosition =
        RECT{settings->GetInt(section, "RectL", 0), settings->GetInt(section, "RectT", 0),
             settings->GetInt(section, "RectR", 0), settings->GetInt(section, "RectB", 0)};
    window->SetWindowPlacement(&placement);
}
