#pragma once
// A project's [Global] keys held by the test and handed to the projection
// layer as its settings source; datums from the shipped datums file or from
// a file the test writes.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/proj/projection.h"
#include "platform/win/profile.h"

class ProjectSettings : public ::testing::Test {
protected:
    void SetUp() override {
        Keys().clear();
        DatumsFile() = TV_SOURCE_DIR "/data/Vellmora Software/Users/Guest/Datums.INI";
        ProjSettingsSource source;
        source.jobInt = [](const char*, const char* key, int defaultValue) {
            auto it = Keys().find(key);
            return it == Keys().end() ? defaultValue : std::stoi(it->second);
        };
        source.jobDouble = [](const char*, const char* key, double defaultValue) {
            auto it = Keys().find(key);
            return it == Keys().end() ? defaultValue : std::stod(it->second);
        };
        source.datum = [](const char* section, const char* key, const char* defaultValue, char* buffer,
                          int size) {
            GetPrivateProfileString(section, key, defaultValue, buffer, static_cast<DWORD>(size),
                                    DatumsFile().c_str());
        };
        projSetSettingsSource(source);
    }
    void TearDown() override {
        projSetSettingsSource({});
        if (!m_datumsFolder.empty())
            std::filesystem::remove_all(m_datumsFolder);
    }

    // The datums read from text, written as the datums file of a folder of
    // the test's own (removed after it).
    void WriteDatums(const std::string& text) {
        m_datumsFolder = std::filesystem::temp_directory_path() /
                         ("tvproj-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                          "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_datumsFolder);
        DatumsFile() = (m_datumsFolder / "Datums.INI").string();
        std::ofstream(DatumsFile()) << text;
    }
    // Cape, NTF on the Paris meridian, one PROJ cannot read and an
    // ellipsoid's code in place of a datum's.
    static constexpr const char* kMixedDatums =
        "[Datums]\nDatum1=Cape,EPSG:4222\nDatum2=NTF (Paris),EPSG:4807\n"
        "Datum3=Nonsense,not a datum\nDatum4=Ellipsoid only,EPSG:7012\n";

    // Sets project keys and re-reads them, as opening a project does.
    static void Project(const std::map<std::string, std::string>& keys) {
        Keys() = keys;
        projInitGlobalConstants();
    }
    static std::map<std::string, std::string>& Keys() {
        static std::map<std::string, std::string> keys;
        return keys;
    }
    static std::string& DatumsFile() {
        static std::string file;
        return file;
    }

private:
    std::filesystem::path m_datumsFolder;
};
