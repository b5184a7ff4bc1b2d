#pragma once
// The program's single top-level window: a multiple-document frame holding the
// CAD child frames and the docking bars. Every menu item, accelerator and
// toolbar button becomes a command line here for the command engine; the
// libraries report prompts, progress, busy state and window requests to it
// with private messages; closing it ends the program in order.

#include <memory>
#include <string>

#include "platform/ui/mdi_frame_wnd.h"
#include "shell/shell_host.h"

class CCadWindow;
class CLegendBar;
class CMDIChildWnd;
class COutputBar;
class CPellamStatusBar;
class CPmToolBarList;
class CProgressCtrl;
class CPromptBar;
class tEngine;
class tMenuFiles;

// Modes, as the mode switches number them.
inline constexpr int kModeOrvanta = 1;
inline constexpr int kModeTerrain = 5;
inline constexpr int kModeMap = 8;
inline constexpr int kModeCount = 8;
// The mode's name in captions ("Orvanta" ... "Map"), mode 1 to 8.
const char* ModeName(int mode);

// The data a project names, in the order the project opens them.
enum class tComponent { kDrawing, kTerrain, kSewer, kStorm, kWater, kMap };
inline constexpr int kComponentCount = 6;

class CMainFrame : public CMDIFrameWnd, public tShellHost {
public:
    CMainFrame();
    ~CMainFrame() override;

    // Runs the command line of a command id (menu item, accelerator, toolbar button).
    void OnMenuCommand(UINT id);
    // The command line of an id; false when it has none.
    bool GetCommandWord(UINT id, std::string& line) const;
    // The status-bar help for an id.
    void GetMessageString(UINT id, std::string& text) const;
    // "Terravane [<mode> mode]", with the project path in front when one is open.
    void SetModeTitle(const char* modeName);

    CMDIChildWnd* NewCadChild();
    CCadWindow* NewDrawingWindow();
    // Closes the ordinary CAD frames; the design-environment frame stays.
    void CloseCadFrames() override;
    // No CAD window is left: none active, coordinate panes at "0", no prompt bar.
    void ForgetCadWindows();
    // 1 when every bar named in the stored dock layout exists in the frame.
    int VerifyBarState(const char* profile);

    int LoadDefaultMenu();
    void ShowHideToolbars(int kind);
    void SaveToolbarPositions();
    int ShowToolbar(CCadWindow* window, const char* name, int show, const CPoint* popupPoint);
    void ChooseToolbar();

    // The host the shell's parts see.
    CMDIFrameWnd* MainWindow() override { return this; }
    bool IsBusy() const override { return m_busy != 0; }
    CWnd* PromptBar() override;
    int Mode() const override { return m_mode; }
    CCadWindow* OpenDrawingWindow(int kind, const char* path) override;
    // Closes every component of the open project; newDrawing gives the CAD
    // window a new empty drawing. False when the CAD window refuses.
    bool CloseProject(int newDrawing) override;
    bool OpenProjectFile(const char* path) override;
    void SelectMenu(bool useLoaded) override;
    int LoadMenuFile(char* path) override;
    int LoadToolbarFile(char* path) override;
    void ShowPrompt(const char* text) override;
    COutputBar* FindOutputBar() override { return m_outputBar.get(); }
    CLegendBar* FindLegendBar() override { return m_legendBar.get(); }

    // The project: opening and closing its data, the missing-file prompt and
    // the project commands.
    void OpenProject();
    // Asks for a data file that does not exist (path: 260 characters); true
    // with the path replaced when one was found or chosen.
    bool LocateMissingFile(char* path, const char* defaultExtension, const char* filter);
    void NewProject();
    void OpenProjectFile();
    void SaveProject();
    void SaveProjectAs();
    void EditProject();
    void CloseProjectFile();
    // Packs a project that is not open into one ZIP archive.
    void ArchiveProject() override;
    bool IsComponentOpen(tComponent component) const { return m_components[static_cast<int>(component)]; }
    void SetComponentOpen(tComponent component, bool open) {
        m_components[static_cast<int>(component)] = open;
    }

    // Modes: the enabling of the current menu file's items, one word's
    // state, and the check marks of the current mode's items and buttons.
    void UpdateModeMenus();
    void SetMenuItemState(const char* word, bool enable, bool check);
    void CheckModeItem(bool enable, bool check);

    void SetBusy(bool busy) { m_busy = busy ? 1 : 0; }
    void SetMode(int mode) { m_mode = mode; }
    const std::string& ProjectPath() const { return m_projectPath; }
    void SetProjectPath(const std::string& path) { m_projectPath = path; }
    CPellamStatusBar& StatusBar() { return *m_statusBar; }
    COutputBar& OutputBar() { return *m_outputBar; }
    CLegendBar& LegendBar() { return *m_legendBar; }
    tEngine& Engine() { return *m_engine; }
    tMenuFiles& Menus() { return *m_menus; }
    CPmToolBarList& Toolbars() { return *m_toolbars; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL DestroyWindow() override;
    void OnClose() override;
    void OnDestroy() override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    // Every help request that reaches the frame (F1 where nothing nearer
    // answers) opens the help of the current mode.
    BOOL OnHelpInfo(void* helpInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool CreateBars();
    // Private messages of the libraries; false when the message is not one.
    bool OnLibraryMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void StartProgress(const char* text);
    void StepProgress(int percent);
    void EndProgress();
    // Saves the CAD frames' and frames' placements and lets each CAD frame
    // refuse; false when one refused.
    bool CloseChildFrames();

    std::unique_ptr<tEngine> m_engine;
    int m_mode = kModeOrvanta;
    std::string m_projectPath;
    std::unique_ptr<tMenuFiles> m_menus;
    std::unique_ptr<CPromptBar> m_promptBar;
    std::unique_ptr<CPellamStatusBar> m_statusBar;
    std::unique_ptr<CProgressCtrl> m_progress;
    std::unique_ptr<COutputBar> m_outputBar;
    std::unique_ptr<CLegendBar> m_legendBar;
    std::string m_progressText;
    std::string m_progressLine;
    std::unique_ptr<CPmToolBarList> m_toolbars;
    int m_busy = 0;
    bool m_components[kComponentCount] = {};
};

// The program's main frame, null before it is made and after it is gone.
extern CMainFrame* g_mainFrame;
// The CAD library's current CAD window, or null.
CCadWindow* GetCurrentCadView();
// WM_COMMAND with wParam = code × 65536 + id.
void PostCommandMessage(HWND window, UINT id, UINT code, LPARAM lParam);
LRESULT SendCommandMessage(HWND window, UINT id, UINT code, LPARAM lParam);
