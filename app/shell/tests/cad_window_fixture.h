#pragma once
// A CAD window on a temporary folder (program, user folder) and drawing store, for the shell's
// parts that paint or run commands on the current CAD window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "platform/ui/modal_answers.h"

class CadWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        static int serial = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("shell_cad_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        std::strcpy(cadVmemSettings().prefix, "{TC}");
        cadVmemSettings().tempFolder = m_folder.string();
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        // The program folder too is the test's own: button pictures are looked for there.
        GetAllPaths()->programFolder = (m_folder / "Program").string();
        std::filesystem::create_directories(GetAllPaths()->programFolder);
        uiClearAnswers();
    }
    void TearDown() override {
        cadSetCurrentView(nullptr);
        m_window.reset();
        cadDeleteTempFiles();
        std::filesystem::remove_all(m_folder);
        cadVmemSettings().tempFolder.clear();
    }

    // The window, made current at the first call.
    CCadWindow& Window() {
        if (!m_window) {
            m_window = std::make_unique<CCadWindow>(nullptr);
            EXPECT_TRUE(m_window->CreateView(400, 300 + m_window->GetRulerHeight()));
            cadSetCurrentView(m_window.get());
        }
        return *m_window;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<CCadWindow> m_window;
};
