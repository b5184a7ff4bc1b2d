#pragma once
// A started Database library on a temporary project (Jobs/Site.tvp, base name
// Jobs/Site) with its own swap folder, and the paths of a road's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/data_folders.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

class RoadTest : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        m_swap = m_folder / "swap";
        std::filesystem::create_directories(m_swap);
        coreSetVirtualPath((m_swap.string() + "/").c_str());
    }
    void TearDown() override {
        // A road a test left open would be the next test's road whatever
        // road that test chooses: it is closed quietly, its edits not saved.
        if (dbfRoadIsOpen() != 0) {
            uiClearAnswers();
            uiQueueAnswer(IDNO);
            dbfRoadInit(0, 1);
            uiClearAnswers();
        }
        dbfResetDesFile();
        coreSetVirtualPath("");
        DatabaseTest::TearDown();
    }

protected:
    // A file of road n: "sec", "str" and "des" in the project folder, "rbk"
    // and "sbk" in the swap folder.
    std::filesystem::path RoadFile(int road, const std::string& extension) const {
        const bool work = extension == "rbk" || extension == "sbk";
        return (work ? m_swap : m_jobs) / ("Site." + std::to_string(road) + "." + extension);
    }
    // Writes road n's design file and makes the next access read it.
    void WriteDesign(int road, const std::string& text) {
        std::ofstream(RoadFile(road, "des"), std::ios::binary) << text;
        dbfResetDesFile();
    }
    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path m_swap;
};
