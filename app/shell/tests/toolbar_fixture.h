/*
 * Gives toolbar tests a real frame window, a stub shell host and a toolbar list to load menu text
 * into. Load writes the text to the user folder and lets the list build its toolbars on the frame;
 * tests then find them by name through Toolbar, IdOf and ButtonCentre, and read what was reported
 * through Messages. Commands that reach the frame are recorded and not carried out.
 */
#pragma once
// A shown main frame that docks bars and records the commands it gets, the
// shell host it stands for, the frame's toolbar list and a CAD window, with
// menu files written to the user folder.

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cad_window_fixture.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"
#include "shell/pm_toolbar.h"
#include "shell/pm_toolbar_button.h"
#include "shell/pm_toolbar_list.h"
#include "shell/shell_helpers.h"
#include "shell/shell_host.h"

class RecordingFrame : public CMDIFrameWnd {
public:
    // Returning TRUE marks every command as handled, and the base class is not called, so a
    // command leaves only its entry in the list.
    BOOL OnCommand(WPARAM wParam, LPARAM /*lParam*/) override {
        commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        return TRUE;
    }
    std::vector<std::pair<int, int>> commands;  // id, notification code
};

// Answers with fixed values; only SelectMenu leaves a trace, one entry for each call. It holds the
// frame by reference, so the frame must outlive it.
class FrameHost : public tShellHost {
public:
    explicit FrameHost(CMDIFrameWnd& frame) : m_frame(frame) {}
    CMDIFrameWnd* MainWindow() override { return &m_frame; }
    bool IsBusy() const override { return false; }
    CWnd* PromptBar() override { return nullptr; }
    int Mode() const override { return 1; }
    CCadWindow* OpenDrawingWindow(int, const char*) override { return nullptr; }
    bool CloseProject(int) override { return true; }
    bool OpenProjectFile(const char*) override { return true; }
    void SelectMenu(bool useLoaded) override { selectedMenus.push_back(useLoaded); }
    int LoadMenuFile(char*) override { return 0; }
    int LoadToolbarFile(char*) override { return 0; }
    void ShowPrompt(const char*) override {}
    std::vector<bool> selectedMenus;

private:
    CMDIFrameWnd& m_frame;
};

class ToolbarTest : public CadWindowTest {
public:
    // The host is set last, when the frame it hands out already has its window.
    void SetUp() override {
        CadWindowTest::SetUp();
        m_frame.CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW, CRect(20, 20, 1020, 720), nullptr, 0);
        m_frame.EnableDocking(CBRS_ALIGN_ANY);
        m_frame.ShowWindow(SW_SHOW);
        shellSetHost(&m_host);
    }
    // Toolbars are deleted while their frame window still exists, and the host is withdrawn before
    // that window is destroyed. The base fixture, set up first, is torn down last.
    void TearDown() override {
        m_list.DeleteAll();
        shellSetHost(nullptr);
        m_frame.DestroyWindow();
        CadWindowTest::TearDown();
    }

    std::string UserFile(const std::string& name) const { return GetAllPaths()->userFolder + "/" + name; }
    // Writes the menu file into the user folder and loads its toolbars.
    int Load(const std::string& text, const std::string& name = "TEST.MEN") {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before LoadToolbarFile reads it.
        std::ofstream(UserFile(name)) << text;
        char path[MAX_PATH];
        CopyLimited(path, name.c_str(), MAX_PATH - 1);
        uiClearAnswers();
        return m_list.LoadToolbarFile(m_frame, path);
    }
    // A reference has to be returned even when the name is unknown, so the failure is recorded and
    // the first toolbar stands in. That needs a list with at least one toolbar.
    CPmToolBar& Toolbar(const std::string& name) {
        const int index = m_list.FindByName(name);
        EXPECT_GE(index, 0) << name;
        return *m_list.GetAt(index < 0 ? 0 : index);
    }
    int IdOf(const std::string& toolbar, int index) {
        return static_cast<int>(Toolbar(toolbar).GetItemID(index));
    }
    // The client point at the middle of a toolbar's button.
    CPoint ButtonCentre(const std::string& toolbar, int index) {
        CRect rect;
        Toolbar(toolbar).GetItemRect(index, &rect);
        return rect.CenterPoint();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            texts.push_back(record.text);
        return texts;
    }

    // The order matters: m_host is initialised with m_frame, and members are built from top to
    // bottom and destroyed in reverse.
    RecordingFrame m_frame;
    FrameHost m_host{m_frame};
    CPmToolBarList m_list;
};
