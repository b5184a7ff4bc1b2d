// Break and feature lines removed by a click, all in view, or converted to
// the other kind for the points a filter passes.

#include <string>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "terrain/break_lines.h"
#include "terrain_command_fixture.h"

namespace {

// Queues the answers to a command's boxes, starts the command, clicks where a pick is needed, then
// reads the lines back and compares the whole set. A LineSet maps a pair of end names to true for
// a feature line and false for a break line. The removal tests measure against m_before, the
// snapshot SetUp takes, and Without subtracts the lines expected to go. The conversion tests first
// save a project filter, because the command's filter sheet starts from it.
class BreakLinesRemove : public TerrainCommandTest {
protected:
    // A-B a break line and C-D a feature line beside it, 10 apart; X-Y a
    // break line wholly left of the view and B-Z one reaching out of it.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        const unsigned a = Point("A", 1100, 2100, 10);
        const unsigned b = Point("B", 1200, 2100, 11);
        const unsigned c = Point("C", 1100, 2110, 12);
        const unsigned d = Point("D", 1200, 2110, 13);
        const unsigned x = Point("X", 700, 2100, 14);
        const unsigned y = Point("Y", 800, 2100, 15);
        const unsigned z = Point("Z", 900, 2200, 16);
        Line(a, b);
        Line(c, d, true);
        Line(x, y);
        Line(b, z);
        m_before = Lines();
    }
    // Works on a copy, so m_before stays usable for SetLines. Erasing a pair that is not there
    // does nothing, so a misspelt or reversed pair such as B-A leaves the line in the expected set
    // and the comparison fails.
    LineSet Without(std::initializer_list<std::pair<std::string, std::string>> gone) const {
        LineSet lines = m_before;
        for (const auto& line : gone)
            lines.erase(line);
        return lines;
    }
    LineSet m_before;
};

TEST_F(BreakLinesRemove, AClickRemovesTheNearestLineOfTheCommandsKindOnly) {
    // The first click, at v 2108, is 2 from C-D and 8 from A-B, so a search that ignored the kind
    // would fail. B-Z passes about 8.2 from it: move the click up to 2109 and B-Z becomes the
    // nearest break line. The last two clicks lie past the lines' ends, where no line of the kind
    // runs alongside the point, and nothing goes.
    const struct {
        const char* what;
        void (*command)();
        const char* prompt;
        double h, v;
        LineSet after;
    } cases[] = {
        {"break, nearer the feature line", terrainRemoveBreakLine, "Indicate break line to remove", 1150,
         2108, Without({{"A", "B"}})},
        {"feature, nearer the break line", terrainRemoveFeatureLine, "Indicate feature line to remove", 1150,
         2101, Without({{"C", "D"}})},
        {"break, beyond every line's end", terrainRemoveBreakLine, "Indicate break line to remove", 1250,
         2105, m_before},
        {"feature, beyond every line's end", terrainRemoveFeatureLine, "Indicate feature line to remove",
         1050, 2112, m_before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(m_before);
        Start(c.command);
        EXPECT_EQ(cadLibrary().prompt, c.prompt);
        Click(c.h, c.v);
        EXPECT_EQ(Lines(), c.after);
        End();
        EXPECT_EQ(cadLibrary().prompt, "");
    }
}

TEST_F(BreakLinesRemove, WithTheDisplayFilterOnOnlyLinesWhoseEndsItPassesArePicked) {
    int on = 0;
    NAMEFILT& filter = *dbfGetTerrainFilterPointer(on);
    dbfResetFilter(filter);
    std::snprintf(filter.exclude[0], sizeof filter.exclude[0], "A");
    // The switch is turned off again at the end. The check between is an EXPECT, which lets the
    // test run on to that line when it fails; an ASSERT would leave the filter on.
    dbfSetTerrainFilter(1);
    Start(terrainRemoveBreakLine);
    // B-Z passes nearly 17 away; C-D is nearer at 11 but is a feature line.
    Click(1150, 2099);  // beside A-B, whose end A is filtered out: B-Z is the nearest left
    EXPECT_EQ(Lines(), Without({{"B", "Z"}}));
    dbfSetTerrainFilter(0);
}

TEST_F(BreakLinesRemove, EachClickRemovesOneLineAndTheErasedLineLeavesTheScreen) {
    coreSetJobDefault("Terrain", "LineTypes", "1,1");
    Start(terrainRemoveBreakLine);
    const auto calls = CallsWhile([&] { Click(1150, 2099); });
    // Erased by drawing it once more in exclusive-or.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetROP2(7)"), calls.end());
    EXPECT_EQ(VisibleSegments(calls), (std::set<std::string>{Segment(1100, 2100, 1200, 2100)}));
    // Same spot, no restart: with A-B gone the command picks B-Z, so it works from the lines as
    // the last click left them.
    Click(1150, 2099);
    EXPECT_EQ(Lines(), Without({{"A", "B"}, {"B", "Z"}}));
}

// B-Z goes although Z is out of view, since its end B is in view; X-Y has both ends outside and
// stays.
TEST_F(BreakLinesRemove, RemoveAllTakesTheLinesOfItsKindWithAnEndInViewOnceConfirmed) {
    const struct {
        const char* what;
        void (*command)();
        int answer;
        const char* question;
        LineSet after;
    } cases[] = {
        {"break lines, No", terrainRemoveAllBreakLine, IDNO,
         "Are you sure you want to delete ALL visible break lines?", m_before},
        {"feature lines, No", terrainRemoveAllFeatureLine, IDNO,
         "Are you sure you want to delete ALL visible feature lines?", m_before},
        {"break lines, Yes", terrainRemoveAllBreakLine, IDYES,
         "Are you sure you want to delete ALL visible break lines?", Without({{"A", "B"}, {"B", "Z"}})},
        {"feature lines, Yes", terrainRemoveAllFeatureLine, IDYES,
         "Are you sure you want to delete ALL visible feature lines?", Without({{"C", "D"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(m_before);
        uiClearAnswers();
        uiQueueAnswer(c.answer);
        Start(c.command);
        const auto boxes = Boxes("Delete");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.question);
        EXPECT_EQ(Lines(), c.after);
    }
}

TEST_F(BreakLinesRemove, EscapeStopsRemoveAllAfterThePointInHand) {
    // A row of points, each owning a line to the next: far more than one point's lines.
    std::vector<unsigned> row;
    for (int i = 0; i < 12; ++i)
        row.push_back(Point("R" + std::to_string(i), 1010 + 30 * i, 2250, 20));
    for (std::size_t i = 0; i + 1 < row.size(); ++i)
        Line(row[i], row[i + 1]);
    // Eleven row lines and the four of SetUp, 15 in all. The two bounds below therefore ask for 5
    // to 14 left: something was removed, but the run stopped before the end.
    const std::size_t all = Lines().size();
    uiQueueAnswer(IDYES);
    EscapeWhen escape(*this, Cad(), "Deleting all visible break lines");
    Start(terrainRemoveAllBreakLine);
    EXPECT_TRUE(escape.Pressed());
    const LineSet left = Lines();
    EXPECT_LT(left.size(), all);
    EXPECT_GT(left.size(), m_before.size());
    EXPECT_EQ(left.count({"C", "D"}), 1u);
    // An interrupted run must still take its progress text off the help line.
    EXPECT_EQ(HelpLine().find("Deleting"), std::string::npos);
}

class BreakLinesConvert : public TerrainCommandTest {
protected:
    // K1-K2 and K2-M1 on surface 1, K3-K4 on surface 2.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        const unsigned k1 = Point("K1", 1100, 2100, 10);
        const unsigned k2 = Point("K2", 1200, 2100, 11);
        const unsigned m1 = Point("M1", 1200, 2200, 12);
        const unsigned k3 = Point("K3", 1100, 2200, 13, 2);
        const unsigned k4 = Point("K4", 1150, 2250, 14, 2);
        Line(k1, k2);
        Line(k2, m1);
        Line(k3, k4);
    }
    // The project's filter, which the filter sheet starts from and OK keeps.
    static void ProjectFilter(unsigned short surface, const char* include) {
        NAMEFILT filter{};
        // Has to come first, or it would undo the surface and name set below.
        dbfResetFilter(filter);
        filter.surface = surface;
        std::snprintf(filter.include[0], sizeof filter.include[0], "%s", include);
        dbfSaveNameFilter(&filter);
    }
};

TEST_F(BreakLinesConvert, OnlyLinesWhoseTwoEndsPassTheFilterChangeKind) {
    // K2-M1 decides the names case: K2 matches K* but M1 does not, so one passing end is not
    // enough. In the surface cases both ends of a line are on one surface, and lines on the other
    // surface keep their kind.
    const struct {
        const char* what;
        unsigned short surface;
        const char* include;
        LineSet after;
    } cases[] = {
        {"surface 1", 1, "ALL", {{{"K1", "K2"}, true}, {{"K2", "M1"}, true}, {{"K3", "K4"}, false}}},
        {"surface 2", 2, "ALL", {{{"K1", "K2"}, false}, {{"K2", "M1"}, false}, {{"K3", "K4"}, true}}},
        {"names K*", kAllSurfaces, "K*", {{{"K1", "K2"}, true}, {{"K2", "M1"}, false}, {{"K3", "K4"}, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFilter(c.surface, c.include);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        Start(terrainConvertBreakFeature);
        EXPECT_EQ(Lines(), c.after);
        // And back, with every line's ends passing.
        ProjectFilter(kAllSurfaces, "ALL");
        uiQueueAnswer(IDOK);
        Start(terrainConvertFeatureBreak);
        // Also confirms that all three are break lines again, which is the state the next case
        // counts on.
        for (const auto& [line, feature] : Lines())
            EXPECT_FALSE(feature) << line.first << "-" << line.second;
    }
}

TEST_F(BreakLinesConvert, CancellingTheFilterChangesNothing) {
    const LineSet before = Lines();
    uiQueueAnswer(IDCANCEL);
    Start(terrainConvertBreakFeature);
    EXPECT_EQ(Lines(), before);
    // Shows that the sheet did open, so the lines are unchanged because of Cancel and not because
    // the command ended early.
    EXPECT_EQ(DialogsShown("Filter"), 1);
}

}  // namespace
