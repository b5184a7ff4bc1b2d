#pragma once
// The Database library started as the program starts it, on a temporary
// folder: a user folder with the program defaults, a project file
// Jobs/Site.tvp (local projection) named in [Main] JobPath and opened, a main
// frame, a CAD window and initDbfAPI; TearDown ends them in the reverse order.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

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
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/win_app.h"

class DatabaseTest : public ::testing::Test {
public:
    void SetUp() override {
        // A folder no other run can have left behind: a process id comes
        // round again, and a run that died kept its files and locks.
        std::string pattern = (std::filesystem::temp_directory_path() / "database_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_user = m_folder / "Users" / "Guest";
        m_jobs = m_folder / "Jobs";
        m_program = m_folder / "Program";
        for (const auto& folder : {m_user, m_jobs, m_program})
            std::filesystem::create_directories(folder);
        m_project = m_jobs / "Site.tvp";
        // The registry profile of this test only.
        ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        std::strcpy(cadVmemSettings().prefix, "{TC}");
        cadVmemSettings().tempFolder = m_folder.string();
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        GetAllPaths()->programFolder = m_program.string() + "/";
        uiClearAnswers();

        m_frame = std::make_unique<CMDIFrameWnd>();
        ASSERT_TRUE(m_frame->CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      RECT{0, 0, 1024, 768}, nullptr, 0));
        // The CAD library writes its help line into the status bar's first pane.
        ASSERT_TRUE(m_statusBar.Create(m_frame.get()));
        const UINT panes[] = {ID_SEPARATOR};
        m_statusBar.SetIndicators(panes, 1);
        initCadAPI(m_frame.get(), nullptr, m_statusBar.GetSafeHwnd(), 0, 0, 0, "TV");
        // As the program does after the CAD library: "Tevan6.INI" of the user's folder.
        coreSetDefaultPath((m_user.string() + "/").c_str(), FALSE);
        WriteProgramDefaults();
        coreSetDefault("Main", "JobPath", m_project.string().c_str());
        coreFlushDefault();
        // A local projection: coordinates pass through unchanged.
        std::ofstream(m_project) << "[Global]\nQuorvale=" << m_project.string() << "\nProjection=-1\n";
        coreStartProject();

        m_cad = std::make_unique<CCadWindow>(nullptr);
        ASSERT_TRUE(m_cad->CreateView(400, 300 + m_cad->GetRulerHeight()));
        cadSetCurrentView(m_cad.get());
        initDbfAPI(m_frame.get(), m_cad.get(), MakeLegendBar(*m_frame));
        // What the start showed is not the test's.
        uiClearAnswers();
    }

    void TearDown() override {
        unInitDbfAPI();
        cadSetCurrentView(nullptr);
        m_cad.reset();
        unInitCadAPI();
        coreEndProject();
        if (m_frame) {
            m_frame->DestroyWindow();
            m_frame.reset();
        }
        MSG quit;
        PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        PeekAndPump();
        cadDeleteTempFiles();
        std::filesystem::remove_all(m_folder);
        cadVmemSettings().tempFolder.clear();
    }

    CMDIFrameWnd& Frame() { return *m_frame; }
    CCadWindow& Cad() { return *m_cad; }
    std::string HelpLine() const { return m_statusBar.GetPaneText(0); }

protected:
    // Program defaults a test wants before the library starts
    // (coreSetDefault... into the user folder's "Tevan6.INI").
    virtual void WriteProgramDefaults() {}
    // The legend bar handed to the library; none unless a test makes one.
    virtual COXShortcutBar* MakeLegendBar(CMDIFrameWnd&) { return nullptr; }
    void WriteUserFile(const std::string& name, const std::string& text) {
        std::ofstream(m_user / name) << text;
    }
    // The entries of folder spelled exactly name: none when the file a save
    // dialog found under another case was replaced rather than joined.
    static int EntriesSpelled(const std::filesystem::path& folder, const std::string& name) {
        int spelled = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            spelled += entry.path().filename() == name ? 1 : 0;
        return spelled;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_user;
    std::filesystem::path m_jobs;
    std::filesystem::path m_program;
    std::filesystem::path m_project;
    std::unique_ptr<CMDIFrameWnd> m_frame;
    CStatusBar m_statusBar;
    std::unique_ptr<CCadWindow> m_cad;
};
