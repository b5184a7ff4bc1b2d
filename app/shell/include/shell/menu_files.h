#pragma once
// The main frame's three menu files: the current one (whose items, prompts
// and accelerators are used), the one loaded last from a file and the
// built-in default; the current one is one of the other two. The frame holds
// one of these and forwards its menu operations to it.

#include <memory>

class CMDIFrameWnd;
class MenuFile;

class tMenuFiles {
public:
    tMenuFiles();
    ~tMenuFiles();
    tMenuFiles(const tMenuFiles&) = delete;
    tMenuFiles& operator=(const tMenuFiles&) = delete;

    // Reads the menu file (the path completed in place against the user
    // folder) and installs its menu; the previously loaded file goes. 0, or
    // -1 after a message when it cannot be opened (the menus then stay).
    int LoadMenuFile(CMDIFrameWnd& frame, char* path);
    // The loaded menu when a CAD window is current and useLoaded is set (and
    // one was loaded), else the default menu, built when missing.
    void SelectMenu(CMDIFrameWnd& frame, bool useLoaded);
    // Builds and installs the default menu with its recent projects; 0.
    int LoadDefaultMenu(CMDIFrameWnd& frame);
    // Frees all three (when the frame closes).
    void FreeAll();

    MenuFile* Current() const { return m_current; }
    MenuFile* Loaded() const { return m_loaded.get(); }
    MenuFile* Default() const { return m_default.get(); }

private:
    void Install(CMDIFrameWnd& frame, MenuFile* menuFile);

    MenuFile* m_current = nullptr;
    std::unique_ptr<MenuFile> m_loaded;
    std::unique_ptr<MenuFile> m_default;
};
