#pragma once
// An empty section file in a fresh temporary folder, opened as the open
// road's, under a southern Lo system on meridian 29 (the project's
// projection comes from keys the test holds). Messages shown are recorded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "database/road/section_file.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "section_file_check.h"

class SectionFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("section_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        // A process of the same number may have left its folder behind: each
        // test starts from an empty one.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / "Site.1.rbk").string();
        ProjSettingsSource source;
        source.jobInt = [](const char*, const char* key, int defaultValue) {
            auto it = Keys().find(key);
            return it == Keys().end() ? defaultValue : std::stoi(it->second);
        };
        projSetSettingsSource(source);
        Keys() = {{"Hemisphere", "0"}, {"Projection", "0"}, {"Datum", "186"}, {"PrimeMeridian", "29"}};
        projInitGlobalConstants();
        uiClearAnswers();
        ASSERT_EQ(dbfRoadOpenFile(m_path.c_str()), 1);
    }

    void TearDown() override {
        dbfRoadSectionsClose();
        projSetSettingsSource({});
        uiClearAnswers();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    static std::map<std::string, std::string>& Keys() {
        static std::map<std::string, std::string> keys;
        return keys;
    }

    // The texts of the message boxes shown since the last call.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            texts.push_back(record.text);
        uiClearAnswers();
        return texts;
    }

    SectionFileCheck Check() const { return CheckSectionFile(m_path, dbfRoadSectionHeader().cursor); }

    // Inserts the chainages in the order given.
    static void Insert(std::initializer_list<double> chainages) {
        for (double chainage : chainages) {
            CHGBASE record{};
            ASSERT_NE(dbfInsertChainage(chainage, &record), 0u) << chainage;
        }
    }

    std::uintmax_t FileSize() const { return std::filesystem::file_size(m_path); }

    // Damages the file while it is closed, then opens it again.
    template <class T>
    void Patch(std::uint32_t record, std::size_t offset, T value) {
        dbfRoadSectionsClose();
        {
            std::fstream file(m_path, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(record * kRoadRecordSize + offset));
            file.write(reinterpret_cast<const char*>(&value), sizeof value);
        }
        ASSERT_EQ(dbfRoadOpenFile(m_path.c_str()), 1);
    }

    std::vector<char> Bytes() const {
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_folder;
    std::string m_path;
};
