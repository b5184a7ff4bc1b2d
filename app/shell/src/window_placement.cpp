/*
 * Saves a window's placement as ten integers under a section and puts it back later. ReadInt and
 * WriteInt choose the store: a null file means the program's defaults, any other a private profile
 * file, so both directions must be given the same section and file. A flag shared by all windows
 * remembers a maximised restore of the "IDEFrame" section.
 */
#include "shell/window_placement.h"

#include <cstring>
#include <string>

#include "core/defaults.h"
#include "platform/ui/wnd.h"
#include "platform/win/profile.h"

namespace {

constexpr const char* kDesignEnvironmentSection = "IDEFrame";
// Set by RestoreWindowPlacement and not cleared here, so it holds for the rest of the run.
bool gRestoredMaximised = false;

int ReadInt(const char* section, const char* key, int defaultValue, const char* file) {
    if (file == nullptr)
        return coreGetDefaultInt(section, key, defaultValue);
    return static_cast<int>(GetPrivateProfileInt(section, key, defaultValue, file));
}

void WriteInt(const char* section, const char* key, int value, const char* file) {
    if (file == nullptr) {
        coreSetDefaultInt(section, key, value);
        return;
    }
    WritePrivateProfileString(section, key, std::to_string(value).c_str(), file);
}

}  // namespace

void SaveWindowPlacement(CWnd* window, const char* section, const char* file) {
    WINDOWPLACEMENT placement;
    window->GetWindowPlacement(&placement);
    WriteInt(section, "Status", static_cast<int>(placement.showCmd), file);
    WriteInt(section, "Flags", static_cast<int>(placement.flags), file);
    WriteInt(section, "MinX", placement.ptMinPosition.x, file);
    WriteInt(section, "MinY", placement.ptMinPosition.y, file);
    WriteInt(section, "MaxX", placement.ptMaxPosition.x, file);
    WriteInt(section, "MaxY", placement.ptMaxPosition.y, file);
    WriteInt(section, "Top", placement.rcNormalPosition.top, file);
    WriteInt(section, "Left", placement.rcNormalPosition.left, file);
    WriteInt(section, "Bottom", placement.rcNormalPosition.bottom, file);
    WriteInt(section, "Right", placement.rcNormalPosition.right, file);
}

void RestoreWindowPlacement(CWnd* window, const char* section, const char* file) {
    WINDOWPLACEMENT placement;
    placement.flags = static_cast<UINT>(ReadInt(section, "Flags", 0, file));
    placement.showCmd = static_cast<UINT>(ReadInt(section, "Status", SW_SHOWNORMAL, file));
    placement.ptMinPosition = {ReadInt(section, "MinX", -1, file), ReadInt(section, "MinY", -1, file)};
    placement.ptMaxPosition = {ReadInt(section, "MaxX", -1, file), ReadInt(section, "MaxY", -1, file)};
    // The rectangle is filled as left, top, right, bottom; with nothing stored the window gets 800
    // by 600 at the origin.
    placement.rcNormalPosition = {ReadInt(section, "Left", 0, file), ReadInt(section, "Top", 0, file),
                                  ReadInt(section, "Right", 800, file),
                                  ReadInt(section, "Bottom", 600, file)};
    // Once the flag is set, windows restored later are maximised too, whatever status they had
    // stored.
    if (placement.showCmd == SW_SHOWMAXIMIZED || gRestoredMaximised) {
        placement.showCmd = SW_SHOWNORMAL;
        // The normal rectangle is applied before maximising, so that the window has its stored
        // size to return to when it is restored down.
        window->SetWindowPlacement(&placement);
        window->ShowWindow(SW_HIDE);
        window->ShowWindow(SW_SHOWMAXIMIZED);
        if (std::strcmp(section, kDesignEnvironmentSection) == 0)
            gRestoredMaximised = true;
        return;
    }
    window->SetWindowPlacement(&placement);
}

bool WasRestoredMaximised() {
    return gRestoredMaximised;
}
