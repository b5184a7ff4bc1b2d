#pragma once
// A main frame on a temporary user folder, as the program makes it, with
// helpers to write menu files there and open CAD frames.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_app.h"
#include "cad/window/cad_window.h"
#include "core/data_folders.h"
#include "kept_picture.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "shell/cad_frame.h"
#include "shell/main_frame.h"
#include "shell/pellam_status_bar.h"

class ShellTest : public ::testing::Test {
public:
    void SetUp() override {
        static int serial = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("shell_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        m_user = m_folder / "Users" / "Guest";
        std::filesystem::create_directories(m_user);
        // The registry profile (bar layout) of this test only.
        ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        std::strcpy(cadVmemSettings().prefix, "{TC}");
        cadVmemSettings().tempFolder = m_folder.string();
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        GetAllPaths()->userFolder = m_user.string();
        GetAllPaths()->sharedSettingsFile = (m_folder / "vellmor.ini").string();
        coreSetDefaultPath((m_user.string() + "/").c_str(), FALSE);
        uiClearAnswers();
    }
    void TearDown() override {
        if (m_frame) {
            m_frame->DestroyWindow();
            m_frame.reset();
        }
        // A frame that closed posted the program's quit; the next test starts without it.
        MSG quit;
        PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        PeekAndPump();
        cadDeleteTempFiles();
        std::filesystem::remove_all(m_folder);
        cadVmemSettings().tempFolder.clear();
    }

    CMainFrame& Frame() {
        if (!m_frame) {
            m_frame = std::make_unique<CMainFrame>();
            EXPECT_TRUE(m_frame->CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                          RECT{0, 0, 1024, 768}, nullptr, 10));
            m_frame->ShowWindow(SW_SHOW);
            // As the program does: the CAD library reports to this frame.
            initCadAPI(m_frame.get(), m_frame->PromptBar()->GetSafeHwnd(), m_frame->StatusBar().GetSafeHwnd(),
                       0, 0, 0, "TV");
        }
        return *m_frame;
    }
    // Saves the main frame as a PNG of that name, at least minBytes long,
    // copied into $TV_SCREENSHOT_DIR when set.
    void SaveScreenshot(const char* name, std::uintmax_t minBytes = 20000) {
        tKeepPicture(Frame(), name, minBytes);
    }
    // Writes a file of the user folder.
    void WriteUserFile(const std::string& name, const std::string& text) {
        std::ofstream(m_user / name) << text;
    }
    CCADFrame* NewCadFrame() { return dynamic_cast<CCADFrame*>(Frame().NewCadChild()); }
    // Puts the user files the program ships (menu files, settings) in the user folder.
    void CopyShippedUserFiles() {
        const std::filesystem::path shipped =
            std::filesystem::path(TV_SOURCE_DIR) / "data" / "Vellmora Software" / "Users" / "Guest";
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(shipped))
            std::filesystem::copy_file(entry.path(), m_user / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_user;
    std::unique_ptr<CMainFrame> m_frame;
};
