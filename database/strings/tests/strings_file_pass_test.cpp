// A pass that only reads a strings file keeps what the engine read of its
// blocks from call to call; once it ends, the next call reads the file
// again.

#include <cstdio>
#include <cstring>

#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/strings_file.h"
#include "strings_fixture.h"

namespace {

// Block k's header written straight into the file with its first child renamed.
void renameFirstChildInFile(FILE* file, int k, const char* child) {
    unsigned char image[kStrHeaderSize];
    const long at = static_cast<long>(kStrFileHeaderSize + k * kStrBlockSize);
    std::fseek(file, at, SEEK_SET);
    ASSERT_EQ(std::fread(image, 1, sizeof image, file), sizeof image);
    STR_HEADER header;
    dbfDecodeStrHeader(image, header);
    std::memset(header.child1, 0, sizeof header.child1);
    std::strcpy(header.child1, child);
    dbfEncodeStrHeader(header, image);
    std::fseek(file, at, SEEK_SET);
    ASSERT_EQ(std::fwrite(image, 1, sizeof image, file), sizeof image);
    std::fflush(file);
}

std::string parentOf(const char* name, FILE* file) {
    STR_HEADER header;
    return dbfGetParentHeader(name, &header, file) != 0 ? header.name : "";
}

TEST_F(StringsFileTest, APassKeepsTheBlocksItReadUntilItEnds) {
    Write("MASTER", 120, "CHILD");
    Write("CHILD", 75);
    const std::vector<double> master = Chainages("MASTER"), child = Chainages("CHILD");
    ASSERT_EQ(master.size(), 120u);
    {
        const CStringsFilePass pass(m_file);
        EXPECT_EQ(Chainages("MASTER"), master);
        EXPECT_EQ(Chainages("CHILD"), child);
        EXPECT_EQ(parentOf("CHILD", m_file), "MASTER");
        // Nothing else may write the file during a pass: what was read stands.
        renameFirstChildInFile(m_file, 0, "OTHER");
        EXPECT_EQ(parentOf("CHILD", m_file), "MASTER");
        EXPECT_EQ(Chainages("CHILD"), child);
    }
    EXPECT_EQ(parentOf("CHILD", m_file), "");
    EXPECT_EQ(parentOf("OTHER", m_file), "MASTER");
}

// A family of more blocks than the engine reads at a time gives in a pass
// what it gives outside one, and the engine's own writes during the pass,
// over blocks it read and after the file's end, are read back as written.
TEST_F(StringsFileTest, APassReadsWhatTheEngineWritesDuringIt) {
    Write("MASTER", 2000, "CHILD");
    Write("CHILD", 1800);
    const std::vector<double> master = Chainages("MASTER"), child = Chainages("CHILD");
    ASSERT_EQ(master.size(), 2000u);
    ASSERT_EQ(child.size(), 1800u);
    const std::vector<unsigned char> before = Bytes();
    {
        const CStringsFilePass pass(m_file);
        EXPECT_EQ(Chainages("CHILD"), child);
        EXPECT_EQ(Chainages("MASTER"), master);
        Write("EXTRA", 120);
        EXPECT_EQ(Chainages("EXTRA").size(), 120u);
        Write("CHILD", 60);
        EXPECT_EQ(Chainages("CHILD"), std::vector<double>(master.begin(), master.begin() + 60));
        EXPECT_EQ(Chainages("MASTER"), master);
    }
    EXPECT_EQ(Chainages("EXTRA").size(), 120u);
    EXPECT_EQ(Chainages("CHILD").size(), 60u);
    EXPECT_EQ(Chainages("MASTER"), master);
    // Only reading, a pass leaves the file as it was.
    std::fclose(m_file);
    m_file = std::fopen(m_path.c_str(), "r+b");
    ASSERT_NE(m_file, nullptr);
    Write("OTHER", 10);
    const std::vector<unsigned char> after = Bytes();
    {
        const CStringsFilePass pass(m_file);
        EXPECT_EQ(Chainages("MASTER"), master);
    }
    EXPECT_EQ(Bytes(), after);
    EXPECT_NE(before, after);
}

// What the hook below saw of the master's child: in its pass after the
// file changed under it, and once the pass had ended.
std::string hookInPass;
std::string hookAfterPass;

void passingHook(FILE* file) {
    {
        const CStringsFilePass pass(file);
        parentOf("CHILD", file);
        renameFirstChildInFile(file, 0, "OTHER");
        hookInPass = parentOf("CHILD", file);
    }
    hookAfterPass = parentOf("OTHER", file);
}

// A hook runs in a pause of the recalculation's work: a pass it starts there
// keeps the blocks it read as any pass does, and the recalculation reads the
// file again once the hook is done.
TEST_F(StringsFileTest, APassAHookStartsInARecalculationKeepsTheBlocksItRead) {
    Write("MASTER", 120, "CHILD");
    Write("CHILD", 75);
    hookInPass = hookAfterPass = "";
    dbfSetBatterHook(passingHook, "CHILD");
    dbfRecalcStrings("MASTER", 0, m_file, 0, 0);
    EXPECT_EQ(hookInPass, "MASTER");
    EXPECT_EQ(hookAfterPass, "MASTER");
    EXPECT_EQ(parentOf("OTHER", m_file), "MASTER");
    EXPECT_EQ(parentOf("CHILD", m_file), "");
}

}  // namespace
