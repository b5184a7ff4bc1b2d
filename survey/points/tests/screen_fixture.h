#pragma once
// The world of the compare, screening and duplicate removal commands: the
// project's point database open with surfaces 1 and 2 active, points added
// by name, the report's point lines read back, and what the database holds
// afterwards.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "platform/ui/modal_answers.h"
#include "survey_dialog_fixture.h"

class tScreenTest : public tSurveyDialogTest {
protected:
    // The walk's points in the order it meets them, with their references.
    struct tMet {
        unsigned ref;
        SURVCOORD rec;
    };
    static std::vector<tMet> Walk() {
        std::vector<tMet> met;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            met.push_back({ref, rec});
        return met;
    }
    // The report's lines after the heading's underline (or the title's
    // underline and blank line where there is no heading), up to the blank
    // line that closes it.
    std::vector<std::string> Body(const std::string& underlineStart) const {
        std::vector<std::string> body;
        const std::vector<std::string> lines = LinesFrom(underlineStart);
        for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i)
            body.push_back(lines[i]);
        return body;
    }
    // The texts of the message boxes shown, oldest first.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
    static std::string Surface(std::uint16_t surface) { return dbfSurfaceName(surface); }
    // The report cleared and the height interpolation's or difference's
    // dialogs answered ahead: "Surface Details" from surface 1 to surface 2,
    // the filter sheet, answers (to the question or the file dialog) and the
    // print manager.
    void QueueInterpolating(std::initializer_list<std::pair<int, std::string>> answers) {
        m_report.Clear();
        uiQueueAnswer(IDOK, "select 1248 " + Surface(1) + "; select 1249 " + Surface(2));
        uiQueueAnswer(IDOK);  // the filter sheet
        for (const auto& [result, text] : answers)
            uiQueueAnswer(result, text);
        uiQueueAnswer(IDOK);  // the print manager
    }
};

// The same with a folder of its own for the files the commands write,
// removed with all in it after each test.
class tScreenFilesTest : public tScreenTest {
protected:
    void SetUp() override {
        tScreenTest::SetUp();
        m_folder = std::filesystem::temp_directory_path() /
                   ("tv_" + std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "_" +
                    std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_folder);
        tScreenTest::TearDown();
    }

    // The lines of a height difference file in its order: each point's name
    // and the numbers after it (its two coordinates in the file's order, its
    // height, the interpolated height and the difference).
    static std::vector<std::pair<std::string, std::vector<double>>> DifferenceRows(
        const std::filesystem::path& path) {
        std::vector<std::pair<std::string, std::vector<double>>> rows;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            std::istringstream fields(line);
            std::string name, field;
            std::getline(fields, name, ',');
            std::vector<double> values;
            while (std::getline(fields, field, ','))
                values.push_back(std::stod(field));
            rows.emplace_back(name, values);
        }
        return rows;
    }

    std::filesystem::path m_folder;
};
