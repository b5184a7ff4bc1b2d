#pragma once
// The Survey library started on the Database library's test project, with
// the program defaults file and the project file made by the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/defaults.h"
#include "database_fixture.h"
#include "platform/proj/projection.h"
#include "survey/entry/survey_app.h"

class SurveySettingsTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initSurveyAPI(&Frame(), &Cad(), nullptr);
    }
    void TearDown() override {
        initSurveyAPI(nullptr, nullptr, nullptr);
        DatabaseTest::TearDown();
    }

    // The program defaults file of these lines, beside the project's path.
    void MakeDefaults(const std::string& lines) {
        tWriteWhole(m_user / "Tevan6.INI", "[Main]\nJobPath=" + m_project.string() + "\n" + lines);
    }
    // The project file of these lines made and opened, on a local projection
    // unless the test names another.
    void MakeProject(const std::string& lines, int projection = -1) {
        coreEndProject();
        tWriteWhole(m_project, "[Global]\nQuorvale=" + m_project.string() +
                                   "\nProjection=" + std::to_string(projection) + "\n" + lines);
        coreStartProject();
        projInitGlobalConstants();
    }
    // No project open.
    void CloseProject() {
        coreEndProject();
        projInitGlobalConstants();
    }

private:
    // Written beside and renamed over, as a program writes a whole file.
    static void tWriteWhole(const std::filesystem::path& path, const std::string& text) {
        const std::filesystem::path written = path.string() + ".new";
        std::ofstream(written) << text;
        std::filesystem::rename(written, path);
    }
};
