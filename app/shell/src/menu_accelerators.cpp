// Accelerator translation: a key-down in the main frame, while a CAD window
// is current, becomes the command of the first accelerator it matches.

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "shell/command_origin.h"
#include "shell/menu_file.h"
#include "shell/shell_host.h"

namespace {

// The window at the top of the message window's chain of child windows.
CWnd* TopLevelOf(CWnd* wnd) {
    while (wnd != nullptr && (wnd->GetStyle() & WS_CHILD) && wnd->GetParent() != nullptr)
        wnd = wnd->GetParent();
    return wnd;
}

// Text typed into the prompt bar stays text.
bool IsInPromptBar(CWnd* wnd) {
    CWnd* promptBar = shellHost() != nullptr ? shellHost()->PromptBar() : nullptr;
    if (promptBar == nullptr)
        return false;
    for (CWnd* parent = wnd != nullptr ? wnd->GetParent() : nullptr; parent != nullptr;
         parent = parent->GetParent())
        if (parent == promptBar)
            return true;
    return false;
}

bool IsDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Keys of the drawing window that hold in every menu file that does not
// bind them: the space bar ends a waiting point input without a point (with
// none waiting it repeats the last command), Enter gives the cursor's point.
// Both run inside the waiting command, as '#' lines do.
const char* BuiltInLine(WPARAM key) {
    switch (key) {
        case VK_SPACE:
            return "#ABORT_REPEAT";
        case VK_RETURN:
            return "#ENTERPT";
        default:
            return nullptr;
    }
}

}  // namespace

int MenuFile::TranslateAccelerator(CWnd* frame, MSG* msg) {
    if (frame == nullptr || msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return 0;
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    const CCadWindow* cadWindow = cadGetCurrentView();
    if (TopLevelOf(target) != frame || cadWindow == nullptr || cadWindow->GetSafeHwnd() == nullptr ||
        IsInPromptBar(target))
        return 0;
    const bool control = IsDown(VK_CONTROL);
    const bool shift = IsDown(VK_SHIFT);
    const bool alt = IsDown(VK_MENU);
    for (const AccellKeysItem& accelerator : accelerators) {
        if (accelerator.key != msg->wParam || (accelerator.control != 0) != control ||
            (accelerator.shift != 0) != shift || (accelerator.alt != 0) != alt)
            continue;
        CommandOrigin = kOriginAccelerator;
        frame->SendMessage(WM_COMMAND, accelerator.commandId, 0);
        return 1;
    }
    // Only in the drawing window itself: elsewhere these keys belong to the
    // control that has the keyboard.
    const char* line = BuiltInLine(msg->wParam);
    CCadWindow* view = cadGetCurrentView();
    if (line == nullptr || target != view || control || shift || alt)
        return 0;
    view->Engine().ExecuteCommandLine(line);
    return 1;
}
