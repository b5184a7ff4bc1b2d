/*
 * Runs pipesWriteMarkerLayer against a drawing and reads the result back from the layer it names.
 * Line and Circle put objects on a layer beforehand, Write calls the function under test, and
 * Elements and CirclesOf count what the layer then holds. Layers are looked up by name again after
 * a write, because replacing a layer may change its index. Answers to the replace question are
 * queued before Write is called, and uiModalRecords tells whether a question was shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "check_grid_fixture.h"
#include "pipes/marker_layer.h"

class MarkerLayerTest : public DatabaseTest {
protected:
    void Line(short layer) {
        Cad().gsSetPrimHeader(3, 0, 0, layer, 1, 1, 0.0f, 0, 0);
        Cad().gsSetLine(0, 0, 10, 10);
        ASSERT_EQ(Cad().gsAddPrim(), 0);
    }
    void Circle(short layer, double h, double v, double radius = 3) {
        Cad().gsSetPrimHeader(4, 0, 0, layer, 1, 1, 0.0f, 0, 0);
        // The first and last points are the same, radius to the right of the centre, so the arc
        // closes into a full circle.
        Cad().gsSetArc(h + radius, v, h, v, h + radius, v, 0, 1.0f, 0.0f);
        ASSERT_EQ(Cad().gsAddPrim(), 0);
    }
    // Walks the layer until gsGetNextPrim returns zero or less. Entries of type 2 are passed over,
    // so one circle and one line give 2. The handle has to be freed after the walk.
    int Elements(int layer) {
        int count = 0;
        const long handle = Cad().gsGetListHandle(0, static_cast<short>(layer), 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = Cad().gsGetNextPrim(handle)) > 0;)
            count += type != 2 ? 1 : 0;
        Cad().gsFreeListHandle(handle);
        return count;
    }
    std::string CurrentName() {
        char name[64] = "";
        Cad().gsGetCurrentLayerName(name);
        return name;
    }
    bool Write(const char* name, const std::vector<CheckMarker>& markers) {
        return pipesWriteMarkerLayer(Cad(), name, 7, markers);
    }
};

TEST_F(MarkerLayerTest, FourStoredCirclesAroundEachFindingOnTheNamedLayer) {
    ASSERT_TRUE(Write("CLASHES", {{1000.5, -200.25}, {-30, 40}}));
    const int layer = Cad().gsGetLayerIndexFromName("CLASHES");
    ASSERT_GT(layer, 0);
    const std::vector<DrawnCircle> circles = CirclesOf(Cad(), static_cast<short>(layer));
    ASSERT_EQ(circles.size(), 8u);
    const CheckMarker expected[] = {{1000.5, -200.25}, {-30, 40}};
    // Circles come back marker by marker, four to each. Circle 5 belongs to expected[5 / 4], the
    // second marker, and is its second ring: 2.0 * (5 % 4 + 1) * sqrt(2), about 5.657.
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_NEAR(circles[i].h, expected[i / 4].horizontal, 1e-6);
        EXPECT_NEAR(circles[i].v, expected[i / 4].vertical, 1e-6);
        EXPECT_NEAR(circles[i].radius, 2.0 * (i % 4 + 1) * std::sqrt(2.0), 1e-6);
        EXPECT_EQ(circles[i].pen, 7);
        EXPECT_EQ(circles[i].layer, layer);
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(MarkerLayerTest, EmptyFindingsLeaveAnEmptyLayerAndAnEmptyNameWritesNothing) {
    ASSERT_TRUE(Write("CLASHES", {}));
    const int layer = Cad().gsGetLayerIndexFromName("CLASHES");
    ASSERT_GE(layer, 0);
    EXPECT_EQ(Elements(layer), 0);
    const int layers = Cad().gsGetLayerCount();
    EXPECT_FALSE(Write("", {{1, 1}}));
    // An unchanged layer count shows that the refused write did not add a layer before it gave up.
    EXPECT_EQ(Cad().gsGetLayerCount(), layers);
}

TEST_F(MarkerLayerTest, MarkersOfAnEarlierCheckAreReplacedUnasked) {
    ASSERT_TRUE(Write("CLASHES", {{1, 1}, {2, 2}, {3, 3}}));
    // A marker circle drawn from another start point is a marker still.
    Circle(static_cast<short>(Cad().gsGetLayerIndexFromName("clashes")), 50, 50, 6 * std::sqrt(2.0));
    // The layer holds 13 circles by now: three markers of four and one more with the third ring's
    // radius, about 8.485. The name differs in case only, so the same layer must be found and
    // emptied, leaving the 4 circles of the new marker.
    ASSERT_TRUE(Write("Clashes", {{9, 9}}));
    const int layer = Cad().gsGetLayerIndexFromName("CLASHES");
    const std::vector<DrawnCircle> circles = CirclesOf(Cad(), static_cast<short>(layer));
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_NEAR(circles[0].h, 9, 1e-9);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(MarkerLayerTest, ALayerHoldingOtherObjectsIsReplacedOnlyWhenTheUserAgrees) {
    const short layer = static_cast<short>(Cad().gsAddLayer("CLASHES"));
    Circle(layer, 5, 5);
    Line(layer);
    // The answer has to be waiting before Write, which shows its question and returns within the
    // one call.
    uiQueueAnswer(IDNO);
    EXPECT_FALSE(Write("CLASHES", {{1, 1}}));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_NE(uiModalRecords()[0].text.find("\"CLASHES\""), std::string::npos);
    EXPECT_EQ(Elements(Cad().gsGetLayerIndexFromName("CLASHES")), 2);

    uiQueueAnswer(IDYES);
    EXPECT_TRUE(Write("CLASHES", {{1, 1}}));
    // The index is fetched anew, as the old one may not belong to the replaced layer.
    const int now = Cad().gsGetLayerIndexFromName("CLASHES");
    EXPECT_EQ(Elements(now), 4);
    EXPECT_EQ(CirclesOf(Cad(), static_cast<short>(now)).size(), 4u);
}

// Full circles the user drew are the user's, not markers: replacing them is asked.
TEST_F(MarkerLayerTest, ALayerOfOtherCirclesIsReplacedOnlyWhenTheUserAgrees) {
    const short trees = static_cast<short>(Cad().gsAddLayer("TREES"));
    // Marker rings measure about 2.83, 5.66, 8.49 and 11.31. None of these radii matches: 2 and 8
    // are the first and fourth ring without the factor sqrt(2).
    for (const double radius : {3.0, 2.0, 8.0})
        Circle(trees, 40, 60, radius);
    uiQueueAnswer(IDNO);
    EXPECT_FALSE(Write("TREES", {{1, 1}}));
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_NE(uiModalRecords()[0].text.find("\"TREES\""), std::string::npos);
    EXPECT_EQ(Elements(Cad().gsGetLayerIndexFromName("TREES")), 3);
}

// The current layer stays the same layer; the replaced one gives way to the one below.
TEST_F(MarkerLayerTest, CurrentLayerStaysOrMovesBelowTheReplacedOne) {
    // Layers are added in the order ROADS, CLASHES, KERBS, so ROADS lies just below the replaced
    // one. With CLASHES current the write must leave ROADS current; KERBS stays current by name
    // even if its index moves.
    const struct {
        const char* current;
        const char* after;
    } cases[] = {{"CLASHES", "ROADS"}, {"KERBS", "KERBS"}, {"ROADS", "ROADS"}};
    for (const auto& c : cases) {
        for (const char* name : {"ROADS", "CLASHES", "KERBS"})
            Cad().gsAddLayer(name);
        Cad().gsSetCurrentLayer(Cad().gsGetLayerIndexFromName(c.current));
        ASSERT_TRUE(Write("CLASHES", {}));
        EXPECT_EQ(CurrentName(), c.after) << c.current;
        // Layer 0 is made current before each deletion, so a layer is not deleted while current
        // and the next case starts from the same order.
        for (const char* name : {"ROADS", "CLASHES", "KERBS"})
            Cad().gsSetCurrentLayer(0), Cad().gsDeleteLayer(name);
    }
}

// The name is only ever a name: no macro text is made of it.
TEST_F(MarkerLayerTest, AQuotedNameStaysAName) {
    const short yes = static_cast<short>(Cad().gsAddLayer("YES"));
    Line(yes);
    // The name holds a quote, a space and a quote between A and YES. Each of the three becomes an
    // underscore, giving A___YES. Pasted into quoted text it would read as two names, and the
    // layer YES would be touched as well.
    const char* name = "A\" \"YES";
    ASSERT_TRUE(Write(name, {{1, 1}}));
    const int layer = Cad().gsGetLayerIndexFromName("A___YES");
    ASSERT_GE(layer, 0);
    EXPECT_EQ(CirclesOf(Cad(), static_cast<short>(layer)).size(), 4u);
    EXPECT_EQ(Elements(Cad().gsGetLayerIndexFromName("YES")), 1);
    // Writing again under the raw name must reach the same A___YES layer and empty it, so the
    // conversion has to give the same result each time.
    ASSERT_TRUE(Write(name, {}));
    EXPECT_EQ(Elements(Cad().gsGetLayerIndexFromName("YES")), 1);
    EXPECT_EQ(Elements(Cad().gsGetLayerIndexFromName("A___YES")), 0);
}
