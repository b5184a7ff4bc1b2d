// Skew sections where the pipes of a pipe database cross the road: the
// table written by shapelib's DBF functions and read through the program's
// own table calls, each crossing pipe giving a chainage skewed along it.

#include <shapefil.h>

#include <filesystem>
#include <string>
#include <vector>

#include "escape_at_report_line.h"
#include "roads/road_skew_sections.h"
#include "sections/section_editor_state.h"
#include "skew_sections_fixture.h"

namespace {

struct SkewPipe {
    const char* name;
    double y1, x1, y2, x2;
    const char* damagedX1 = nullptr;  // the X1 field's bytes as a damaged table holds them
};

// The pipe table's fields as the pipe databases have them.
void WritePipeTable(const std::string& path, const std::vector<SkewPipe>& pipes) {
    DBFHandle dbf = DBFCreate(path.c_str());
    ASSERT_NE(dbf, nullptr);
    const struct {
        const char* name;
        DBFFieldType type;
        int width, decimals;
    } fields[] = {{"NAME", FTString, 25, 0},    {"Y1", FTDouble, 20, 3},       {"X1", FTDouble, 20, 3},
                  {"Y2", FTDouble, 20, 3},      {"X2", FTDouble, 20, 3},       {"INVERT1", FTDouble, 10, 3},
                  {"INVERT2", FTDouble, 10, 3}, {"TYPE", FTString, 25, 0},     {"INSIZE1", FTDouble, 10, 3},
                  {"INSIZE2", FTDouble, 10, 3}, {"OUTSIZE1", FTDouble, 10, 3}, {"OUTSIZE2", FTDouble, 10, 3},
                  {"NO", FTInteger, 5, 0}};
    for (const auto& f : fields)
        ASSERT_GE(DBFAddField(dbf, f.name, f.type, f.width, f.decimals), 0);
    for (int i = 0; i < static_cast<int>(pipes.size()); ++i) {
        const SkewPipe& p = pipes[static_cast<std::size_t>(i)];
        DBFWriteStringAttribute(dbf, i, 0, p.name);
        DBFWriteDoubleAttribute(dbf, i, 1, p.y1);
        if (p.damagedX1 != nullptr) {
            std::string bytes(p.damagedX1);
            DBFWriteAttributeDirectly(dbf, i, 2, bytes.data());
        } else {
            DBFWriteDoubleAttribute(dbf, i, 2, p.x1);
        }
        DBFWriteDoubleAttribute(dbf, i, 3, p.y2);
        DBFWriteDoubleAttribute(dbf, i, 4, p.x2);
        DBFWriteStringAttribute(dbf, i, 7, "PVC");
        DBFWriteIntegerAttribute(dbf, i, 12, 1);
    }
    DBFClose(dbf);
}

}  // namespace

class SkewPipeSections : public SkewSectionsTest {
protected:
    void SetUp() override {
        SkewSectionsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeGround());
        ASSERT_NO_FATAL_FAILURE(MakeRoad("10.000,20.000"));
        m_table = (m_jobs / "Services.dbf").string();
        coreSetJobDefault("PipeDatabase", "Line1", ("Services," + m_table).c_str());
    }
    void TearDown() override {
        coreDeleteJobItem("PipeDatabase", "Line1");
        SkewSectionsTest::TearDown();
    }
    std::string m_table;
};

TEST_F(SkewPipeSections, EachCrossingPipeGivesAChainageSkewedAlongIt) {
    ASSERT_NO_FATAL_FAILURE(
        WritePipeTable(m_table, {{"east of the road", 1010, 5200, 1030, 5210},
                                 {"leaning forward", 990, 5115, 1010, 5125},
                                 {"damaged", 990, 5100, 1010, 5100, "       51x0.000    "},
                                 {"square", 990, 5080, 1010, 5080},
                                 {"leaning back", 990, 5155, 1010, 5145}}));
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the first pipe database
    roadInsertSkewSectionsFromPipes();
    const struct {
        double chainage;
        int skew;
    } crossings[] = {{120, -27}, {80, 0}, {150, 27}};
    for (const auto& c : crossings) {
        SCOPED_TRACE(c.chainage);
        const CHGBASE record = ChainageRecord(c.chainage);
        EXPECT_EQ(record.chainage, c.chainage);
        EXPECT_EQ(record.skew, c.skew);
        EXPECT_GT(Stored(c.chainage, 1).count, 3);
        EXPECT_GE(Stored(c.chainage, 128).count, 1);
        EXPECT_GE(Stored(c.chainage, 2).count, 3);
    }
    EXPECT_EQ(ChainageRecord(100).chainage, 0);
    // The span widened by a metre for the steps: the road's own chainages
    // just inside it were given their levels.
    EXPECT_GE(Stored(79.5, 128).count, 1);
    EXPECT_GE(Stored(150.5, 128).count, 1);
    EXPECT_EQ(Stored(60, 128).count, 0);

    const std::vector<std::string> report = ReportLines();
    ASSERT_GE(report.size(), 7u);
    // Headed although the first pipe gave no chainage.
    EXPECT_EQ(report[0], "  Chainage Insertion");
    EXPECT_EQ(report[3], "  Inserted :    120.000 at -27\xC2\xB0 skew");
    EXPECT_EQ(report[4], "  Pipe damaged (record 3) passed over: its ends are not numbers");
    EXPECT_EQ(report[5], "  Inserted :     80.000 at 0\xC2\xB0 skew");
    EXPECT_EQ(report[6], "  Inserted :    150.000 at 27\xC2\xB0 skew");
    // Nothing asked beyond the dialog: no pipe is confirmed, and the one
    // that does not cross is passed over silently.
    for (const std::string& text : Shown("MessageBox"))
        EXPECT_EQ(text.find("Insert"), std::string::npos) << text;

    EXPECT_EQ(sectionEditor().active, 1);
    EXPECT_EQ(sectionChainage(), 80);
    EXPECT_EQ(DesignRange(), "10.000,20.000");
}

TEST_F(SkewPipeSections, AMissingTableInsertsNothingAndTheRangeIsKept) {
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    roadInsertSkewSectionsFromPipes();
    EXPECT_TRUE(ReportLines().empty() || ReportLines()[0] != "  Chainage Insertion");
    EXPECT_FALSE(std::filesystem::exists(m_table));
    EXPECT_EQ(Stored(79.5, 128).count, 0);
    EXPECT_EQ(sectionEditor().active, 0);
    EXPECT_EQ(DesignRange(), "10.000,20.000");
}

// Escape pressed during the second pipe's extraction: no pipe after it is
// read, and the chainage of the first still gets its design.
TEST_F(SkewPipeSections, AGroundFailureStopsThePipesAndStillDesignsTheFirst) {
    ASSERT_NO_FATAL_FAILURE(WritePipeTable(m_table, {{"first", 990, 5120, 1010, 5120},
                                                     {"second", 990, 5140, 1010, 5140},
                                                     {"third", 990, 5150, 1010, 5150}}));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    // The heading, then the second insertion.
    ASSERT_NO_FATAL_FAILURE(
        tRunEscapedAtReportLine(*m_cad, *m_report, 5, 1000, [] { roadInsertSkewSectionsFromPipes(); }));
    bool told = false;
    for (const std::string& text : Shown("MessageBox"))
        told |= text == "Could not extract ground sections for chg 140.000";
    EXPECT_TRUE(told);
    EXPECT_EQ(ChainageRecord(150).chainage, 0);
    EXPECT_EQ(Stored(140, 1).count, 0);
    EXPECT_GE(Stored(120, 128).count, 1);
    EXPECT_GE(Stored(120, 2).count, 3);
    LAYBASE record{};
    dbfGrabLayer(120, 2, &record);
    EXPECT_EQ(record.batterFlag, 1);
    EXPECT_EQ(DesignRange(), "10.000,20.000");
}
