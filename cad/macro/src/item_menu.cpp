#include "cad/macro/item_menu.h"

#include <chrono>

#include "cad/base/cad_library.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

// The menu opens with the mouse half a menu bar below its top.
constexpr int kMenuBarHeight = 20;
// The end mark posted behind the menu's own command.
constexpr UINT kEndMark = 1001;
constexpr auto kCommandWait = std::chrono::milliseconds(1000);

// The window the item menus' commands go to.
class CCadPopup : public CWnd {
public:
    int picked = -1;
    bool ended = false;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) {
            if (LOWORD(wParam) == kEndMark)
                ended = true;
            else
                picked = LOWORD(wParam);
            return picked;
        }
        if (message == WM_RBUTTONDOWN)
            return 0;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

CCadPopup& PopupWindow() {
    static CCadPopup* window = [] {
        auto* made = new CCadPopup;
        made->Create("Cadpopup", "", WS_POPUP, RECT{0, 0, 0, 0}, cadLibrary().frame, 0);
        return made;
    }();
    return *window;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<tMenuItem> cadMenuItems(const char* items) {
    std::vector<tMenuItem> menu;
    if (items == nullptr)
        return menu;
    const std::string all = items;
    int number = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = all.find(',', at);
        std::string text =
            Trimmed(all.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        tMenuItem item;
        if (text.find('#') == std::string::npos) {
            item.checked = text.find('!') != std::string::npos;
            std::erase(text, '!');
            item.text = Trimmed(text);
            item.number = ++number;
        }
        menu.push_back(item);
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    return menu;
}

int cadTrackItemMenu(const char* items) {
    CCadPopup& window = PopupWindow();
    window.picked = -1;
    window.ended = false;
    CMenu menu;
    menu.CreatePopupMenu();
    for (const tMenuItem& item : cadMenuItems(items)) {
        if (item.number == 0)
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING | (item.checked ? MF_CHECKED : 0), item.number, item.text.c_str());
    }
    POINT mouse{};
    GetCursorPos(&mouse);
    menu.TrackPopupMenu(TPM_CENTERALIGN, mouse.x, mouse.y - kMenuBarHeight / 2, &window);
    window.PostMessage(WM_COMMAND, kEndMark, 0);
    const auto deadline = std::chrono::steady_clock::now() + kCommandWait;
    while (!window.ended && std::chrono::steady_clock::now() < deadline && PeekAndPump()) {
    }
    menu.DestroyMenu();
    return window.ended ? window.picked : -1;
}
