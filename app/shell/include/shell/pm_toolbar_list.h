#pragma once
// The main frame's toolbars in placement order, and the toolbar operations
// the frame forwards to them: loading the TOOLBAR sections of a menu file,
// placing, saving and restoring positions ([TOOLBARPOSN] of the program
// defaults), the built-in "Color" toolbar, showing one toolbar (also as a
// pop-up at a point), the chooser, and hiding all while no CAD frame is open.
// Button ids come from one process-wide counter in 0x9000-0xAFFE, each
// button's id + 1 standing for its right-click (second) command.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/mfc_types.h"

class CCadWindow;
class CMDIFrameWnd;
class CPmToolBar;
class CPmToolBarButton;
struct tToolbarSection;

// Dock sides as kept with a toolbar and written in its position.
inline constexpr int kDockFloat = 0;
inline constexpr int kDockTop = 1;
inline constexpr int kDockLeft = 2;
inline constexpr int kDockBottom = 3;
inline constexpr int kDockRight = 4;

inline constexpr int kFirstToolbarId = 0x9000;
inline constexpr int kLastToolbarId = 0xAFFE;

class CPmToolBarList {
public:
    CPmToolBarList();
    ~CPmToolBarList();
    CPmToolBarList(const CPmToolBarList&) = delete;
    CPmToolBarList& operator=(const CPmToolBarList&) = delete;

    int GetSize() const { return static_cast<int>(m_toolbars.size()); }
    CPmToolBar* GetAt(int index) const { return m_toolbars[index].get(); }
    // The index of the toolbar with that name (letter case does not count), or -1.
    int FindByName(const std::string& name) const;
    // The next button id: 0x9000, 0x9002 ... 0xAFFE, then "Toolbar ID Space
    // used up" and 0x9000 again. Never reset while the program runs.
    static int NextId();
    // The command of the button with that id, or its second command for id
    // = its id + 1; null when no button has either.
    const std::string* GetCommandWord(int id) const;
    // The prompt of the button with id (or id - 1); null when none.
    const std::string* GetPrompt(int id) const;
    // Enables and checks every button whose command is exactly command.
    void SetButtonState(const std::string& command, bool enabled, bool checked);
    // Deletes every toolbar (each one's buttons first).
    void DeleteAll();
    // Deletes the toolbar at index and removes it from the list.
    void Delete(int index);

    // Reads the TOOLBAR sections of a menu file (path completed in place with
    // the user folder): 0, or -1 when it cannot be opened ("Unable to open
    // menu file '%s'"), the toolbars then staying as they were.
    int LoadToolbarFile(CMDIFrameWnd& frame, char* path);
    // Reads the section named name after its TOOLBAR line and builds its toolbar.
    void ParseToolbar(CMDIFrameWnd& frame, std::FILE* file, const std::string& name, int& lineNumber,
                      const char* fileName);
    // Docks or floats the toolbar at index where its stored position says,
    // else on dockSide, and shows or hides it.
    void PlaceToolbar(CMDIFrameWnd& frame, int index, int dockSide, bool hideOnClick, bool hidden);
    // Orders the toolbars by their stored positions and docks them again in that order.
    void RestoreToolbarPositions(CMDIFrameWnd& frame);
    void SaveToolbarPositions(CMDIFrameWnd& frame);
    void BuildColourToolbar(CMDIFrameWnd& frame);
    // Repaints the "Color" toolbar now (the CAD library's pens changed).
    void RepaintColourToolbar();
    // Shows (1), hides (0) or keeps (-1) the named toolbar; with popupPoint
    // (screen) a floating toolbar is moved so its last button is under it.
    // The previous visibility, or -1 when no toolbar has the name.
    int ShowToolbar(CMDIFrameWnd& frame, CCadWindow* window, const std::string& name, int show,
                    const CPoint* popupPoint);
    // The pop-up list of toolbars, checked when visible; the one chosen is toggled.
    void ChooseToolbar(CMDIFrameWnd& frame);
    // The list text of the chooser: "&name" per toolbar, "!" before visible ones.
    std::string ChooserText() const;
    // 0: notes each toolbar's visibility and hides them and the prompt bar;
    // 5: shows the prompt bar and the toolbars noted visible.
    void ShowHideToolbars(CMDIFrameWnd& frame, int kind);

private:
    // The button whose id is id or id - 1, with its id; null when none.
    CPmToolBarButton* ButtonOfId(int id, int& buttonId) const;
    void BuildToolbar(CMDIFrameWnd& frame, const tToolbarSection& section, const char* fileName);
    // A new hidden toolbar named name at the end of the list.
    CPmToolBar* CreateToolbar(CMDIFrameWnd& frame, const std::string& name, DWORD ctrlStyle, DWORD barStyle);

    std::vector<std::unique_ptr<CPmToolBar>> m_toolbars;
};
