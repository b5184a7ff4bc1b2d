#pragma once
// What the shell's parts (menus, toolbars, command handlers) ask of the main
// frame. The frame registers itself as the host when it is created and
// withdraws when it goes, so the parts never include the frame.

#include <string>

class CCadWindow;
class CLegendBar;
class CMDIFrameWnd;
class COutputBar;
class CWnd;

class tShellHost {
public:
    virtual ~tShellHost() = default;

    // The main frame window, the owner of menus, toolbars and bars.
    virtual CMDIFrameWnd* MainWindow() = 0;
    // Set while a library reports a long operation or a project is opened,
    // closed, saved or archived.
    virtual bool IsBusy() const = 0;
    // The prompt bar, null before the bars exist.
    virtual CWnd* PromptBar() = 0;
    // The current mode, 1 = Orvanta ... 8 = Map.
    virtual int Mode() const = 0;
    // A new CAD child frame whose window reads the drawing (kind 2 with a
    // path) or asks for one (kind 1); null when none could be made.
    virtual CCadWindow* OpenDrawingWindow(int kind, const char* path) = 0;
    // Closes the open project's data (newDrawing: give the CAD window a new
    // empty drawing); false when the CAD window refuses.
    virtual bool CloseProject(int newDrawing) = 0;
    // Closes the open project, makes the path the project path, sets the
    // caption and opens the project; false, with the open project left as it
    // was, when the file is damaged or the CAD window refuses to close.
    virtual bool OpenProjectFile(const char* path) = 0;
    // Chooses the menu shown: the loaded menu file when a CAD window is
    // current and useLoaded is set, else the default menu.
    virtual void SelectMenu(bool useLoaded) = 0;
    // Loads a menu file's menus (path completed in place), then its toolbars.
    virtual int LoadMenuFile(char* path) = 0;
    virtual int LoadToolbarFile(char* path) = 0;
    // Shows the text in the prompt bar's prompt field.
    virtual void ShowPrompt(const char* text) = 0;
    // The bar of the report windows and the legend bar, null before the bars
    // exist (or in a host that has none).
    virtual COutputBar* FindOutputBar() { return nullptr; }
    virtual CLegendBar* FindLegendBar() { return nullptr; }
    // Closes the ordinary CAD frames; the design-environment frame stays.
    virtual void CloseCadFrames() {}
    // Packs a project that is not open into one ZIP archive.
    virtual void ArchiveProject() {}
};

// The registered host, null when no main frame exists.
tShellHost* shellHost();
void shellSetHost(tShellHost* host);

// Shows or hides the host's prompt bar, a bar of its main window.
void shellShowPromptBar(bool show);
// "The command WORD is not available yet" in the host's prompt bar: the
// answer of a command whose function is not part of the program yet.
void shellShowNotAvailable(const std::string& word);
