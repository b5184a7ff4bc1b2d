#pragma once
// A command engine with a real CAD window in a real frame, a host that keeps
// what the prompt bar was asked to show, and the ways to see what reached the
// CAD window: its command history and the input function it runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/macro/command_history.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "shell/command_engine.h"
#include "shell/command_origin.h"
#include "shell/shell_host.h"

class tPromptHost : public tShellHost {
public:
    CMDIFrameWnd* MainWindow() override { return m_frame; }
    bool IsBusy() const override { return false; }
    CWnd* PromptBar() override { return nullptr; }
    int Mode() const override { return 1; }
    CCadWindow* OpenDrawingWindow(int, const char*) override { return nullptr; }
    bool CloseProject(int) override { return true; }
    bool OpenProjectFile(const char*) override { return true; }
    void SelectMenu(bool) override {}
    int LoadMenuFile(char*) override { return 0; }
    int LoadToolbarFile(char*) override { return 0; }
    void ShowPrompt(const char* text) override { prompts.emplace_back(text); }

    CMDIFrameWnd* m_frame = nullptr;
    std::vector<std::string> prompts;
};

// One call of the CAD window's input function: its code and the origin the
// window was given for the command running at that moment.
struct tInputCall {
    short code;
    int pointSource;
};

inline std::vector<tInputCall>& InputCalls() {
    static std::vector<tInputCall> calls;
    return calls;
}

inline void RecordingInputFunction(CCadWindow*, short code, double, double) {
    InputCalls().push_back({code, cadLibrary().pointSource});
}

class EngineTest : public ::testing::Test {
public:
    static constexpr const char* kNothingReached = "<no line since>";

    void SetUp() override {
        static int serial = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("shell_engine_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        std::strcpy(cadVmemSettings().prefix, "{TC}");
        cadVmemSettings().tempFolder = m_folder.string();
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        uiClearAnswers();

        m_main.CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0);
        m_host.m_frame = &m_main;
        shellSetHost(&m_host);
        m_window = NewWindow();
        cadSetCurrentView(m_window.get());
        InputCalls().clear();
        CommandOrigin = kOriginMenu;
        cadCommandHistory().Push(kNothingReached);
    }
    void TearDown() override {
        shellSetHost(nullptr);
        m_window.reset();
        cadSetCurrentView(nullptr);
        cadDeleteTempFiles();
        std::filesystem::remove_all(m_folder);
        cadVmemSettings().tempFolder.clear();
    }

    std::unique_ptr<CCadWindow> NewWindow() {
        auto window = std::make_unique<CCadWindow>(&m_main);
        EXPECT_TRUE(window->CreateView(400, 300));
        return window;
    }
    // The newest line the CAD window was given to run.
    static std::string LastCadLine() {
        std::string line;
        cadCommandHistory().ResetReadPosition();
        cadCommandHistory().ReadNext(line);
        return line;
    }
    // The texts of the message boxes shown so far.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& record : uiModalRecords())
            texts.push_back(record.text);
        return texts;
    }
    static bool Called(short code) {
        for (const tInputCall& call : InputCalls())
            if (call.code == code)
                return true;
        return false;
    }

    std::filesystem::path m_folder;
    CMDIFrameWnd m_main;
    tPromptHost m_host;
    std::unique_ptr<CCadWindow> m_window;
    int m_busy = 0;
    tEngine m_engine{m_busy};
};
