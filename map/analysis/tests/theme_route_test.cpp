// GISTHEMEROUTE in the real CAD window over the topology GISTHEMETOPO made:
// picks of origin and destinations, the listed legs, lengths and totals,
// the route drawn highlighted, and the picks that find no route.

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "line_network_fixture.h"

namespace {

// Drives the route command with simulated clicks over a small hand-made network and compares its
// report, prompts, messages and painting with answers worked out by hand. SetUp draws five arcs
// and makes their topology before each test, since the command refuses to start without a topology
// table. A test then starts the command with Route(), picks an origin and after it destinations,
// and reads what came of it. The command stays active between picks, so a later pick depends on
// the earlier ones. Tests that alter the tables through sqlite3 must refresh the database or the
// theme before they go on.
class ThemeRoute : public LineNetworkTest {
protected:
    // The "Y" of the topology's test, with lengths to report and a name
    // with trailing blanks.
    void SetUp() override {
        LineNetworkTest::SetUp();
        // The lengths carry fractions so that the report shows them cut off and not rounded: 70.7
        // is listed as 70.000 and 60.9 as 60.000.
        Net({{3, {0, 0, 0, -60}, "Stem", 60.9},
             {1, {0, 0, -50, 50}, "West", 70.7},
             {5, {0, 0, 60, 45}, "East", 75.3},
             {2, {-50, 50, -50, 100}, "North West", 50.2},
             {4, {60, 45, 60, 85, 100, 85}, "North East  ", 80.5}});
        Topo(0);
        // Clears what the set-up left behind, so that Messages() holds only what the test itself
        // causes.
        uiClearAnswers();
    }
    // Points on each arc, away from the others.
    static constexpr double kStem[] = {2, -40}, kWest[] = {-27, 23}, kEast[] = {34, 25},
                            kNorthWest[] = {-48, 80}, kNorthEast[] = {80, 87};
    void Pick(const double (&at)[2]) { Click(at[0], at[1]); }
    // The last paint's segments in the highlight's dotted pen, each "MoveTo(..) LineTo(..)".
    std::vector<std::string> Highlighted() const {
        // Follows the selected pen through the recorded calls and collects a MoveTo, joined with
        // the call after it, only while that pen is the dotted one.
        std::vector<std::string> drawn;
        bool dotted = false;
        const std::vector<std::string> calls = m_dc.GetCalls();
        // Stops one call early because calls[i + 1] is read. Written as i + 1 < size, the test
        // also holds for an empty list, where size - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
            if (calls[i].rfind("SelectPen(", 0) == 0)
                dotted = calls[i].rfind("SelectPen(2,", 0) == 0;
            else if (dotted && calls[i].rfind("MoveTo", 0) == 0)
                drawn.push_back(calls[i] + " " + calls[i + 1]);
        }
        return drawn;
    }
};

const std::vector<std::string> kHeading = {"  Shortest Path Calculation", "  ========================="};

// The head is taken by value, so appending to it leaves the shared kHeading as it was.
std::vector<std::string> Lines(std::vector<std::string> head, const std::vector<std::string>& more) {
    head.insert(head.end(), more.begin(), more.end());
    return head;
}

// The only way from 2 to 4 runs over 1 and 5, so the legs can be checked by hand: 80 + 75 + 70 =
// 225. A leg carries the length of the object it arrives at, which is why the origin's own 50.2 is
// missing from the total.
TEST_F(ThemeRoute, EachDestinationListsItsLegsBackToTheOriginWithTheirLengths) {
    Route();
    EXPECT_EQ(Prompt(), "Route: Indicate origin object");
    EXPECT_EQ(Report(), kHeading);
    Pick(kNorthWest);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Prompt(), "Route: Indicate destination object");
    Pick(kNorthEast);
    EXPECT_EQ(
        Report(),
        Lines(kHeading, {"  Shortest path from North West to North East", "",
                         "  East to North East (Distance = 80.000)", "  West to East (Distance = 75.000)",
                         "  North West to West (Distance = 70.000)", "  Total distance = 225.000", ""}));
    EXPECT_EQ(Prompt(), "Route: Indicate destination object");
}

TEST_F(ThemeRoute, TheTreeStaysForMoreDestinationsUntilTheRightButtonAsksForANewOrigin) {
    Route();
    Pick(kNorthWest);
    Pick(kStem);
    // The origin as its own destination is a valid pick: it gives no legs and a total of zero, and
    // no message.
    Pick(kNorthWest);  // the origin itself
    // Without the right click the next pick would be one more destination from North West, not a
    // new origin.
    RightClick(0, 0);
    EXPECT_EQ(Prompt(), "Route: Indicate origin object");
    Pick(kStem);
    Pick(kNorthWest);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(
        Report(),
        Lines(kHeading,
              {"  Shortest path from North West to Stem", "", "  West to Stem (Distance = 60.000)",
               "  North West to West (Distance = 70.000)", "  Total distance = 130.000", "",
               "  Shortest path from North West to North West", "", "  Total distance = 0.000", "",
               // The origin's own length is no leg; the destination's is.
               "  Shortest path from Stem to North West", "", "  West to North West (Distance = 50.000)",
               "  Stem to West (Distance = 70.000)", "  Total distance = 120.000", ""}));
}

TEST_F(ThemeRoute, TheRoutesObjectsAreDrawnHighlightedFromTheDestinationBack) {
    Route();
    Pick(kNorthWest);
    // Only the destination's pick is wrapped in Paint, so the calls examined come from the
    // painting that shows the finished route.
    Paint([&] { Pick(kNorthEast); });
    // Each object's segments: 4 (two), 5, 1, 2; not the stem 3.
    const std::vector<std::string> drawn = Highlighted();
    // Map point (0, 0) falls on pixel (200,150) and y grows upwards, so (60, 45) lands near
    // (260,105), here at (260,104). The objects run from the destination back, but each is drawn
    // in its own vertex order. The origin's object is drawn too, although it is no leg.
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"MoveTo(260,104) LineTo(259,65)", "MoveTo(259,65) LineTo(300,65)",
                                        "MoveTo(200,150) LineTo(260,104)", "MoveTo(200,150) LineTo(149,99)",
                                        "MoveTo(149,99) LineTo(150,49)"}));
}

TEST_F(ThemeRoute, WithoutALengthFieldTheLegsCarryNoDistanceAndNoTotalIsWritten) {
    // The old tables and the old theme go first, since the new network takes the same names. The
    // table list is refilled because sqlite3 dropped the tables without the open database taking
    // part.
    Sqlite("DROP TABLE Net_Top; DROP TABLE Net_Crd; DROP TABLE Net_Atr;");
    mapGetDatabase()->FillTablesArray(0);
    mapGetDatabase()->RemoveThemeByName("Net");
    Net({{1, {0, 0, 50, 0}, "A"}, {2, {50, 0, 50, 50}, "B"}}, false);
    Topo(0);
    uiClearAnswers();
    Route();
    Click(25, 2);
    Click(52, 25);
    EXPECT_EQ(Report(), Lines(kHeading, {"  Shortest path from A to B", "", "  A to B", ""}));
}

TEST_F(ThemeRoute, PicksThatFindNoRouteAreToldAndTheCommandWaitsForTheNext) {
    // 6 lies apart from the "Y"; 8 has coordinates and no attribute row.
    Sqlite("DROP TABLE Net_Top;");
    std::ostringstream sql;
    // Seventeen digits carry a double through text unchanged, so 6 and 7 still share exactly the
    // same point and meet at separation 0.
    sql.precision(17);
    for (const auto& [id, x, y] : std::vector<std::tuple<int, double, double>>{
             {6, -120, -80}, {6, -100, -80}, {7, -100, -80}, {7, -80, -80}, {8, 120, -80}, {8, 140, -80}}) {
        double lon = 0, lat = 0;
        mapGetDatabase()->MapToLonLat(x, y, lon, lat);
        // The subquery numbers the vertices: it counts those the object already has, giving 0 for
        // the first row and 1 for the second.
        sql << "INSERT INTO Net_Crd VALUES (" << id << ",(SELECT count(*) FROM Net_Crd WHERE ID = " << id
            << ")," << lon << "," << lat << ",0,0);";
    }
    sql << "INSERT INTO Net_Atr (GG_ID, NAME, LENGTH) VALUES (6, 'Apart', 20), (7, 'Beyond', 20);";
    Sqlite(sql.str());
    mapGetDatabase()->FillTablesArray(0);
    CTheme& net = *mapGetDatabase()->GetThemeByName("Net");
    // The rows were added behind the theme's back, so its cache and index are rebuilt and its row
    // count set by hand: five arcs plus 6 and 7.
    net.KillCacheFile();
    net.ReGraphicIndex();
    net.NumAttribRows = 7;
    Topo(0);
    uiClearAnswers();
    Route();
    const std::string apart = "Topology does not permit a spanning tree\nCheck the connections in your model";
    // The "Y" and the pair 6 and 7 are two separate pieces, so a tree from either one cannot reach
    // all nodes. A failed origin leaves the command asking for an origin.
    Pick(kNorthWest);
    EXPECT_EQ(Prompt(), "Route: Indicate origin object");
    Click(-110, -78);
    Click(130, -78);  // an object without a node
    Click(0, 105);    // nothing near
    // Each origin's tree starts from fresh nodes and fails again.
    EXPECT_EQ(Messages(), (std::vector<std::string>{apart, apart, "no route from this object",
                                                    "No object found near indicated point"}));
    EXPECT_EQ(Prompt(), "Route: Indicate origin object");
    EXPECT_EQ(Report(), kHeading);
    EXPECT_TRUE(Window().GetFunctionActive());
}

TEST_F(ThemeRoute, ADestinationWithoutAnAttributeRowIsUnknownAndNothingIsDrawn) {
    std::ostringstream sql;
    sql.precision(17);
    // 8 continues the stem down; it has coordinates and no attribute row.
    for (const auto& [sequence, y] : std::vector<std::pair<int, double>>{{0, -60}, {1, -60}, {2, -100}}) {
        double lon = 0, lat = 0;
        mapGetDatabase()->MapToLonLat(0, y, lon, lat);
        sql << "INSERT INTO Net_Crd VALUES (8," << sequence << "," << lon << "," << lat << ",0,0);";
    }
    Sqlite(sql.str());
    CTheme& net = *mapGetDatabase()->GetThemeByName("Net");
    net.KillCacheFile();
    net.ReGraphicIndex();
    Route();
    Pick(kNorthWest);
    Paint([&] { Click(2, -90); });
    EXPECT_EQ(Report(), Lines(kHeading, {"  Shortest path from North West to Unknown", ""}));
    EXPECT_EQ(Highlighted(), std::vector<std::string>{});
}

// Resuming must bring back the prompt of the step the command had reached, so it is tried once
// before and once after the origin is picked.
TEST_F(ThemeRoute, PromptsFollowSuspendResumeAndTheEndFreesTheCommand) {
    Route();
    Window().SuspendFunc();
    EXPECT_EQ(Prompt(), "");
    Window().ResumeFunc();
    EXPECT_EQ(Prompt(), "Route: Indicate origin object");
    Pick(kWest);
    Window().SuspendFunc();
    Window().ResumeFunc();
    EXPECT_EQ(Prompt(), "Route: Indicate destination object");
    Window().EndFunc();
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(Window().GetFunctionActive());
    // A new run starts from its own origin.
    Route();
    EXPECT_EQ(Prompt(), "Route: Indicate origin object");
    Pick(kEast);
    Pick(kNorthEast);
    EXPECT_EQ(Report().back(), "");
    // The report ends with a blank line, so the total is the line before the last.
    EXPECT_EQ(Report()[Report().size() - 2], "  Total distance = 80.000");
}

TEST_F(ThemeRoute, WithoutATopologyTableOrOnACancelNoHookIsInstalled) {
    uiQueueAnswer(IDCANCEL);
    mapThemeRoute();
    // The theme is chosen in the first dialog and the second is cancelled, so both places to back
    // out are covered.
    uiQueueAnswer(IDOK, "select 3031 Net");
    uiQueueAnswer(IDCANCEL);
    mapThemeRoute();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_FALSE(Window().GetFunctionActive());

    Sqlite("DROP TABLE Net_Top;");
    mapGetDatabase()->FillTablesArray(0);
    Route();
    EXPECT_EQ(Messages(), std::vector<std::string>{"No topology table exists for this theme"});
    EXPECT_FALSE(Window().GetFunctionActive());

    // A table of that name without the three columns is no topology.
    Sqlite("CREATE TABLE Net_Top (GG_ID LONG, ARC_ID LONG);");
    mapGetDatabase()->FillTablesArray(0);
    // Removes the message of the run before, so that the next comparison sees only the new one.
    uiClearAnswers();
    Route();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to open topology table Net_Top for theme Net"});
    EXPECT_FALSE(Window().GetFunctionActive());
}

}  // namespace
