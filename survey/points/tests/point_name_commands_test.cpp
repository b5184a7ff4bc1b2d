// The name change and the name constant through their dialogs and the filter
// sheet on a real point database: "A9" incremented in walk order, one name
// for all without "Increment", prefixes and suffixes on 16-character names,
// a removal, the filter's points alone renamed and listed, and a cancelled
// dialog changing nothing.

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "database/points/name_filter.h"
#include "screen_fixture.h"
#include "survey/points/point_name_commands.h"

namespace {

class PointNames : public tScreenTest {
protected:
    void Run(void (*command)(), const std::string& script) {
        m_report.Clear();
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the filter sheet
        uiQueueAnswer(IDOK);  // the print manager
        command();
    }
    // The project's filter keeps the points named pattern out.
    static void Exclude(const char* pattern) {
        NAMEFILT filter{};
        dbfResetFilter(filter);
        std::strcpy(filter.exclude[0], pattern);
        dbfSaveNameFilter(&filter);
    }
    // The old and new names the report lists, after its heading and blank line.
    std::vector<std::pair<std::string, std::string>> Listed() const {
        std::vector<std::pair<std::string, std::string>> listed;
        const std::vector<std::string> lines = LinesFrom("      Old Name             New Name");
        for (std::size_t i = 2; i < lines.size() && !lines[i].empty(); ++i)
            listed.emplace_back(lines[i].substr(2, 16), lines[i].substr(23));
        return listed;
    }
    static std::string Padded(const std::string& name) { return name + std::string(16 - name.size(), ' '); }
    // The names the points of refs hold now.
    static std::vector<std::string> NamesOf(const std::vector<unsigned>& refs) {
        std::vector<std::string> names;
        for (const unsigned ref : refs) {
            SURVCOORD rec{};
            EXPECT_TRUE(dbfGrabCoord(rec, ref));
            names.push_back(rec.name);
        }
        return names;
    }
    // The references in walk order, and their names before the command.
    static std::vector<unsigned> WalkRefs() {
        std::vector<unsigned> refs;
        for (const tMet& met : Walk())
            refs.push_back(met.ref);
        return refs;
    }
};

TEST_F(PointNames, IncrementGivesA9A10A11InWalkOrderToTheFilteredPoints) {
    AddPoint("S1", 1000, 2000, 1);
    AddPoint("KEEP", 1010, 2000, 2);
    AddPoint("S2", 1020, 2005, 3);
    AddPoint("S3", 990, 1995, 4);
    Exclude("KEEP");
    const std::vector<unsigned> refs = WalkRefs();
    std::vector<std::string> expected, old;
    int next = 9;
    for (const std::string& name : NamesOf(refs)) {
        old.push_back(name);
        expected.push_back(name == "KEEP" ? "KEEP" : "A" + std::to_string(next++));
    }
    Run(surveyPointNameChange, "type 1113 A9; check 1026");
    EXPECT_EQ(NamesOf(refs), expected);
    EXPECT_EQ(LinesFrom("  Name Change")[1], "  ===========");
    std::vector<std::pair<std::string, std::string>> listed;
    for (std::size_t i = 0; i < old.size(); ++i)
        if (old[i] != "KEEP")
            listed.emplace_back(Padded(old[i]), Padded(expected[i]));
    EXPECT_EQ(Listed(), listed);
    // Positions and heights are as they were.
    const auto points = StoredPoints();
    EXPECT_EQ(points.at("KEEP").z, 2);
    EXPECT_EQ(points.size(), 4u);
}

TEST_F(PointNames, WithoutIncrementEveryFilteredPointGetsTheSameName) {
    AddPoint("S1", 1000, 2000);
    AddPoint("S2", 1020, 2005);
    AddPoint("S3", 990, 1995);
    const std::vector<unsigned> refs = WalkRefs();
    Run(surveyPointNameChange, "type 1113 MH4");
    EXPECT_EQ(NamesOf(refs), (std::vector<std::string>{"MH4", "MH4", "MH4"}));
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(PointNames, ConstantsGoBeforeAndAfterSixteenCharacterNamesAndComeOff) {
    const unsigned full = AddPoint("ABCDEFGHIJKLMNOP", 1000, 2000);
    const unsigned fifteen = AddPoint("ABCDEFGHIJKLMNO", 1010, 2000);
    const unsigned both = AddPoint("aba", 1020, 2000);
    Run(surveyPointNameConstant, "type 1113 XX; check 1385");
    EXPECT_EQ(LinesFrom("  Name Constant Additions")[1], "  =======================");
    EXPECT_EQ(NamesOf({full, fifteen, both}),
              (std::vector<std::string>{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOX", "abaXX"}));
    // Every filtered point is written and listed, also one left as it was.
    const auto listed = Listed();
    EXPECT_EQ(listed.size(), 3u);
    EXPECT_NE(std::find(listed.begin(), listed.end(),
                        std::make_pair(Padded("ABCDEFGHIJKLMNOP"), Padded("ABCDEFGHIJKLMNOP"))),
              listed.end());
    Run(surveyPointNameConstant, "type 1113 YY");
    EXPECT_EQ(NamesOf({full, fifteen, both}),
              (std::vector<std::string>{"YYABCDEFGHIJKLMN", "YYABCDEFGHIJKLMN", "YYabaXX"}));
    Run(surveyPointNameConstant, "type 1113 YY; check 1386");
    EXPECT_EQ(LinesFrom("  Name Constant Removals")[1], "  ======================");
    EXPECT_EQ(NamesOf({full, fifteen, both}),
              (std::vector<std::string>{"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", "abaXX"}));
}

TEST_F(PointNames, ACancelledDialogOrFilterSheetRenamesNothingAndWritesNoReport) {
    const unsigned ref = AddPoint("S1", 1000, 2000);
    m_report.Clear();
    uiQueueAnswer(IDCANCEL, "type 1113 LOST");
    surveyPointNameChange();
    uiQueueAnswer(IDOK, "type 1113 LOST");
    uiQueueAnswer(IDCANCEL);  // the filter sheet
    surveyPointNameConstant();
    EXPECT_EQ(NamesOf({ref}), (std::vector<std::string>{"S1"}));
    EXPECT_TRUE(ReportLines().empty());
}

}  // namespace
