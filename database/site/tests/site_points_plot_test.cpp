// The point and line passes of a repaint, seen in a plot copy: each switch's
// items on their layers and in their pens.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "database/points/names_table.h"
#include "database/points/point_lines.h"
#include "database/site/site_points.h"
#include "platform/xbase/xbase.h"
#include "site_points_fixture.h"

namespace {

// Field by field: points, lines, ..., filter 5, names 6, heights 7, screen
// size 11, symbols 12, name layers 16.
std::string Switches(int points, int lines, int filter, int names, int heights, int nameLayers) {
    char text[128];
    std::snprintf(text, sizeof text, "%d,%d,0,0,%d,%d,%d,0,0,0,1,0,0,0,0,%d,0,0,0", points, lines, filter,
                  names, heights, nameLayers);
    return text;
}

// What (a text, or "line"), its layer (the CAD window keeps layer names in
// capitals) and its pen.
using tItem = std::tuple<std::string, std::string, int>;

class SitePointsPlotTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        // Add takes the survey y (across) before the x (up).
        m_p1 = Add("P1", 10, 10, 10.25, 1);
        m_p2 = Add("P2", 20, 10, 2, 1);
        m_q2 = Add("Q2", 40, 40, 0, 2);  // at height 0, the only point of surface 2
        m_tree = Add("TREE1", 10, 30, 5, 1);
        m_far = Add("FAR", 500, 10, 1, 1);  // outside the painted area
        ASSERT_EQ(dbfAddLine(m_p1, m_p2, 1, 0), 1);
        ASSERT_EQ(dbfAddLine(m_tree, m_p1, 0, 0), 1);
        ASSERT_EQ(dbfAddLine(m_far, m_p2, 0, 0), 1);
    }
    // adjust changes the settings once read.
    std::multiset<tItem> Paint(const std::string& switches, const std::function<void()>& adjust = {}) {
        coreSetJobDefault("Terrain", "DisplayControl", switches.c_str());
        dbfGetDisplaySettings();
        if (adjust)
            adjust();
        StartPlotting();
        _bsRECT area{0, 50, 0, 50};
        dbfRedrawSite(1, &area);
        return Items();
    }
    std::multiset<tItem> Items() {
        std::multiset<tItem> items;
        for (const tPlotted& p : Plotted())
            items.insert({p.type == kRecText ? p.text : "line", p.layer, p.pen});
        return items;
    }
    // The points drawn again one by one, as an edit draws them, into a fresh
    // plot copy.
    std::multiset<tItem> Redrawn(std::initializer_list<unsigned> refs) {
        StartPlotting();
        for (unsigned ref : refs)
            dbfPlotPoint(ref, Grab(ref), 1);
        return Items();
    }
    unsigned m_p1 = 0, m_p2 = 0, m_q2 = 0, m_tree = 0, m_far = 0;
};

TEST_F(SitePointsPlotTest, EachSwitchDrawsItsItemsOnTheSurfacesLayersInTheSurfacesPens) {
    const struct {
        std::string switches;
        std::multiset<tItem> items;
    } cases[] = {
        {Switches(1, 0, 0, 0, 0, 0),
         {{"line", "SURF1POINT", 16},
          {"line", "SURF1POINT", 16},
          {"line", "SURF1POINT", 16},
          {"line", "SURF2POINT", 17}}},
        {Switches(0, 0, 0, 1, 0, 0),
         {{"P1", "SURF1NAME", 16},
          {"P2", "SURF1NAME", 16},
          {"TREE1", "SURF1NAME", 16},
          {"Q2", "SURF2NAME", 17}}},
        {Switches(0, 0, 0, 0, 1, 0),
         {{"10.25", "SURF1HEIGHT", 16}, {"2.00", "SURF1HEIGHT", 16}, {"5.00", "SURF1HEIGHT", 16}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Paint(c.switches), c.items) << c.switches;
}

TEST_F(SitePointsPlotTest, EachLineIsDrawnOnceOnItsKindsLayer) {
    coreSetJobDefault("Terrain", "LineTypes", "21,1");
    Paint(Switches(0, 1, 0, 0, 0, 0));
    const struct {
        double x1, y1, x2, y2;
        const char* layer;
        int pen, lineType;
    } expected[] = {
        {10, 10, 20, 10, "SURF1FEATURE", 16, 1},  // owned by P1
        {20, 10, 500, 10, "SURF1BREAK", 16, 21},  // FAR owns it but lies outside
        {10, 30, 10, 10, "SURF1BREAK", 16, 21},   // owned by TREE1
    };
    const std::vector<tPlotted> lines = Plotted();
    ASSERT_EQ(lines.size(), std::size(expected));
    for (const auto& e : expected) {
        int found = 0;
        for (const tPlotted& p : lines)
            if (std::abs(p.x1 - e.x1) < 1e-6 && std::abs(p.y1 - e.y1) < 1e-6 &&
                std::abs(p.x2 - e.x2) < 1e-6 && std::abs(p.y2 - e.y2) < 1e-6) {
                ++found;
                EXPECT_EQ(p.layer, e.layer);
                EXPECT_EQ(p.pen, e.pen);
                EXPECT_EQ(p.lineType, e.lineType);
            }
        EXPECT_EQ(found, 1) << e.layer;
    }
}

TEST_F(SitePointsPlotTest, ANameLayerRuleTakesOnlyTheItemsItSelects) {
    coreSetJobDefault("NameLayers", "Name1", "TREE*,Trees,0,1,0");
    coreSetJobDefault("NameLayers", "Name2", "P2,Pegs,1,1,1");
    coreSetJobDefault("NameLayers", "Name3", "FAR,Far,0,0,0");
    const std::multiset<tItem> items = Paint(Switches(1, 1, 0, 1, 0, 1));
    EXPECT_EQ(items.count({"TREE1", "TREES", 16}), 1u);
    EXPECT_EQ(items.count({"P2", "PEGS", 16}), 1u);
    EXPECT_EQ(items.count({"line", "PEGS", 16}), 1u);        // P2's marker
    EXPECT_EQ(items.count({"line", "SURF1POINT", 16}), 2u);  // P1's and TREE1's
    // A line takes the rule of its owner's name, whatever the rule's switches:
    // TREE1's to P1, and FAR's drawn from P2.
    EXPECT_EQ(items.count({"line", "TREES", 16}), 1u);
    EXPECT_EQ(items.count({"line", "FAR", 16}), 1u);
    EXPECT_EQ(items.count({"line", "SURF1FEATURE", 16}), 1u);
}

TEST_F(SitePointsPlotTest, TheFilterHidesPointsAndTheLinesToThem) {
    const std::multiset<tItem> items = Paint(Switches(1, 1, 1, 1, 0, 0), [] {
        int on = 0;
        std::strcpy(dbfGetTerrainFilterPointer(on)->exclude[0], "TREE*");
    });
    EXPECT_EQ(items.count({"TREE1", "SURF1NAME", 16}), 0u);
    EXPECT_EQ(items.count({"line", "SURF1BREAK", 16}), 1u);  // FAR's to P2, not TREE1's
    EXPECT_EQ(items.count({"P1", "SURF1NAME", 16}), 1u);
    EXPECT_EQ(items.count({"line", "SURF1FEATURE", 16}), 1u);
}

TEST_F(SitePointsPlotTest, WithoutTheSurveySymbolDrawingASymbolRuleDrawsNothingOfItsOwn) {
    coreSetJobDefault("Symbols", "Symbol1", "TREE*,Tree,1,1,1");
    // Symbols on, points off: the rule would give TREE1 a marker and labels.
    const std::multiset<tItem> items = Paint("0,0,0,0,0,1,0,0,0,0,1,1,0,0,0,0,0,0,0");
    EXPECT_EQ(dbfSiteSwitch(12), 0);
    EXPECT_EQ(items.count({"line", "SURF1POINT", 16}), 0u);
    EXPECT_EQ(items.count({"TREE1", "SURF1NAME", 16}), 1u);
    EXPECT_EQ(items.size(), 4u);  // the four names
}

TEST_F(SitePointsPlotTest, PointsRedrawnWhileTheSettingsAreHeldDrawAsEachAlone) {
    coreSetJobDefault("Terrain", "DisplayControl", Switches(1, 0, 0, 1, 1, 0).c_str());
    dbfGetDisplaySettings();
    const unsigned q3 = Add("Q3", 45, 45, 1.5, 3);
    const std::multiset<tItem> alone = Redrawn({m_p1, m_q2, m_tree, q3});
    EXPECT_EQ(alone.count({"Q2", "SURF2NAME", 17}), 1u);
    EXPECT_EQ(alone.count({"1.50", "SURF3HEIGHT", 18}), 1u);
    {
        const CSitePointRedraws held;
        EXPECT_EQ(Redrawn({m_p1, m_q2, m_tree, q3}), alone);
    }
    // Let go, the settings are read again at the next point.
    coreSetJobDefault("Terrain", "LabelDecimals", "3");
    EXPECT_EQ(Redrawn({m_p1}).count({"10.250", "SURF1HEIGHT", 16}), 1u);
}

TEST_F(SitePointsPlotTest, ThePointPassListsTheNamesItDraws) {
    Paint(Switches(1, 0, 0, 0, 0, 0));
    DATA4St* names = dbfNamesDbPtr();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(dfile4recCount(names), 4);
    EXPECT_EQ(d4seek(names, "TREE1"), r4success);
    EXPECT_NE(d4seek(names, "FAR"), r4success);
}

}  // namespace
