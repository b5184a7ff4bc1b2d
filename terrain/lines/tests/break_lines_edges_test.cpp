// Break and feature lines at the edges of what the commands are given: lines
// that only touch, answers that change half way through a crossing scan,
// points of other surfaces, full line slots, the display filter, inactive
// surfaces and Escape.

#include <string>

#include "core/defaults.h"
#include "escape_when.h"
#include "database/points/name_filter.h"
#include "database/points/surfaces.h"
#include "terrain/break_lines.h"
#include "terrain_command_fixture.h"

namespace {

class BreakLinesEdges : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        if (dbfIsShowLine() == 0)
            dbfToggleLines();
    }
    void Draw(void (*command)(), std::initializer_list<std::pair<double, double>> clicks) {
        Start(command);
        for (const auto& [h, v] : clicks)
            Click(h, v);
        End();
    }
};

TEST_F(BreakLinesEdges, LinesThatOnlyTouchTheNewLineStay) {
    // The new line W-E runs along v = 2150 from h = 1050 to 1250.
    Point("W", 1050, 2150, 10);
    const unsigned e = Point("E", 1250, 2150, 11);
    const unsigned p = Point("P", 1250, 2100, 12);  // P-Q has E inside it
    const unsigned q = Point("Q", 1250, 2200, 13);
    const unsigned s = Point("S", 1150, 2150, 14);  // S-T starts on the new line
    const unsigned t = Point("T", 1150, 2250, 15);
    const unsigned u = Point("U", 1300, 2150, 16);  // E-U goes on from its end
    const unsigned c = Point("C", 1100, 2150, 17);  // C-D lies along it, through S
    const unsigned d = Point("D", 1200, 2150, 18);
    Line(p, q, true);
    Line(s, t, true);
    Line(e, u, true);
    Line(c, d, true);
    const LineSet before = Lines();
    Draw(terrainAddBreakLine, {{1050, 2150}, {1250, 2150}});
    LineSet after = before;
    after[{"W", "E"}] = false;
    EXPECT_EQ(Lines(), after);
    EXPECT_TRUE(Boxes("Remove feature line?").empty());
}

TEST_F(BreakLinesEdges, NoToALaterFeatureLinePutsBackTheFeatureLineAlreadyAgreedTo) {
    // W-E crosses the break line R-S and the feature lines F-G and P-Q, in
    // whatever order the walk meets them.
    Point("W", 1050, 2150, 10);
    Point("E", 1250, 2150, 11);
    const unsigned r = Point("R", 1100, 2120, 12);
    const unsigned s = Point("S", 1100, 2180, 13);
    const unsigned f = Point("F", 1150, 2120, 14);
    const unsigned g = Point("G", 1150, 2180, 15);
    const unsigned p = Point("P", 1200, 2120, 16);
    const unsigned q = Point("Q", 1200, 2180, 17);
    Line(r, s);
    Line(f, g, true);
    Line(p, q, true);
    const LineSet before = Lines();
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDNO);
    Draw(terrainAddBreakLine, {{1050, 2150}, {1250, 2150}});
    EXPECT_EQ(Boxes("Remove feature line?").size(), 2u);
    EXPECT_EQ(Lines(), before);
}

TEST_F(BreakLinesEdges, ABreakLineRemovesOnlyLinesOfItsOwnSurface) {
    // Points marked to match every surface (0x2000) are still on one surface,
    // and so are their lines.
    const unsigned short kMatchesEvery = 0x2000;
    const struct {
        const char* what;
        unsigned short start;  // W's surface word
        unsigned short other;  // the crossed line's
    } cases[] = {
        {"new line from a marked point", 1 | kMatchesEvery, 2},
        {"crossed line from a marked point", 1, 2 | kMatchesEvery},
    };
    int v = 2060;  // each case on a row of its own
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string n = std::to_string(v);
        Point("W" + n, 1050, v, 10, c.start);
        Point("E" + n, 1250, v, 11);
        Line(Point("P" + n, 1150, v - 30, 12, c.other), Point("Q" + n, 1150, v + 30, 13, 2));
        Line(Point("R" + n, 1200, v - 30, 14), Point("S" + n, 1200, v + 30, 15));
        Draw(terrainAddBreakLine, {{1050, v}, {1250, v}});
        const LineSet lines = Lines();
        EXPECT_EQ(lines.count({"W" + n, "E" + n}), 1u);
        EXPECT_EQ(lines.count({"P" + n, "Q" + n}), 1u);
        EXPECT_EQ(lines.count({"R" + n, "S" + n}), 0u);
        v += 100;
    }
}

TEST_F(BreakLinesEdges, AMarkedPointOfAnotherSurfaceIsFoundButNotJoined) {
    Point("A", 1100, 2100, 10);
    Point("M", 1200, 2100, 11, 2 | 0x2000);  // passes the start's surface selection
    Point("B", 1215, 2100, 12);
    uiQueueAnswer(IDOK);
    Draw(terrainAddBreakLine, {{1100, 2100}, {1200, 2100}});
    const auto boxes = Boxes("Information");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Points must be on the same surface");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(BreakLinesEdges, ALineFromAPointWithNoFreeSlotsIsRefusedAndTheChainStays) {
    const unsigned a = Point("A", 1100, 2100, 10);
    const unsigned b = Point("B", 1200, 2100, 11);
    Point("C", 1100, 2200, 12);
    // A and B each own eight lines, to points far off the view.
    for (int i = 0; i < kOwnLines; ++i) {
        Line(a, Point("FA" + std::to_string(i), 1100 + i, 1800, 1));
        Line(b, Point("FB" + std::to_string(i), 1200 + i, 1800, 1));
    }
    const LineSet before = Lines();
    Draw(terrainAddBreakLine, {{1100, 2100}, {1200, 2100}, {1100, 2200}});
    LineSet after = before;
    after[{"C", "A"}] = false;  // A has shadow slots free, so C owns it
    EXPECT_EQ(Lines(), after);
}

TEST_F(BreakLinesEdges, APointJoinedToItselfStoresNothingAndTheChainGoesOnFromIt) {
    Point("A", 1100, 2100, 10);
    Point("B", 1200, 2100, 11);
    Start(terrainAddBreakLine);
    Click(1100, 2100);
    Click(1101, 2101);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Prompt(), "Break Line: Snap on next point");
    Click(1200, 2100);
    End();
    EXPECT_EQ(Lines(), (LineSet{{{"A", "B"}, false}}));
}

TEST_F(BreakLinesEdges, TheNextPointMustPassTheDisplayFilter) {
    Point("A", 1100, 2100, 10);
    Point("B", 1200, 2100, 11);
    Point("C", 1215, 2100, 12);
    int on = 0;
    NAMEFILT& filter = *dbfGetTerrainFilterPointer(on);
    dbfResetFilter(filter);
    std::snprintf(filter.exclude[0], sizeof filter.exclude[0], "B");
    dbfSetTerrainFilter(1);
    Draw(terrainAddBreakLine, {{1100, 2100}, {1200, 2100}});
    dbfSetTerrainFilter(0);
    EXPECT_EQ(Lines(), (LineSet{{{"A", "C"}, false}}));
}

TEST_F(BreakLinesEdges, RemoveAllLeavesTheLinesOfAnInactiveSurface) {
    const unsigned a = Point("A", 1100, 2100, 10);
    const unsigned b = Point("B", 1200, 2100, 11);
    const unsigned c = Point("C", 1100, 2200, 12, 2);
    const unsigned d = Point("D", 1200, 2200, 13, 2);
    Line(a, b);
    Line(c, d);
    dbfSetSurfaceStatus(2, 0, 0);
    uiQueueAnswer(IDYES);
    Start(terrainRemoveAllBreakLine);
    dbfSetSurfaceStatus(2, 3, 0);
    EXPECT_EQ(Lines(), (LineSet{{{"C", "D"}, false}}));
}

TEST_F(BreakLinesEdges, EscapeStopsAConversionPartWayAndKeepsWhatItChanged) {
    std::vector<unsigned> row;
    for (int i = 0; i < 12; ++i)
        row.push_back(Point("R" + std::to_string(i), 1010 + 30 * i, 2250, 20));
    for (std::size_t i = 0; i + 1 < row.size(); ++i)
        Line(row[i], row[i + 1]);
    uiQueueAnswer(IDOK);
    EscapeWhen escape(*this, Cad(), "Scanning site");
    Start(terrainConvertBreakFeature);
    EXPECT_TRUE(escape.Pressed());
    int features = 0;
    for (const auto& [line, feature] : Lines())
        features += feature ? 1 : 0;
    EXPECT_GT(features, 0);
    EXPECT_LT(features, 11);
    EXPECT_EQ(HelpLine().find("Scanning"), std::string::npos);
}

}  // namespace
