// A pipe table whose header is damaged (written whole by shapelib, then
// patched) is told to the user and gives no pipes; the later steps run
// over no chainage and the range stays.

#include <shapefil.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "roads/road_skew_sections.h"
#include "sections/section_editor_state.h"
#include "skew_sections_fixture.h"

namespace {

// Writes a sound table of two pipes, damages one header field in place and runs the pipe command
// on it, expecting one message and an untouched road. The pipes cross the alignment squarely at x
// 5120 and 5080, so a readable table gives chainages 120 and 80. The second test shows exactly
// that, which proves that the missing chainages in the damaged cases come from the patch. The
// table must be closed before it is patched, since shapelib writes the header on closing.
void WriteTwoPipes(const std::string& path) {
    DBFHandle dbf = DBFCreate(path.c_str());
    ASSERT_NE(dbf, nullptr);
    ASSERT_GE(DBFAddField(dbf, "NAME", FTString, 25, 0), 0);
    for (const char* end : {"Y1", "X1", "Y2", "X2"})
        ASSERT_GE(DBFAddField(dbf, end, FTDouble, 20, 3), 0);
    const double pipes[2][4] = {{990, 5120, 1010, 5120}, {990, 5080, 1010, 5080}};
    for (int i = 0; i < 2; ++i) {
        DBFWriteStringAttribute(dbf, i, 0, "P");
        for (int f = 0; f < 4; ++f)
            DBFWriteDoubleAttribute(dbf, i, f + 1, pipes[i][f]);
    }
    DBFClose(dbf);
}

// Opening for both reading and writing keeps the rest of the file; writing alone would truncate
// it. The size of T decides how many bytes are overwritten, in the machine's own byte order, which
// must be little-endian to match a DBF header.
template <class T>
void PatchAt(const std::string& path, std::streamoff at, T value) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

class SkewPipeDamaged : public SkewSectionsTest {
protected:
    // Only the table's path is registered here; the file does not exist until a test writes it.
    void SetUp() override {
        SkewSectionsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeGround());
        m_table = (m_jobs / "Services.dbf").string();
        coreSetJobDefault("PipeDatabase", "Line1", ("Services," + m_table).c_str());
    }
    void TearDown() override {
        coreDeleteJobItem("PipeDatabase", "Line1");
        SkewSectionsTest::TearDown();
    }
    std::string m_table;
};

TEST_F(SkewPipeDamaged, ATableThatCannotBeReadIsToldAndGivesNoPipes) {
    struct Case {
        const char* name;
        std::streamoff at;
        bool word;  // a 16-bit field, else 32-bit
        std::uint32_t value;
    };
    // The offsets follow the DBF header: record count at 4 (32 bits), header length at 8 and
    // record length at 10 (16 bits each). The first case counts 3 records where 2 were written.
    const Case cases[]{
        {"more records counted than held", 4, false, 3},
        {"a record count past any file", 4, false, 0x7fffffff},
        {"a header shorter than its fields", 8, true, 10},
        {"records of no length", 10, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeRoad("10.000,20.000"));
        // Written anew for each case, so that just one field is damaged at a time.
        ASSERT_NO_FATAL_FAILURE(WriteTwoPipes(m_table));
        if (c.word)
            PatchAt(m_table, c.at, static_cast<std::uint16_t>(c.value));
        else
            PatchAt(m_table, c.at, c.value);
        // The editor state outlives a case, so it is reset for the later check to mean that this
        // run opened no editor.
        sectionEditor().active = 0;
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        roadInsertSkewSectionsFromPipes();
        const std::vector<std::string> boxes = Shown("MessageBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind("Pipe database Services cannot be read\n", 0), 0u) << boxes[0];
        // Some reason must follow the first line of the message.
        EXPECT_GT(boxes[0].size(), std::string("Pipe database Services cannot be read\n").size());
        for (const std::string& line : ReportLines())
            EXPECT_EQ(line.find("Inserted"), std::string::npos) << line;
        // ChainageRecord gives a zeroed record when nothing is stored there, so 0 means that 120
        // was not inserted.
        EXPECT_EQ(ChainageRecord(120).chainage, 0);
        EXPECT_EQ(sectionEditor().active, 0);
        EXPECT_EQ(DesignRange(), "10.000,20.000");
        dbfKillCurrentClass();
    }
}

// The first run has no table file and must stay silent, unlike a damaged one.
TEST_F(SkewPipeDamaged, AWholeTableIsReadAndAMissingOneTellsNothing) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad("10.000,20.000"));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    roadInsertSkewSectionsFromPipes();
    EXPECT_TRUE(Shown("MessageBox").empty());
    dbfKillCurrentClass();
    ASSERT_NO_FATAL_FAILURE(WriteTwoPipes(m_table));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    roadInsertSkewSectionsFromPipes();
    EXPECT_TRUE(Shown("MessageBox").empty());
    EXPECT_EQ(ChainageRecord(120).chainage, 120);
    EXPECT_EQ(ChainageRecord(80).chainage, 80);
}
