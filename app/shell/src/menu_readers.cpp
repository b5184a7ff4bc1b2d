// The readers of the MAINMENU, ACCELERATORS and DIGITIZER sections.

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "cad/input/digitiser_commands.h"
#include "menu_lines.h"
#include "shell/menu_file.h"
#include "shell/menu_tokens.h"
#include "shell/shell_helpers.h"

namespace {

constexpr std::size_t kMaxPopupDepth = 6;

// Keywords match in any letter case.
bool Is(const char* word, const char* keyword) {
    return strcasecmp(word, keyword) == 0;
}

// An open popup of the MAINMENU reader; one nested too deep is kept as a
// place holder whose items are left out.
struct OpenPopup {
    std::string title;
    std::unique_ptr<CMenu> menu;
};

}  // namespace

// Two things are tracked together: levels counts BEGIN against END, and popups holds the popups
// not yet closed. For MAINMENU, BEGIN, POPUP, BEGIN, END, END the levels run 1, 2, 1, 0: the first
// END closes the popup, the second finds none open and ends the section.
void MenuFile::ParseMainMenu(tMenuLines& lines) {
    menu.DestroyMenu();
    menu.CreateMenu();
    int levels = 0;
    std::vector<OpenPopup> popups;
    // Null while the innermost popup is a place holder; the bar itself when no popup is open.
    auto innermost = [&]() -> CMenu* { return popups.empty() ? &menu : popups.back().menu.get(); };
    while (const char* line = lines.Next()) {
        char word[64];
        const char* rest = MenuNextToken(line, word, sizeof word, nullptr);
        if (word[0] == '\0')
            continue;
        if (Is(word, "BEGIN")) {
            ++levels;
        } else if (Is(word, "POPUP")) {
            char title[64];
            MenuNextToken(rest, title, sizeof title, nullptr);
            OpenPopup popup{title, nullptr};
            // Only the outermost popup that is left out gets a warning; those nested inside it are
            // dropped silently.
            const bool placeHolder = !popups.empty() && popups.back().menu == nullptr;
            if (popups.size() >= kMaxPopupDepth && !placeHolder)
                WarningMessage(
                    "Popup '%s' on line %d of menu file '%s' nests deeper than %d levels and is "
                    "left out",
                    title, lines.Number(), lines.FileName(), static_cast<int>(kMaxPopupDepth));
            if (popups.size() < kMaxPopupDepth) {
                popup.menu = std::make_unique<CMenu>();
                popup.menu->CreatePopupMenu();
            }
            // A place holder is pushed as well, so that its END closes it and not the popup around
            // it.
            popups.push_back(std::move(popup));
        } else if (Is(word, "MENUITEM")) {
            char text[64];
            rest = MenuNextToken(rest, text, sizeof text, nullptr);
            // The file writes a tab as a backslash and a "t". For "Open\tCtrl+O" the tab replaces
            // the backslash at index 4, and the 7 bytes from index 6, terminator included, move
            // down by one over the "t".
            if (char* tab = std::strstr(text, "\\t")) {
                *tab = '\t';
                std::memmove(tab + 1, tab + 2, std::strlen(tab + 2) + 1);
            }
            CMenu* into = innermost();
            if (into == nullptr)
                continue;  // inside a popup left out
            if (Is(text, "SEPARATOR")) {
                into->AppendMenu(MF_SEPARATOR);
                continue;
            }
            auto item = std::make_unique<TopBarMenuItem>();
            const char* after = MenuBraceField(rest, item->command, lines.FileName(), lines.Number());
            // The holder is tested, not the returned pointer, which is also null when a good
            // command lacks its closing brace.
            if (!item->command) {
                WarningMessage("Bad menu item on line %d of menu file '%s'", lines.Number(),
                               lines.FileName());
                continue;
            }
            if (!HasRoomForItem(lines.Number()))
                continue;
            // The prompt is optional: when after is null or has no brace, it stays unset and the
            // item is still added.
            MenuBraceField(after, item->prompt, lines.FileName(), lines.Number());
            // The entry takes items.size() as its offset before the push below; swapping the two
            // would shift each identifier by one.
            into->AppendMenu(MF_STRING, kFirstMenuCommand + items.size(), text);
            items.push_back(std::move(item));
        } else if (Is(word, "END")) {
            if (!popups.empty()) {
                OpenPopup closed = std::move(popups.back());
                popups.pop_back();
                // Asked only after the pop, so that it yields the surrounding popup or the bar and
                // not the popup being closed.
                CMenu* parent = innermost();
                if (closed.menu != nullptr && parent != nullptr &&
                    parent->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(closed.menu->GetSafeHmenu()),
                                       closed.title.c_str()))
                    closed.menu->Detach();  // the parent owns it now
            }
            // An END without a BEGIN takes levels to -1, which also ends the section and then
            // gives the warning below.
            if (--levels <= 0)
                break;
        }
    }
    if (levels != 0 || !popups.empty())
        WarningMessage("menu file %s has unbalanced BEGIN and ENDS", lines.FileName());
}

// Each line gives a key, a command in braces and optional modifiers. The key has four forms: "^C"
// is 67 with control, "A" is 65, a bare number is the key code itself, and the rest are VK_ names.
// Quotes matter: "5" is the character code 53, a bare 5 is key code 5.
void MenuFile::ParseAccelerators(tMenuLines& lines) {
    int levels = 0;
    while (const char* line = lines.Next()) {
        char key[32];
        bool quoted = false;
        const char* rest = MenuNextToken(line, key, sizeof key, &quoted);
        if (key[0] == '\0')
            continue;
        // A quoted BEGIN or END is a key, not a keyword.
        if (!quoted && Is(key, "BEGIN")) {
            ++levels;
            continue;
        }
        if (!quoted && Is(key, "END")) {
            --levels;
            // The first END closes the section whatever the level, as accelerators do not nest.
            break;
        }
        AccellKeysItem accelerator;
        if (quoted && key[0] == '^' && key[1] != '\0' && key[2] == '\0') {
            accelerator.key = static_cast<unsigned char>(key[1]);
            accelerator.control = 1;
        } else if (quoted) {
            accelerator.key = static_cast<unsigned char>(key[0]);
        } else if (std::isdigit(static_cast<unsigned char>(key[0]))) {
            accelerator.key = static_cast<std::uint16_t>(std::atoi(key));
        } else if (const int code = LookupVirtualKey(key); code != 0) {
            accelerator.key = static_cast<std::uint16_t>(code);
        } else {
            WarningMessage("Unrecognized accelerator constant '%s' on line %d", key, lines.Number());
            continue;
        }
        auto item = std::make_unique<TopBarMenuItem>();
        const char* after = MenuBraceField(rest, item->command, lines.FileName(), lines.Number());
        if (!item->command) {
            WarningMessage("Bad menu item on line %d of menu file '%s'", lines.Number(), lines.FileName());
            continue;
        }
        if (!HasRoomForItem(lines.Number()))
            continue;
        // A "^" key already has control set; the modifiers only add to it. A null after means no
        // modifiers.
        ParseAcceleratorModifiers(accelerator, after, lines.FileName(), lines.Number());
        accelerator.commandId = kFirstMenuCommand + static_cast<UINT>(items.size());
        // TranslateAccelerator takes the first match, so of two lines with the same key and
        // modifiers the earlier one wins.
        accelerators.push_back(accelerator);
        items.push_back(std::move(item));
    }
    if (levels != 0)
        WarningMessage("menu file %s has unbalanced BEGIN and ENDS in ACCELLTABLE", lines.FileName());
}

void MenuFile::ParseDigitizer(tMenuLines& lines) {
    // A section replaces all earlier button commands; a menu file without one leaves them
    // untouched.
    cadClearDigitiserCommands();
    int levels = 0;
    int button = 0;
    while (const char* line = lines.Next()) {
        char word[64];
        const char* rest = MenuNextToken(line, word, sizeof word, nullptr);
        if (word[0] == '\0')
            continue;
        if (Is(word, "BEGIN")) {
            ++levels;
        } else if (Is(word, "END")) {
            --levels;
            break;
        } else if (Is(word, "BUTTON")) {
            // The number written after BUTTON is not used: the lines count the buttons.
            char number[64];
            rest = MenuNextToken(rest, number, sizeof number, nullptr);
            std::optional<std::string> command;
            MenuBraceField(rest, command, lines.FileName(), lines.Number());
            if (command)
                cadAddDigitiserCommand(button, command->c_str());
            else
                WarningMessage("Bad menu item on line %d of menu file '%s'", lines.Number(),
                               lines.FileName());
            // Counted for a bad line too, so the buttons after it keep their places: the third
            // BUTTON line is always button 2.
            ++button;
        }
    }
    if (levels != 0)
        WarningMessage("menu file %s has unbalanced BEGIN and ENDS in ACCELLTABLE", lines.FileName());
}
