// A menu file as the main frame loads it: its menus, accelerators and tablet
// buttons, then its toolbars. Whatever the file holds, every command item and
// recent entry keeps an identifier below the toolbars' range, every
// accelerator names a command item, and every toolbar button's identifier
// lies in the toolbars' range.
#include <cstdlib>
#include <string>

#include "cad/base/all_paths.h"
#include "fuzz_support.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/toolbar.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_list.h"

namespace {

constexpr UINT kFirstToolbarButton = 0x9000;
constexpr UINT kToolbarEnd = 0xB000;

CMDIFrameWnd& Frame() {
    static CMDIFrameWnd* frame = [] {
        AllPaths paths(tvfuzz::Folder().string() + "/", tvfuzz::PathOf("Users"));
        paths.userFolder = tvfuzz::Folder().string();
        cadSetAllPaths(paths);
        auto* made = new CMDIFrameWnd;
        if (!made->CreateEx(0, nullptr, "Menus", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0))
            std::abort();
        made->EnableDocking(CBRS_ALIGN_ANY);
        return made;
    }();
    return *frame;
}

void CheckMenus(const MenuFile& menu) {
    if (menu.items.size() + kFirstMenuCommand > kFirstToolbarButton)
        std::abort();
    if (menu.firstRecentId != 0 && menu.firstRecentId + menu.recentEntries > kFirstToolbarButton)
        std::abort();
    for (const AccellKeysItem& key : menu.accelerators) {
        if (menu.ItemOf(key.commandId) == nullptr)
            std::abort();
    }
}

void CheckToolbars(const CPmToolBarList& toolbars) {
    for (int i = 0; i < toolbars.GetSize(); ++i) {
        CToolBarCtrl& buttons = toolbars.GetAt(i)->GetToolBarCtrl();
        for (int b = 0; b < buttons.GetButtonCount(); ++b) {
            TBBUTTON button{};
            buttons.GetButton(b, &button);
            if ((button.fsStyle & TBSTYLE_SEP) == 0 &&
                (static_cast<UINT>(button.idCommand) < kFirstToolbarButton ||
                 static_cast<UINT>(button.idCommand) >= kToolbarEnd))
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMDIFrameWnd& frame = Frame();
    tvfuzz::WriteInput("FUZZ.MEN", data, size);
    tMenuFiles menus;
    char path[300] = "FUZZ.MEN";
    if (menus.LoadMenuFile(frame, path) != 0)
        std::abort();  // the file is there
    CheckMenus(*menus.Current());
    CPmToolBarList toolbars;
    char toolbarPath[300] = "FUZZ.MEN";
    if (toolbars.LoadToolbarFile(frame, toolbarPath) != 0)
        std::abort();
    CheckToolbars(toolbars);
    toolbars.DeleteAll();
    menus.FreeAll();
    return 0;
}
