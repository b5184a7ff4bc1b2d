#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "database/network/link_records.h"
#include "pipe_db_fixture.h"
#include "script_output.h"

namespace {

const std::vector<std::string> kPipeDbFieldLines = {
    "NAME C 25 0",     "Y1 N 20 3",       "X1 N 20 3",   "Y2 N 20 3",      "X2 N 20 3",
    "INVERT1 N 10 3",  "INVERT2 N 10 3",  "TYPE C 25 0", "INSIZE1 N 10 3", "INSIZE2 N 10 3",
    "OUTSIZE1 N 10 3", "OUTSIZE2 N 10 3", "NO N 5 0"};

PipeDbRecord PipeOf(const char* name, double y1, double x1, double y2, double x2, double invert1,
                    double invert2, double outside1, double outside2, int count) {
    PipeDbRecord pipe;
    coreStrncpy(pipe.name, name, sizeof pipe.name);
    coreStrncpy(pipe.type, "uPVC", sizeof pipe.type);
    pipe.y1 = y1, pipe.x1 = x1, pipe.y2 = y2, pipe.x2 = x2;
    pipe.invert1 = invert1, pipe.invert2 = invert2;
    pipe.insideSize1 = 99, pipe.insideSize2 = 98;  // never stored
    pipe.outsideSize1 = outside1, pipe.outsideSize2 = outside2;
    pipe.count = count;
    return pipe;
}

std::vector<std::string> NamesInOrder(CPipeDbTable& table) {
    std::vector<std::string> names;
    for (int moved = d4top(table.Table()); moved == r4success; moved = d4skip(table.Table(), 1)) {
        PipeDbRecord pipe;
        table.Read(pipe);
        names.emplace_back(pipe.name);
    }
    return names;
}

}  // namespace

TEST_F(PipeDatabase, AMissingTableIsMadeWithItsFieldsAndTagUnlessToldNotTo) {
    const std::string path = PathOf("new.dbf");
    const std::string stale = PathOf("new.mdx");
    std::ofstream(stale) << "left by a table deleted since";
    CPipeDbTable kept(path.c_str(), "New", 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(kept.Open(1), 0);

    CPipeDbTable made(path.c_str(), "New", 0);
    EXPECT_EQ(made.Table(), nullptr);  // made, then closed again
    EXPECT_EQ(ShapelibContents(path), kPipeDbFieldLines);
    EXPECT_NE(FileBytes(stale).find("NAME"), std::string::npos);
    ASSERT_EQ(made.Open(1), 1);
    ASSERT_NE(made.NameTag(), nullptr);
    EXPECT_EQ(d4tagSelected(made.Table()), made.NameTag());
    EXPECT_TRUE(ShownMessageBoxes().empty());

    CPipeDbTable unnamed("", "", 0);
    EXPECT_EQ(unnamed.Open(1), 0);
}

TEST_F(PipeDatabase, AListValueGivesTheNameAndPath) {
    const std::string path = PathOf("Listed.dbf");
    CPipeDbTable listed(("Existing water," + path).c_str(), 0);
    EXPECT_STREQ(listed.Name(), "Existing water");
    EXPECT_STREQ(listed.Path(), path.c_str());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(PipeDatabase, AppendedPipesReadBackAsLinksWithTheirLengthSlopeAndCount) {
    CPipeDbTable table(PathOf("links.dbf").c_str(), "Links", 0);
    PipeDbRecord record;
    LinkRecord link;
    EXPECT_EQ(table.Append(record), 0);  // not open
    EXPECT_FALSE(table.NextLinkRecord(link, true));
    ASSERT_EQ(table.Open(1), 1);
    EXPECT_FALSE(table.NextLinkRecord(link, true));  // empty
    const std::string name25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    struct Case {
        PipeDbRecord pipe;
        double length;
        double slope;
        int number;
        int size1, size2;
    };
    const std::vector<Case> cases = {
        {PipeOf("P1", 0, 0, 30, 40, 101, 100.5, 315.9, 0, 0), 50, 1, 1, 315, 0},
        {PipeOf("P2", 10, 10, 10, 10, 100, 99, 160, 0, 1), 0, 0, 1, 160, 0},  // no length, no slope
        {PipeOf("P3", -5, 3, -5, -7, 99, 100, 1200.2, 600.7, 3), 10, -10, 3, 1200, 600},
    };
    for (const Case& c : cases)
        ASSERT_EQ(table.Append(c.pipe), 1);
    std::strcpy(record.name, name25.substr(0, 24).c_str());
    ASSERT_EQ(table.Append(record), 1);
    table.SetString("NAME", name25.c_str());  // the field holds 25, a record 24
    table.Close();
    ASSERT_EQ(table.Open(0), 1);  // record order
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(table.NextLinkRecord(link, i == 0));
        const Case& c = cases[i];
        EXPECT_STREQ(link.node, c.pipe.name);
        EXPECT_STREQ(link.nextNode, "__");
        EXPECT_STREQ(link.linkType, "uPVC");
        EXPECT_STREQ(link.linkName, "");
        EXPECT_NEAR(link.length, c.length, 1e-9) << c.pipe.name;
        EXPECT_NEAR(link.slope, c.slope, 1e-9) << c.pipe.name;
        EXPECT_EQ(link.number, c.number) << c.pipe.name;
        EXPECT_EQ(link.size1, c.size1);
        EXPECT_EQ(link.size3, c.size1);
        EXPECT_EQ(link.size2, c.size2);
        EXPECT_EQ(link.outerSize, c.size2);
        EXPECT_DOUBLE_EQ(link.startY, c.pipe.y1);
        EXPECT_DOUBLE_EQ(link.endX, c.pipe.x2);
        EXPECT_DOUBLE_EQ(link.inletLevel, c.pipe.invert1);
        EXPECT_DOUBLE_EQ(link.outletLevel, c.pipe.invert2);
        EXPECT_EQ(table.GetDouble("INSIZE1"), 0);
        EXPECT_EQ(table.GetDouble("INSIZE2"), 0);
    }
    ASSERT_TRUE(table.NextLinkRecord(link, false));
    EXPECT_EQ(std::string(link.node), name25.substr(0, 24));
    EXPECT_FALSE(table.NextLinkRecord(link, false));
    EXPECT_EQ(d4recNo(table.Table()), 4);  // stays on the last
    EXPECT_NE(FileBytes(PathOf("links.dbf")).find(name25), std::string::npos);
}

// Sizes a damaged table holds beyond any whole number read as none.
TEST_F(PipeDatabase, OutsideSizesBeyondAWholeNumberReadAsNone) {
    CPipeDbTable table(PathOf("damaged.dbf").c_str(), "Damaged", 0);
    ASSERT_EQ(table.Open(1), 1);
    struct Case {
        const char* outside1;
        const char* outside2;
        int size1, size2;
    };
    const Case cases[] = {{"1e20", "-1e20", 0, 0}, {"-3e9", "inf", 0, 0}, {"2500.7", "-450.2", 2500, -450}};
    for (const Case& c : cases) {
        ASSERT_EQ(table.Append(PipeOf("P", 0, 0, 1, 1, 0, 0, 0, 0, 1)), 1);
        table.SetString("OUTSIZE1", c.outside1);
        table.SetString("OUTSIZE2", c.outside2);
    }
    table.Close();
    ASSERT_EQ(table.Open(0), 1);
    LinkRecord link;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(table.NextLinkRecord(link, i == 0));
        EXPECT_EQ(link.size1, cases[i].size1) << cases[i].outside1;
        EXPECT_EQ(link.size3, cases[i].size1) << cases[i].outside1;
        EXPECT_EQ(link.size2, cases[i].size2) << cases[i].outside2;
        EXPECT_EQ(link.outerSize, cases[i].size2) << cases[i].outside2;
    }
}

TEST_F(PipeDatabase, TwoPipesOfOneNameAreBothInTheTableButOnceInItsNameOrder) {
    CPipeDbTable table(PathOf("twice.dbf").c_str(), "Twice", 0);
    ASSERT_EQ(table.Open(1), 1);
    for (const char* name : {"B", "A", "B"})
        ASSERT_EQ(table.Append(PipeOf(name, 0, 0, 1, 1, 0, 0, 100, 0, 1)), 1);
    EXPECT_EQ(NamesInOrder(table), (std::vector<std::string>{"A", "B"}));
    d4tagSelect(table.Table(), nullptr);
    EXPECT_EQ(NamesInOrder(table), (std::vector<std::string>{"B", "A", "B"}));
}

TEST_F(PipeDatabase, AnOldTableIsRebuiltWithEveryFieldRecordAndDeletionMarkAndItsCopyKept) {
    struct Case {
        const char* file;
        std::vector<PipeField> fields;
        std::vector<std::string> after;  // the rebuilt table's fields
    };
    std::vector<PipeField> withoutInsideSizes;
    for (const PipeField& f : kPipeFields)
        if (std::string(f.name).rfind("INSIZE", 0) != 0)
            withoutInsideSizes.push_back(f);
    withoutInsideSizes.insert(withoutInsideSizes.begin() + 2, {"REMARK", FTString, 12, 0});
    std::vector<PipeField> narrowName = kPipeFields;
    narrowName[0].width = 20;
    std::vector<std::string> withRemark = kPipeDbFieldLines;
    withRemark.push_back("REMARK C 12 0");
    const std::vector<Case> cases = {{"remark.dbf", withoutInsideSizes, withRemark},
                                     {"narrow.dbf", narrowName, kPipeDbFieldLines}};
    const std::string name20 = "ABCDEFGHIJKLMNOPQRST";
    for (const Case& c : cases) {
        const std::vector<Row> rows = {
            {{"NAME", name20}, {"REMARK", "first"}, {"Y1", "1.5"}, {"OUTSIZE1", "315"}, {"NO", "2"}},
            {{"NAME", "GONE"}, {"REMARK", "deleted"}, {"X2", "-7.25"}},
            {{"NAME", "P3"}, {"TYPE", "Cable"}, {"INVERT2", "-0.5"}}};
        const std::string path = WritePipes(c.fields, rows, c.file, {1});
        const std::string before = FileBytes(path);
        uiClearAnswers();
        CPipeDbTable table(path.c_str(), "Old");
        ASSERT_EQ(table.Open(1), 1) << c.file;
        EXPECT_TRUE(ShownMessageBoxes().empty());
        EXPECT_EQ(NamesInOrder(table), (std::vector<std::string>{name20, "GONE", "P3"}));
        table.Close();
        const std::vector<std::string> contents = ShapelibContents(path);
        ASSERT_EQ(contents.size(), c.after.size() + 3) << c.file;
        EXPECT_EQ(std::vector<std::string>(contents.begin(), contents.begin() + c.after.size()), c.after);
        // Values left blank (and the fields the table lacked) stay blank, read as 0.
        const std::string remark = c.after.size() > 13 ? "|first" : "";
        EXPECT_EQ(contents[c.after.size()], name20 + "|1.500|||||||||315.000||2" + remark);
        EXPECT_EQ(contents[c.after.size() + 1].substr(0, 6), "*GONE|");
        EXPECT_EQ(contents[c.after.size() + 2].substr(0, 3), "P3|");
        EXPECT_EQ(FileBytes(PathOf(c.file).replace(PathOf(c.file).size() - 4, 4, ".DBB")), before);
        EXPECT_FALSE(
            std::filesystem::exists(PathOf(c.file).replace(PathOf(c.file).size() - 4, 4, "~new.dbf")));
    }
}

TEST_F(PipeDatabase, AnUpgradeThatCannotBeMadeLeavesTheTableAsItWas) {
    struct Case {
        const char* blocked;  // a folder where the upgrade writes a file
        const char* box;
    };
    const Case cases[] = {{"old.DBB", "Unable to recover data from backup file"},
                          {"old~new.dbf", "Unable to upgrade the pipe database; it is left as it is."}};
    std::vector<PipeField> narrowName = kPipeFields;
    narrowName[0].width = 20;
    for (const Case& c : cases) {
        std::filesystem::remove_all(PathOf("old.DBB"));
        std::filesystem::remove_all(PathOf("old~new.dbf"));
        const std::string path = WritePipes(narrowName, {{{"NAME", "P1"}}, {{"NAME", "P2"}}}, "old.dbf", {1});
        std::filesystem::create_directories(PathOf(c.blocked) + "/in use");
        const std::string before = FileBytes(path);
        uiClearAnswers();
        CPipeDbTable table(path.c_str(), "Old");
        EXPECT_EQ(table.Open(1), 0) << c.blocked;
        ASSERT_EQ(ShownMessageBoxes().size(), 1u) << c.blocked;
        EXPECT_EQ(ShownMessageBoxes()[0].rfind(c.box, 0), 0u) << ShownMessageBoxes()[0];
        EXPECT_NE(ShownMessageBoxes()[0].find(path), std::string::npos) << ShownMessageBoxes()[0];
        EXPECT_EQ(FileBytes(path), before) << c.blocked;
        EXPECT_FALSE(std::filesystem::exists(PathOf("old.mdx")));
        EXPECT_EQ(table.Open(0), 1);  // still readable as it was
        table.Close();
    }
}

TEST_F(PipeDatabase, AnIndexWithoutTheNameTagIsGivenItAndOneThatCannotBeMadeEndsTheOpen) {
    const std::string path = WritePipes(kPipeFields, {{{"NAME", "B"}}, {{"NAME", "A"}}}, "tags.dbf");
    {
        CODE4 code;
        code4initLow(&code, 6401, 1300);
        DATA4St* data = d4open(&code, path.c_str());
        const TAG4INFO other[] = {{"TYPE", "TYPE"}, {nullptr, nullptr}};
        ASSERT_NE(i4create(data, PathOf("tags.mdx").c_str(), other), nullptr);
        code4initUndo(&code);
    }
    CPipeDbTable table(path.c_str(), "Tags");
    ASSERT_EQ(table.Open(1), 1);
    EXPECT_EQ(NamesInOrder(table), (std::vector<std::string>{"A", "B"}));
    EXPECT_NE(d4tag(table.Table(), "TYPE"), nullptr);
    table.Close();

    const std::string blocked = WritePipes(kPipeFields, {{{"NAME", "B"}}}, "blocked.dbf");
    std::filesystem::create_directories(PathOf("blocked.mdx") + "/in use");
    uiClearAnswers();
    CPipeDbTable refused(blocked.c_str(), "Blocked");
    EXPECT_EQ(refused.Open(1), 0);
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].rfind("Unable to create index file", 0), 0u);
    EXPECT_EQ(refused.Table(), nullptr);
}

TEST_F(PipeDatabase, AWrittenTableReadsTheSameInDbfreadAndOgr) {
    const std::string path = PathOf("shared.dbf");
    CPipeDbTable table(path.c_str(), "Shared", 0);
    ASSERT_EQ(table.Open(1), 1);
    ASSERT_EQ(table.Append(PipeOf("W-1", -12.5, 3000.125, -20, 3010, 101.2, -0.75, 315, 0, 2)), 1);
    ASSERT_EQ(table.Append(PipeOf("W-2", 1e6, -2.5e5, 0.001, -0.001, 0, 12.345, 1200, 600, 0)), 1);
    table.Close();

    std::string expected;
    for (const std::string& line : kPipeDbFieldLines)
        expected += line + "\n";
    expected +=
        "W-1|-12.5|3000.125|-20|3010|101.2|-0.75|uPVC|0|0|315|0|2\n"
        "W-2|1000000|-250000|0.001|-0.001|0|12.345|uPVC|0|0|1200|600|0\n";
    EXPECT_EQ(ScriptOutput("pipes_by_dbfread.py", path), expected);

    const std::string ogr = CommandOutput("ogrinfo -ro -al -q '" + path + "'");
    for (const char* value : {"NAME (String) = W-1", "X1 (Real) = 3000.125", "INVERT2 (Real) = -0.750",
                              "NO (Integer) = 2", "Y1 (Real) = 1000000.000", "OUTSIZE2 (Real) = 600.000",
                              "NAME (String) = W-2", "INSIZE1 (Real) = 0.000"})
        EXPECT_NE(ogr.find(value), std::string::npos) << value << "\n" << ogr;
}
