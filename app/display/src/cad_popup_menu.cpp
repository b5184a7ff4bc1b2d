/*
 * Builds a menu from the item text, shows it at the cursor and turns the command message the menu
 * queues for a hidden window into a return value. The choice travels through two file-level
 * variables: CadPopupMenu resets the result, the window procedure stores the picked number, and
 * WaitForEndMark pumps messages until a marker posted behind the pick arrives. As that state is
 * shared, one call must finish before the next starts.
 */
#include "display/cad_popup_menu.h"

#include <chrono>
#include <cstring>

#include "platform/ui/popup_menu.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

// Posted after the menu closes: a pick made in the menu is queued before it.
constexpr UINT kEndMark = 1001;
constexpr auto kWaitForPick = std::chrono::milliseconds(1000);

short g_lastResult = -1;
bool g_endMarkSeen = false;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The window procedure of the hidden owner of the menu.
LRESULT CadPopupWndProc(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const UINT id = LOWORD(wParam);
        if (id == kEndMark) {
            g_endMarkSeen = true;
            return g_lastResult;
        }
        g_lastResult = static_cast<short>(id);
        return 0;
    }
    if (message == WM_RBUTTONDOWN)
        return 0;
    return window.DefWindowProc(message, wParam, lParam);
}

class tCadPopupWnd : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return CadPopupWndProc(*this, message, wParam, lParam);
    }
};

// Made at the first call and kept for the program's life.
tCadPopupWnd& HiddenWindow() {
    static tCadPopupWnd* window = [] {
        auto* made = new tCadPopupWnd;
        LPCSTR className =
            AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadStandardCursor(IDC_ARROW), RGB(0, 0, 0));
        made->CreateEx(0, className, "Cadpopup", WS_POPUP, CRect(0, 0, 0, 0), AfxGetMainWnd(), 0);
        return made;
    }();
    return *window;
}

// Handles posted messages until the end mark came back or the wait is over.
void WaitForEndMark(tCadPopupWnd& window) {
    // A flag left true by the previous menu would end the loop before any message is handled.
    g_endMarkSeen = false;
    // Posting keeps the mark behind a pick already in the queue; sending it would run the window
    // procedure at once, before the pick was stored.
    window.PostMessage(WM_COMMAND, kEndMark, 0);
    const auto until = std::chrono::steady_clock::now() + kWaitForPick;
    while (!g_endMarkSeen && std::chrono::steady_clock::now() < until)
        if (!PeekAndPump())
            return;
}

}  // namespace

int ParseMenuItem(const char* items, int& position, std::string& item, char& hotKey, bool& checked) {
    item.clear();
    hotKey = ' ';
    checked = false;
    if (items == nullptr || items[position] == '\0')
        return 0;
    const char* at = items + position;
    while (IsBlank(*at))
        ++at;
    const char* end = std::strchr(at, ',');
    if (end == nullptr)
        end = at + std::strlen(at);
    for (const char* c = at; c < end; ++c) {
        if (*c == '!') {
            checked = true;
            continue;
        }
        // The first "&" followed by a non-blank character wins; the bound keeps the comma from
        // becoming a hot key.
        if (*c == '&' && c + 1 < end && hotKey == ' ')
            hotKey = c[1];
        item += *c;
    }
    while (!item.empty() && IsBlank(item.back()))
        item.pop_back();
    // Tested last so that it overrides a hot key: "&A#" is a separator.
    if (item.find('#') != std::string::npos)
        hotKey = '#';
    // Without a comma the position rests on the terminator and the next call returns 0. A trailing
    // comma therefore adds no item, while "A,,B" has an empty one in the middle.
    position = static_cast<int>(end - items) + (*end == ',' ? 1 : 0);
    return 1;
}

int CadPopupMenu(const char* items, CCadWindow* /*window*/) {
    g_lastResult = -1;
    CMenu menu;
    menu.CreatePopupMenu();
    tCadPopupWnd& owner = HiddenWindow();

    int position = 0;
    std::string item;
    char hotKey = ' ';
    bool checked = false;
    // Rises for real items only: "!&A,#,&B" numbers A as 1 and B as 2.
    UINT next = 1;
    while (ParseMenuItem(items, position, item, hotKey, checked)) {
        if (hotKey == '#')
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING | (checked ? MF_CHECKED : 0), next++, item.c_str());
    }

    POINT cursor{};
    GetCursorPos(&cursor);
    menu.TrackPopupMenu(TPM_CENTERALIGN, cursor.x, cursor.y - GetSystemMetrics(SM_CYMENU) / 2, &owner);
    WaitForEndMark(owner);
    menu.DestroyMenu();
    return g_lastResult;
}
