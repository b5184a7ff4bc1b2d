#pragma once
// What the project operations share: the design-environment frame's CAD
// window they work on, the wait cursor they show and where their prompts go.

#include <string>

#include "platform/ui/wnd.h"

class CCadWindow;

// The design environment's CAD window, null when there is no such frame.
CCadWindow* ProjectCadWindow();

// The wait cursor for a long project step; Restore shows it again after a
// dialog of the step took it away.
class tWaitCursor {
public:
    tWaitCursor();
    ~tWaitCursor();
    tWaitCursor(const tWaitCursor&) = delete;
    tWaitCursor& operator=(const tWaitCursor&) = delete;
    void Restore();

private:
    HCURSOR m_previous;
};

// Shows a prompt in the CAD window, in the prompt bar when there is none, and
// lets waiting messages through so that it appears before the slow step.
void ShowProjectPrompt(CCadWindow* cad, const char* text);

// The folder of a path with its trailing separator, empty without one.
std::string FolderOf(const std::string& path);

// A file chosen to open or to save, starting in the program default
// [File Paths] folderKey, else in firstFolder when one is given; empty when
// the user cancelled.
std::string ChooseFile(bool open, const char* extension, const char* filter, DWORD flags,
                       const char* folderKey, CWnd* owner, const std::string& firstFolder = {});
// Keeps the folder of a chosen file as [File Paths] key for the next choice.
void RememberFolder(const char* key, const std::string& path);
