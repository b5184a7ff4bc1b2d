#pragma once
// The main frame with its design-environment frame and the Database, Terrain,
// Survey and Vazuv libraries started on it, as the program starts them, and a Jobs
// folder for project files and their data.

#include <filesystem>
#include <fstream>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_app.h"
#include "shell/ide_frame.h"
#include "shell/legend_bar.h"
#include "shell/output_bar.h"
#include "shell_fixture.h"
#include "survey/entry/survey_app.h"
#include "terrain/terrain_app.h"
#include "terrain/terrain_files.h"

class ProjectTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        m_jobs = m_folder / "Jobs";
        std::filesystem::create_directories(m_jobs);
        // The datum list of the project dialog and the menus, as shipped.
        const auto shipped =
            std::filesystem::path(TV_SOURCE_DIR) / "data" / "Vellmora Software" / "Users" / "Guest";
        for (const char* name : {"Datums.INI", "IDE.MEN", "CAD.MEN", "HATCH.PAT"})
            std::filesystem::copy_file(shipped / name, m_user / name,
                                       std::filesystem::copy_options::overwrite_existing);
        CMainFrame& frame = Frame();
        m_ide = dynamic_cast<CIDEFrame*>(frame.CreateNewChild(&CIDEFrame::kRuntimeClass, 11));
        ASSERT_NE(m_ide, nullptr);
        initDbfAPI(&frame, &m_ide->CadWindow(), &frame.LegendBar().GetShortcutBar());
        initTerrainAPI(&frame, &m_ide->CadWindow(), frame.OutputBar().GetOutputWnd(0));
        initSurveyAPI(&frame, &m_ide->CadWindow(), frame.OutputBar().GetOutputWnd(0));
        initRoadAPI(&frame, &m_ide->CadWindow(), frame.OutputBar().GetOutputWnd(0));
        uiClearAnswers();
    }
    void TearDown() override {
        // A changed work copy is not offered for saving at the end.
        uiQueueAnswer(IDNO);
        if (!Frame().ProjectPath().empty())
            Frame().CloseProjectFile();
        uiClearAnswers();
        unInitDbfAPI();
        // The Terrain, Survey and Vazuv libraries must not keep this test's CAD window for the next test.
        initTerrainAPI(nullptr, nullptr, nullptr);
        initSurveyAPI(nullptr, nullptr, nullptr);
        initRoadAPI(nullptr, nullptr, nullptr);
        ShellTest::TearDown();
    }

    std::string Job(const std::string& name) const { return (m_jobs / name).string(); }
    // A project file of the Jobs folder with the [Global] lines given.
    std::string WriteProject(const std::string& name, const std::string& global) {
        const std::string path = Job(name);
        std::ofstream(path) << "[Global]\nProjection=-1\n" << global;
        return path;
    }
    // Opens a project "Site.tvp" whose empty point database shows what the
    // display switches ([Terrain] DisplayControl) say.
    void OpenSiteShowing(const std::string& displayControl) {
        MakeDatabase(Job("Site.dtm"));
        const std::string project =
            WriteProject("Site.tvp", "Drawing=<none>\nQuorvale=" + Job("Site.dtm") +
                                         "\n[Terrain]\nDisplayControl=" + displayControl + "\n");
        ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
    }
    // Opens "Site.tvp" on an empty point database whose road 1 has the
    // design file given.
    void OpenSiteWithDesign(const std::string& design) {
        MakeDatabase(Job("Site.dtm"));
        std::ofstream(Job("Site.1.des"), std::ios::binary) << design;
        const std::string project = WriteProject("Site.tvp", "Drawing=<none>\nQuorvale=" + Job("Site.dtm") + "\n");
        ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    }
    // The caption of the first dialog shown, "" when none was.
    static std::string DialogShown() {
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "Dialog")
                return record.caption;
        return "";
    }
    // An empty point database made through the dimensions dialog, closed.
    void MakeDatabase(const std::string& path) {
        uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
        ASSERT_EQ(terrainNewFile(path.c_str(), 0), 1);
    }
    // A key of a project file on disk.
    static std::string Key(const std::string& project, const std::string& section, const std::string& key) {
        std::ifstream file(project);
        std::string current;
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.size() > 1 && line.front() == '[')
                current = line.substr(1, line.find(']') - 1);
            else if (current == section && line.compare(0, key.size() + 1, key + "=") == 0)
                return line.substr(key.size() + 1);
        }
        return "(missing)";
    }
    CCadWindow& Cad() { return m_ide->CadWindow(); }

    std::filesystem::path m_jobs;
    CIDEFrame* m_ide = nullptr;
};
