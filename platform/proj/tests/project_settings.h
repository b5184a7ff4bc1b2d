#pragma once
// A project's [Global] keys held by the test and handed to the projection
// layer as its settings source; datums from the shipped datums file or from
// a file the test writes.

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
    void TearDown() override { projSetSettingsSource({}); }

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
};
