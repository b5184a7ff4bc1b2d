#pragma once
// A loaded menu file: the menu bar of its MAINMENU sections, its command
// items (identifier 0x8000 + index, menu items and accelerators alike), its
// accelerators and the recent-file entries of its File menu. It owns its
// items and its menu.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/popup_menu.h"

class tMenuLines;

inline constexpr UINT kFirstMenuCommand = 0x8000;
// Menu items, accelerators and recent entries share 4096 identifiers; the
// toolbars' begin at 0x9000.
inline constexpr UINT kLastMenuCommand = 0x8FFF;
inline constexpr int kRecentFiles = 8;

// One command item: the command line handed to the command engine and the
// help line shown while its menu item is highlighted.
struct TopBarMenuItem {
    std::optional<std::string> command;
    std::optional<std::string> prompt;
};

struct AccellKeysItem {
    std::uint16_t key = 0;  // the virtual-key code of the key-down
    std::uint16_t control : 1 = 0;
    std::uint16_t shift : 1 = 0;
    std::uint16_t alt : 1 = 0;
    UINT commandId = 0;
};

class MenuFile {
public:
    MenuFile();
    // Deletes the items and destroys the menu.
    ~MenuFile();
    MenuFile(const MenuFile&) = delete;
    MenuFile& operator=(const MenuFile&) = delete;

    // The four items every loaded file starts with (0x8000 to 0x8003).
    void AddReservedItems();
    // The name without folder and extension, from the file's path.
    void SetName(const char* path);

    // The section readers: each reads the lines of its block, up to its END.
    void ParseMainMenu(tMenuLines& lines);
    void ParseAccelerators(tMenuLines& lines);
    void ParseDigitizer(tMenuLines& lines);
    // The built-in menu for the frame without a CAD window.
    void BuildDefaultMenu();

    // 1 when the key-down message is one of the accelerators and its command
    // was sent to the frame, else 0.
    int TranslateAccelerator(CWnd* frame, MSG* msg);

    // The recent-file entries of the File menu (see menu_recent.cpp).
    void AppendRecentFiles();
    void AddRecentFile(const char* path);
    void RebuildRecentMenu();
    // 1 when the id is one of the recent entries and was handled, else 0.
    int OnRecentFile(UINT id);

    // The command item of an id, null outside the items.
    const TopBarMenuItem* ItemOf(UINT id) const;

    std::string name;
    CMenu menu;
    std::vector<std::unique_ptr<TopBarMenuItem>> items;
    std::string recentPaths[kRecentFiles];
    std::int16_t recentCount = 0;
    std::vector<AccellKeysItem> accelerators;
    UINT firstRecentId = 0;  // 0: the menu has no File menu
    UINT recentEntries = 0;

private:
    // The identifier the next command item gets; false (after a warning, once
    // per file) when it would pass the last menu identifier.
    bool HasRoomForItem(int line);
    // The File popup of the menu bar, null without one.
    CMenu* FileMenu() const;
    // Reads the recent list from the settings of this menu's kind, and writes it back.
    void ReadRecentList();
    void WriteRecentList() const;
    // One entry per recent path ("&1 path"), from the first recent id on.
    void AppendEntries(CMenu& file);
    bool IsCadMenu() const;

    bool m_warnedFull = false;
};
