#pragma once
// A user folder and a program folder of their own for menu files, the CAD
// settings (CAD.INI) and the program defaults (Tevan6.INI) in the user
// folder, a main frame, and a host that writes down what the menus ask of it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "core/data_folders.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "shell/shell_host.h"

class RecordingHost : public tShellHost {
public:
    CMDIFrameWnd* MainWindow() override { return frame; }
    bool IsBusy() const override { return busy; }
    CWnd* PromptBar() override { return promptBar; }
    int Mode() const override { return 1; }
    CCadWindow* OpenDrawingWindow(int kind, const char* path) override {
        calls.push_back("drawing " + std::to_string(kind) + " " + path);
        return nullptr;
    }
    bool CloseProject(int ask) override {
        calls.push_back("close " + std::to_string(ask));
        return closeAllowed;
    }
    bool OpenProjectFile(const char* path) override {
        calls.push_back(std::string("project ") + path);
        return closeAllowed;
    }
    void SelectMenu(bool) override {}
    int LoadMenuFile(char* path) override {
        calls.push_back(std::string("menu ") + path);
        return 0;
    }
    int LoadToolbarFile(char* path) override {
        calls.push_back(std::string("toolbars ") + path);
        return 0;
    }
    void ShowPrompt(const char*) override {}

    CMDIFrameWnd* frame = nullptr;
    CWnd* promptBar = nullptr;
    bool busy = false;
    bool closeAllowed = true;
    std::vector<std::string> calls;
};

class MenuTest : public ::testing::Test {
public:
    void SetUp() override {
        static int serial = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("shell_menu_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        std::filesystem::create_directories(m_folder / "Program");
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        GetAllPaths()->programFolder = (m_folder / "Program").string();
        coreSetDefaultPath(UserFolder().c_str(), FALSE);
        uiClearAnswers();
        ASSERT_TRUE(
            m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0));
        m_host.frame = &m_frame;
        shellSetHost(&m_host);
    }
    void TearDown() override {
        shellSetHost(nullptr);
        m_frame.DestroyWindow();
        cadForgetAllPaths();
        std::filesystem::remove_all(m_folder);
    }

    std::string UserFolder() const { return GetAllPaths()->userFolder; }
    // Writes a file into the user folder (or elsewhere with a full path); its path.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path =
            name.front() == '/' ? std::filesystem::path(name) : std::filesystem::path(UserFolder()) / name;
        std::ofstream(path) << text;
        return path.string();
    }
    // The texts of the message boxes shown since the last call.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            texts.push_back(record.text);
        uiClearAnswers();
        return texts;
    }

    std::filesystem::path m_folder;
    CMDIFrameWnd m_frame;
    RecordingHost m_host;
};
