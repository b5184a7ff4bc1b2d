/*
 * Loads menus and decides which one the frame shows. A load builds a whole MenuFile first,
 * installs it in the frame, and only then gives it to m_loaded or m_default, which frees the one
 * held before. m_current points at the installed menu without owning it. SelectMenu switches
 * between the two that are kept.
 */
#include "shell/menu_files.h"

#include <strings.h>

#include <cstdio>
#include <new>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "menu_lines.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "shell/menu_file.h"
#include "shell/menu_tokens.h"
#include "shell/shell_helpers.h"

namespace {

constexpr const char* kOutOfMemory = "Out of memory on menu load";

// Hands the file to the reader of each MAINMENU, ACCELERATORS and DIGITIZER
// section; other lines (TOOLBAR sections among them) are skipped.
void ReadSections(MenuFile& menuFile, tMenuLines& lines) {
    // The section readers draw from the same lines object, so this loop goes on behind the last
    // line they consumed.
    while (const char* line = lines.Next()) {
        char word[64];
        MenuNextToken(line, word, sizeof word, nullptr);
        if (strcasecmp(word, "MAINMENU") == 0)
            menuFile.ParseMainMenu(lines);
        else if (strcasecmp(word, "ACCELERATORS") == 0)
            menuFile.ParseAccelerators(lines);
        else if (strcasecmp(word, "DIGITIZER") == 0)
            menuFile.ParseDigitizer(lines);
    }
}

}  // namespace

tMenuFiles::tMenuFiles() = default;

tMenuFiles::~tMenuFiles() = default;

// Does not take ownership: the caller must keep menuFile alive for as long as the frame shows it.
void tMenuFiles::Install(CMDIFrameWnd& frame, MenuFile* menuFile) {
    m_current = menuFile;
    frame.MDISetMenu(&menuFile->menu, nullptr);
    frame.DrawMenuBar();
}

int tMenuFiles::LoadMenuFile(CMDIFrameWnd& frame, char* path) {
    std::unique_ptr<MenuFile> menuFile(new (std::nothrow) MenuFile);
    if (!menuFile) {
        LowMemoryMessage(kOutOfMemory);
        return -1;
    }
    // The name comes from the path as given; ResolveMenuPath then overwrites the caller's buffer,
    // which must have room for MAX_PATH characters.
    menuFile->SetName(path);
    menuFile->AddReservedItems();
    ResolveMenuPath(path, GetAllPaths()->userFolder.c_str());
    std::FILE* file = std::fopen(winLocalPath(path).c_str(), "r");
    if (file == nullptr) {
        WarningMessage("Unable to open menu file '%s'", path);
        // Nothing has been installed yet, so after a failed load the previous menu stays in place.
        return -1;
    }
    tMenuLines lines(file, path);
    ReadSections(*menuFile, lines);
    std::fclose(file);
    // The new menu is shown before the old one (perhaps shown now) goes.
    Install(frame, menuFile.get());
    menuFile->AppendRecentFiles();
    frame.DrawMenuBar();
    m_loaded = std::move(menuFile);
    return 0;
}

void tMenuFiles::SelectMenu(CMDIFrameWnd& frame, bool useLoaded) {
    // With a view open but no menu file loaded, the menu shown now is left as it is.
    if (useLoaded && cadGetCurrentView() != nullptr) {
        if (m_loaded)
            Install(frame, m_loaded.get());
        return;
    }
    if (m_default)
        Install(frame, m_default.get());
    else
        LoadDefaultMenu(frame);
}

int tMenuFiles::LoadDefaultMenu(CMDIFrameWnd& frame) {
    std::unique_ptr<MenuFile> menuFile(new (std::nothrow) MenuFile);
    if (!menuFile) {
        LowMemoryMessage(kOutOfMemory);
        return -1;
    }
    menuFile->BuildDefaultMenu();
    Install(frame, menuFile.get());
    m_default = std::move(menuFile);
    // Reached through m_default, since menuFile is null after the move.
    m_default->AppendRecentFiles();
    frame.DrawMenuBar();
    return 0;
}

void tMenuFiles::FreeAll() {
    // Cleared first, so that it never points at a menu already freed.
    m_current = nullptr;
    m_loaded.reset();
    m_default.reset();
}
