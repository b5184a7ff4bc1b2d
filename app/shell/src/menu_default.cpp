/*
 * Fills a fresh MenuFile with a fixed two-popup menu bar and one TopBarMenuItem per entry, so that
 * ItemOf finds an entry's command by its identifier.
 */
#include "shell/menu_file.h"

// The menu shown while no CAD window is open: only what the frame runs itself.
void MenuFile::BuildDefaultMenu() {
    struct Entry {
        const char* text;
        const char* command;
        const char* prompt;
    };
    struct Popup {
        const char* title;
        std::vector<Entry> entries;
    };
    static const Popup kPopups[] = {
        {"&File",
         {{"&Open...", "Projectopen", "Load a project from disk"},
          {"&New...", "Projectnew", "Start a new project"},
          {"&Exit", "quit", "Quit Terravane"}}},
        {"&Help", {{"&Contents", "help", "Help Index"}, {"&About...", "about", "About Cartmere"}}}};
    menu.DestroyMenu();
    menu.CreateMenu();
    for (const Popup& popup : kPopups) {
        CMenu sub;
        sub.CreatePopupMenu();
        for (const Entry& entry : popup.entries) {
            // The identifier is taken before the item is pushed, so it matches the item's index:
            // in an empty list "&Open..." gets kFirstMenuCommand + 0 and "&Contents" + 3.
            sub.AppendMenu(MF_STRING, kFirstMenuCommand + items.size(), entry.text);
            auto item = std::make_unique<TopBarMenuItem>();
            item->command = entry.command;
            item->prompt = entry.prompt;
            items.push_back(std::move(item));
        }
        // Detach hands the popup to the bar; otherwise sub would destroy it on leaving this round.
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), popup.title);
    }
}
