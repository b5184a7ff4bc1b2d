#pragma once
// A started engine context in a fresh temporary folder, and tables written
// and read with shapelib directly, so that what the layer writes is checked
// by another reader and what it reads was made by another writer.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <shapefil.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>

#include "platform/xbase/xbase.h"

// What a command prints (its output and errors as the command sends them).
inline std::string CommandOutput(const std::string& command) {
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    ::pclose(pipe);
    return text;
}

class XbaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tvxbase-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        code4initLow(&code, 6401, 1300);
        // Failures are read from the context; the tests of the engine's own
        // reports switch them on.
        code.errOpen = code.errCreate = code.errFieldName = 0;
    }
    void TearDown() override {
        code4initUndo(&code);
        std::filesystem::remove_all(m_folder);
    }

    std::string File(const std::string& name) const { return m_folder + "/" + name; }

    std::string Bytes(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    // Runs what with no file allowed to grow beyond size bytes, so that its
    // writes fail.
    template <class What>
    static void WithFileSizeLimit(rlim_t size, What what) {
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = old;
        tight.rlim_cur = size;
        ::setrlimit(RLIMIT_FSIZE, &tight);
        what();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

    // A table of people: NAME C 10, AGE N 3, MEMBER L 1, with the rows given
    // (name, age, member); rows listed in deleted are marked deleted.
    struct Person {
        const char* name;
        int age;
        bool member;
    };
    void WritePeople(const std::string& name, const std::vector<Person>& people,
                     const std::vector<int>& deleted = {}) const {
        DBFHandle dbf = DBFCreate(File(name).c_str());
        DBFAddField(dbf, "NAME", FTString, 10, 0);
        DBFAddField(dbf, "AGE", FTInteger, 3, 0);
        DBFAddField(dbf, "MEMBER", FTLogical, 1, 0);
        for (int i = 0; i < static_cast<int>(people.size()); ++i) {
            DBFWriteStringAttribute(dbf, i, 0, people[i].name);
            DBFWriteIntegerAttribute(dbf, i, 1, people[i].age);
            DBFWriteLogicalAttribute(dbf, i, 2, people[i].member ? 'T' : 'F');
        }
        for (int row : deleted)
            DBFMarkRecordDeleted(dbf, row, 1);
        DBFClose(dbf);
    }

    // The text fields of every record as shapelib reads the file.
    std::vector<std::string> ShapelibColumn(const std::string& name, int field) const {
        std::vector<std::string> values;
        DBFHandle dbf = DBFOpen(File(name).c_str(), "rb");
        if (!dbf)
            return values;
        for (int i = 0; i < DBFGetRecordCount(dbf); ++i)
            values.emplace_back(DBFReadStringAttribute(dbf, i, field));
        DBFClose(dbf);
        return values;
    }

    CODE4 code;

private:
    std::string m_folder;
};
