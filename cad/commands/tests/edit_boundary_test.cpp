// TIDYPOLY: nodes placed, boundaries tracked from node to node along the
// lines that touch, straightened within a tolerance, the old lines kept or
// discarded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cad/edit/boundary_tidy.h"
#include "cad/edit/nearest_element.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "found_elements.h"
#include "line_work_fixture.h"

namespace {

class BoundaryTidyTest : public LineWorkTest {
public:
    void SetUp() override {
        LineWorkTest::SetUp();
        cadBoundaryTidySettings() = tBoundaryTidySettings();
    }
    int Run(const std::string& answers) { return Commands().InvokeVerb("TIDYPOLY", answers.c_str(), false); }
    struct Line {
        Pt2 a, b;
        std::int32_t pen;
        int lineType;
        bool used;
    };
    std::vector<Line> Lines() {
        std::vector<Line> out;
        for (const FoundElement& e : FindElements(Engine(), kRecLine))
            out.push_back({{e.Get<double>(LineLayout::kX1) / kMm, e.Get<double>(LineLayout::kY1) / kMm},
                           {e.Get<double>(LineLayout::kX2) / kMm, e.Get<double>(LineLayout::kY2) / kMm},
                           e.Get<std::int32_t>(LineLayout::kPen),
                           e.bytes[LineLayout::kLineType],
                           tRecordFlags(const_cast<std::uint8_t*>(e.data())).IsUsed()});
        return out;
    }
    // The node circles: centre and radius (mm), with their object's layer.
    struct Node {
        Pt2 c;
        double r;
        int layer;
    };
    std::vector<Node> Nodes() {
        std::vector<Node> out;
        for (const FoundElement& e : FindElements(Engine(), kRecArc)) {
            const double cx = e.Get<double>(ArcLayout::kCentreX), cy = e.Get<double>(ArcLayout::kCentreY);
            out.push_back(
                {{cx / kMm, cy / kMm},
                 std::hypot(e.Get<double>(ArcLayout::kStartX) - cx, e.Get<double>(ArcLayout::kStartY) - cy) /
                     kMm,
                 e.layer});
        }
        return out;
    }
};

TEST_F(BoundaryTidyTest, NodesAreCirclesOfTheRadiusOnPaperInNodeObjectsOnTheNodeLayer) {
    EXPECT_EQ(Run("A 2 " + P(10, 20) + " " + P(-30, 5)), 0);
    const int layer = Engine().GetLayerTable().Find(kNodeLayerName);
    ASSERT_GE(layer, 0);
    EXPECT_EQ(Engine().GetLayerTable().GetCurrentLayer(), layer);
    const auto nodes = Nodes();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_DOUBLE_EQ(nodes[0].c.x, 10);
    EXPECT_DOUBLE_EQ(nodes[0].c.y, 20);
    EXPECT_DOUBLE_EQ(nodes[1].c.x, -30);
    for (const Node& n : nodes) {
        EXPECT_DOUBLE_EQ(n.r * kMm, 200000);  // 2 mm on paper
        EXPECT_EQ(n.layer, layer);
    }
    for (const auto& object : Objects()) {
        tPatternHeader h(const_cast<std::uint8_t*>(object.data()));
        EXPECT_STREQ(h.GetName(), "NODE");
        EXPECT_STREQ(h.GetParentName(), "NODE");
    }
    // The radius is offered again as the default.
    EXPECT_DOUBLE_EQ(cadBoundaryTidySettings().nodeRadius, 2);
    // The nodes are one undo step.
    EXPECT_EQ(Commands().InvokeVerb("UNDO", "", false), 0);
    EXPECT_TRUE(Nodes().empty());
}

TEST_F(BoundaryTidyTest, TheMenuRunsEachToolAndComesBack) {
    struct Case {
        const char* answers;
        const char* asked;  // the polygon question of the tool chosen
    } cases[] = {
        {"D 1 1", "Enter polygon within which to Snaptidy"},
        {"3 1 1", "Enter polygon within which to Snaptidy"},
        {"C 1", "Enter polygon within which to Cliptidy"},
        {"4 1", "Enter polygon within which to Cliptidy"},
    };
    for (const Case& c : cases) {
        Reset();
        // After the tool the menu is asked again (by the user: the typed answers are used up).
        EXPECT_EQ(Run(c.answers), 0) << c.answers;
        ASSERT_GE(user.asked.size(), 2u) << c.answers;
        EXPECT_NE(std::find(user.asked.begin(), user.asked.end(), c.asked), user.asked.end()) << c.answers;
        EXPECT_EQ(user.asked.back(),
                  "&Add nodes,&Tidy up boundaries,&Drawingsnaptidy,drawing&Cliptidy,#,&Quit")
            << c.answers;
    }
}

TEST_F(BoundaryTidyTest, RadiusAndToleranceOfferOneMillimetreUntilAnswered) {
    // The questions left unanswered keep what was offered.
    EXPECT_EQ(Run("A"), 0);
    EXPECT_EQ(Run("T"), 0);
    EXPECT_DOUBLE_EQ(cadBoundaryTidySettings().nodeRadius, 1);
    EXPECT_DOUBLE_EQ(cadBoundaryTidySettings().tolerance, 1);
    EXPECT_EQ(Run("A 3 " + P(0, 0)), 0);
    EXPECT_EQ(Run("A"), 0);
    EXPECT_DOUBLE_EQ(cadBoundaryTidySettings().nodeRadius, 3);
}

TEST_F(BoundaryTidyTest, StraighteningJoinsLinesWhoseEndsLieWithinTheTolerance) {
    // Three traced lines whose inner vertices lie 0.3 mm on paper off the chord.
    struct Case {
        const char* what;
        double tolerance;  // mm on paper
        std::vector<std::pair<Pt2, Pt2>> want;
    } cases[] = {
        {"within the tolerance", 0.5, {{{0, 0}, {30, 0}}}},
        {"beyond the tolerance", 0.2, {{{0, 0}, {10, 0.3}}, {{10, 0.3}, {20, -0.3}}, {{20, -0.3}, {30, 0}}}},
    };
    for (const Case& c : cases) {
        Reset();
        for (const auto& [a, b] : std::vector<std::pair<Pt2, Pt2>>{
                 {{0, 0}, {10, 0.3}}, {{10, 0.3}, {20, -0.3}}, {{20, -0.3}, {30, 0}}}) {
            std::uint8_t* line = AddLine(a.x * kMm, a.y * kMm, b.x * kMm, b.y * kMm);
            tRecordFlags(line).SetUsed(true);
        }
        cadStraightenBoundary(Engine(), Drawing().CurrentObject(), c.tolerance * kPaperMillimetre);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].a.x, c.want[i].first.x, 1e-9) << c.what;
            EXPECT_NEAR(lines[i].a.y, c.want[i].first.y, 1e-9) << c.what;
            EXPECT_NEAR(lines[i].b.x, c.want[i].second.x, 1e-9) << c.what;
            EXPECT_NEAR(lines[i].b.y, c.want[i].second.y, 1e-9) << c.what;
            EXPECT_EQ(lines[i].pen, 8) << c.what;
            EXPECT_EQ(lines[i].lineType, 1) << c.what;
            EXPECT_FALSE(lines[i].used) << c.what;
        }
    }
}

// Two nodes 1 mm in radius at (0, 0) and (60, 0); between them a boundary of
// four lines: the first three stored in order in one object (the first two
// all but straight), the last one drawn backwards in another object, and a
// stray line away from the track.
class TrackedBoundaryTest : public BoundaryTidyTest {
public:
    void SetUp() override {
        BoundaryTidyTest::SetUp();
        ASSERT_EQ(Run("A 1 " + P(0, 0) + " " + P(60, 0)), 0);
        StoreLines({{{0.5, 0}, {15, 0.2}}, {{15, 0.2}, {30, 0}}, {{30, 0}, {45, 10}}});
        StoreLines({{{59.5, 0}, {45, 10}}});
        StoreLines({{{0, 40}, {60, 40}}});
    }
    // Tracking from the first node, the first line picked at its middle.
    std::string Track(const char* finish) {
        return "T 0.5 " + P(0.2, 0.1) + " " + P(7.5, 0.1) + " " + finish;
    }
};

TEST_F(TrackedBoundaryTest, SatisfiedDiscardOldLeavesOnlyTheBoundaryAndTheNodes) {
    EXPECT_EQ(Run(Track("S")), 0);
    // The boundary runs node centre to node centre; the first two lines, whose
    // corner lies 0.2 mm off their chord, are straightened into one.
    const std::vector<std::pair<Pt2, Pt2>> want = {
        {{0, 40}, {60, 40}}, {{0, 0}, {30, 0}}, {{30, 0}, {45, 10}}, {{45, 10}, {60, 0}}};
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(lines[i].a.x, want[i].first.x, 1e-9) << i;
        EXPECT_NEAR(lines[i].a.y, want[i].first.y, 1e-9) << i;
        EXPECT_NEAR(lines[i].b.x, want[i].second.x, 1e-9) << i;
        EXPECT_NEAR(lines[i].b.y, want[i].second.y, 1e-9) << i;
        EXPECT_FALSE(lines[i].used) << i;
        if (i > 0) {
            EXPECT_EQ(lines[i].pen, 8) << i;
            EXPECT_EQ(lines[i].lineType, 1) << i;
        }
    }
    const auto nodes = Nodes();
    ASSERT_EQ(nodes.size(), 2u);
    for (const Node& n : nodes)
        EXPECT_DOUBLE_EQ(n.r, 1);
    // Undoing the segment brings the old lines back and the boundary goes.
    Drawing().addpat("_");
    EXPECT_EQ(Commands().InvokeVerb("UNDO", "", false), 0);
    EXPECT_EQ(Lines().size(), 5u);
    for (const Line& l : Lines()) {
        EXPECT_NE(l.pen, 8);
        EXPECT_FALSE(l.used);
    }
    EXPECT_EQ(Nodes().size(), 2u);
}

TEST_F(TrackedBoundaryTest, KeepOldLeavesBothRestartAndQuitLeaveTheDrawing) {
    struct Case {
        const char* finish;
        std::size_t lines;  // after the segment
    } cases[] = {{"K", 5 + 3}, {"R", 5}, {"Q", 5}};
    for (const Case& c : cases) {
        Reset();
        EXPECT_EQ(Run(Track(c.finish)), 0) << c.finish;
        const auto lines = Lines();
        EXPECT_EQ(lines.size(), c.lines) << c.finish;
        for (const Line& l : lines)
            EXPECT_FALSE(l.used) << c.finish;  // no mark outlives the command
        EXPECT_EQ(Nodes().size(), 2u) << c.finish;
    }
}

TEST_F(BoundaryTidyTest, AnAmbiguousJunctionLosesTheTrackUntilTheUserShowsTheNextLine) {
    // At (47, 0) the boundary forks: the walk cannot choose, the user shows
    // the line on to the second node, and the fork's other branch stays.
    ASSERT_EQ(Run("A 1 " + P(0, 0) + " " + P(60, 0)), 0);
    StoreLines({{{0.5, 0}, {45, 0}}});
    StoreLines({{{47, 0}, {47, 30}}});
    StoreLines({{{59.5, 0}, {47, 0}}});
    EXPECT_EQ(Run("T 0.5 " + P(0.2, 0.1) + " " + P(20, 0.1) + " " + P(50, 0.1) + " S"), 0);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].a.x, 47);  // the branch
    EXPECT_DOUBLE_EQ(lines[0].b.y, 30);
    EXPECT_DOUBLE_EQ(lines[1].a.x, 0);  // the boundary across the gap
    EXPECT_DOUBLE_EQ(lines[1].b.x, 60);
    EXPECT_DOUBLE_EQ(lines[1].b.y, 0);
}

TEST_F(BoundaryTidyTest, TheNextRecordOfTheObjectPassesAJunctionWithoutAsking) {
    // The same fork, but the line on is the next record of the object: the
    // walk takes it without a search, so nothing is ambiguous.
    ASSERT_EQ(Run("A 1 " + P(0, 0) + " " + P(60, 0)), 0);
    StoreLines({{{47, 0}, {47, 30}}});
    StoreLines({{{0.5, 0}, {47, 0}}, {{47, 0}, {59.5, 0}}});
    EXPECT_EQ(Run("T 0.5 " + P(0.2, 0.1) + " " + P(20, 0.1) + " S"), 0);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].b.y, 30);  // the branch
    EXPECT_DOUBLE_EQ(lines[1].a.x, 0);
    EXPECT_DOUBLE_EQ(lines[1].b.x, 60);
}

TEST_F(BoundaryTidyTest, NodeSearchFindsOnlyUnmarkedCirclesOnTheNodeLayer) {
    // A circle on another layer and a marked node are passed over.
    AddArc(0, 0, 1 * kMm, 0, 2 * 3.14159265358979323846);
    Drawing().addpat("_");
    const int layer = Engine().GetLayerTable().Add(kNodeLayerName);
    Drawing().addpat("NODE");
    tPatternHeader(Drawing().CurrentObject()).SetLayer(static_cast<std::int16_t>(layer));
    std::uint8_t* marked = AddArc(1 * kMm, 0, 1 * kMm, 0, 2 * 3.14159265358979323846);
    tRecordFlags(marked).SetUsed(true);
    AddArc(5 * kMm, 0, 1 * kMm, 0, 2 * 3.14159265358979323846);
    Engine().UpdateObjectExtents(Drawing().CurrentObject());
    Drawing().addpat("_");
    tElementPicks picks;
    const double d = cadPickNearestElement(Engine(), 0, 0, kPickNodes, picks);
    EXPECT_DOUBLE_EQ(d, 5 * kMm);
    EXPECT_EQ(picks.second.elementOffset, picks.first.elementOffset);  // a lone candidate
    EXPECT_GE(cadPickNearestElement(Engine(), 900 * kMm, 0, kPickNodes, picks), kNothingFound);
}

}  // namespace
