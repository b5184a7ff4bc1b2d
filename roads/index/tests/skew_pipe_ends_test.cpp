// Pipes at the alignment's ends, along it, touching it or beyond it: a
// chainage only where a pipe meets the alignment, the table's order kept.

#include <shapefil.h>

#include <string>
#include <vector>

#include "roads/road_skew_sections.h"
#include "sections/section_editor_state.h"
#include "skew_sections_fixture.h"

namespace {

// Runs the pipe command on small tables, one geometry per case, and compares the "Inserted" lines
// of the report with those expected. Each pipe is held as its two ends, y before x, in the order
// the table's columns take them. Every case rebuilds the road and the table, so no chainage or
// pipe carries over to the next.
struct EndsPipe {
    double y1, x1, y2, x2;
};

// A table of just the fields the skew sections read.
void WriteEndsPipes(const std::string& path, const std::vector<EndsPipe>& pipes) {
    DBFHandle dbf = DBFCreate(path.c_str());
    ASSERT_NE(dbf, nullptr);
    ASSERT_GE(DBFAddField(dbf, "NAME", FTString, 25, 0), 0);
    for (const char* end : {"Y1", "X1", "Y2", "X2"})
        ASSERT_GE(DBFAddField(dbf, end, FTDouble, 20, 3), 0);
    // Column numbers follow the order in which the fields were added: NAME is 0, then Y1, X1, Y2
    // and X2. An empty list leaves a valid table with no records.
    for (int i = 0; i < static_cast<int>(pipes.size()); ++i) {
        const EndsPipe& p = pipes[static_cast<std::size_t>(i)];
        DBFWriteStringAttribute(dbf, i, 0, ("P" + std::to_string(i + 1)).c_str());
        DBFWriteDoubleAttribute(dbf, i, 1, p.y1);
        DBFWriteDoubleAttribute(dbf, i, 2, p.x1);
        DBFWriteDoubleAttribute(dbf, i, 3, p.y2);
        DBFWriteDoubleAttribute(dbf, i, 4, p.x2);
    }
    DBFClose(dbf);
}

}  // namespace

class SkewPipeEnds : public SkewSectionsTest {
protected:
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

// For these square pipes the chainage is x less 5000, so x 5300 gives 300.000. MakeRoad already
// stores chainages 0 and 300, so the cases at the start and at the end also show that an existing
// chainage is still reported as inserted. Touching with one end counts as meeting; lying along the
// alignment does not.
TEST_F(SkewPipeEnds, OnlyAPipeMeetingTheAlignmentGivesAChainage) {
    struct Case {
        const char* name;
        std::vector<EndsPipe> pipes;
        std::vector<std::string> inserted;
    };
    // The alignment runs from (1000, 5000) at chainage 0 to (1000, 5300).
    const Case cases[]{
        {"along it", {{1000, 5010, 1000, 5050}}, {}},
        {"beside it", {{1005, 5010, 1005, 5050}}, {}},
        {"a point on it", {{1000, 5100, 1000, 5100}}, {}},
        {"before the start", {{990, 4990, 1010, 4990}}, {}},
        {"beyond the end", {{990, 5310, 1010, 5310}}, {}},
        {"an empty table", {}, {}},
        {"at the start", {{990, 5000, 1010, 5000}}, {"  Inserted :      0.000 at 0\xC2\xB0 skew"}},
        {"at the end", {{990, 5300, 1010, 5300}}, {"  Inserted :    300.000 at 0\xC2\xB0 skew"}},
        {"ending on it", {{1000, 5100, 1010, 5100}}, {"  Inserted :    100.000 at 0\xC2\xB0 skew"}},
        {"drawn backwards", {{1010, 5120, 990, 5120}}, {"  Inserted :    120.000 at 0\xC2\xB0 skew"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the report, so the lines collected below come from this case alone.
        ASSERT_NO_FATAL_FAILURE(MakeRoad("10.000,20.000"));
        ASSERT_NO_FATAL_FAILURE(WriteEndsPipes(m_table, c.pipes));
        sectionEditor().active = 0;
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        roadInsertSkewSectionsFromPipes();
        std::vector<std::string> inserted;
        for (const std::string& line : ReportLines())
            if (line.rfind("  Inserted :", 0) == 0)
                inserted.push_back(line);
        // Comparing whole lists catches an extra or missing line as well as a wrong chainage or
        // skew.
        EXPECT_EQ(inserted, c.inserted);
        // The section editor opens only when a chainage was inserted.
        EXPECT_EQ(sectionEditor().active, c.inserted.empty() ? 0 : 1);
        EXPECT_EQ(DesignRange(), "10.000,20.000");
        dbfKillCurrentClass();
    }
}
