#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"

namespace {

class TextFileLines : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = std::filesystem::temp_directory_path() / ("lines_" + std::to_string(::getpid()) + ".txt");
        std::ofstream(m_path) << "header\r\nunits m\r\n[Points]\r\nP1,10,20\r\nP2,11,21\r\n";
        m_file = std::fopen(m_path.c_str(), "rb");
    }
    void TearDown() override {
        std::fclose(m_file);
        std::filesystem::remove(m_path);
    }
    std::string NextLine() {
        char line[256] = {};
        coreFileTxtRead(line, m_file);
        return line;
    }
    std::filesystem::path m_path;
    FILE* m_file = nullptr;
};

TEST_F(TextFileLines, SkippedLinesAreGone) {
    dbfSkipLines(3, m_file);
    EXPECT_EQ(NextLine(), "P1,10,20");
    dbfSkipLines(10, m_file);  // past the end
    EXPECT_EQ(NextLine(), "");
}

TEST_F(TextFileLines, AFlagIsFoundFromTheStart) {
    dbfSkipLines(4, m_file);
    ASSERT_EQ(dbfSeekFlag("[Points]", m_file), 1);
    EXPECT_EQ(NextLine(), "P1,10,20");
    EXPECT_EQ(dbfSeekFlag("[Lines]", m_file), 0);
}

}  // namespace
