#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/store/record_types.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database_fixture.h"
#include "platform/ui/controls.h"

namespace {

class Fences : public DatabaseTest {
protected:
    void WriteFence(const char* name, std::initializer_list<const char*> nodes) {
        int n = 0;
        for (const char* node : nodes)
            coreSetJobDefault(name, ("Node" + std::to_string(++n)).c_str(), node);
    }
    // The primitive the CAD window last displayed.
    short LastPrimType(long& pen, long& fill) {
        short type = 0, mark = 0, layer = 0, lineType = 0;
        long identifier = 0;
        float width = 0;
        Cad().gsGetPrimHeader(type, identifier, mark, layer, pen, lineType, width, fill, mark);
        return type;
    }
};

TEST_F(Fences, AClosedFenceIsReadAsXAndYOfItsNodes) {
    WriteFence("Site Fence", {"10,20", "10,30", "15,30", "10,20", "0,0", "99,99"});
    CArray<PNT_2D_record> poly;
    ASSERT_EQ(dbfGrabFence("Site Fence", poly), 4);
    EXPECT_EQ(poly[0].x, 20);  // field 2
    EXPECT_EQ(poly[0].y, 10);  // field 1
    EXPECT_EQ(poly[2].x, 30);
    EXPECT_EQ(poly[2].y, 15);
}

TEST_F(Fences, OpenShortAndMissingFencesGiveNothing) {
    WriteFence("Open", {"10,20", "10,30", "15,30", "12,25"});
    // Closed means back at the first node: one coordinate alike is not enough.
    WriteFence("Half Open", {"10,20", "10,30", "15,30", "10,25"});
    WriteFence("Two", {"10,20", "10,20"});
    CArray<PNT_2D_record> poly;
    poly.Add(PNT_2D_record{1, 1});
    EXPECT_EQ(dbfGrabFence("Open", poly), 0);
    EXPECT_EQ(poly.GetSize(), 0);
    EXPECT_EQ(dbfGrabFence("Half Open", poly), 0);
    EXPECT_EQ(dbfGrabFence("Two", poly), 0);
    EXPECT_EQ(dbfGrabFence("Missing", poly), 0);
}

TEST_F(Fences, ANodeThatIsNotAFiniteNumberLeavesTheFenceUnread) {
    for (const char* node : {"nan,30", "10,inf", "-inf,30", "10,1e999"}) {
        WriteFence("Damaged", {"10,20", node, "15,30", "10,20"});
        CArray<PNT_2D_record> poly;
        EXPECT_EQ(dbfGrabFence("Damaged", poly), 0) << node;
        EXPECT_EQ(poly.GetSize(), 0) << node;
    }
}

TEST_F(Fences, TheComboListsTheFenceNames) {
    coreSetJobDefault("Fence Names", "Item1", "Site Fence");
    coreSetJobDefault("Fence Names", "Item2", "Pond");
    coreSetJobDefault("Fence Names", "Item4", "after a gap");
    CComboBox box;
    ASSERT_TRUE(box.Create(CBS_DROPDOWNLIST, RECT{0, 0, 100, 100}, &Frame(), 100));
    EXPECT_EQ(dbfFenceCombo(&box), 2);
    ASSERT_EQ(box.GetCount(), 2);
    std::string text;
    box.GetLBText(1, text);
    EXPECT_EQ(text, "Pond");
}

TEST_F(Fences, ASmallFenceIsShownFilledInTheDefaultPensColour) {
    WriteFence("Site Fence", {"10,20", "10,30", "15,30", "10,20"});
    CArray<PNT_2D_record> poly;
    dbfGrabFence("Site Fence", poly);
    dbfDisplayFence(poly);
    long pen = 0, fill = 0;
    EXPECT_EQ(LastPrimType(pen, fill), kRecPolyline);
    EXPECT_EQ(fill, static_cast<long>(Cad().gsGetPenColor(dbfDefaultPen())) | 0x10000000);
    short spline = 0, closed = 0;
    long first = 0, second = 0;
    float width = 0;
    double carried = 0;
    short count = 0;
    Cad().gsGetPolylineheader(spline, closed, first, second, width, carried, count);
    EXPECT_EQ(count, 4);
}

TEST_F(Fences, AFenceIsDrawnWhereItsPointsAreWithSurveyYAcross) {
    WriteFence("Site Fence", {"10,20", "10,30", "15,30", "10,20"});
    CArray<PNT_2D_record> poly;
    dbfGrabFence("Site Fence", poly);
    dbfDisplayFence(poly);
    double across = 0, up = 0;
    float start = 0, end = 0, third = 0;
    short kind = 0;
    ASSERT_EQ(Cad().gsGetPolyvertex(2, across, up, start, end, third, kind), 0);
    EXPECT_DOUBLE_EQ(across, 15);  // the node's y
    EXPECT_DOUBLE_EQ(up, 30);
}

TEST_F(Fences, AFenceLargerThanTheWindowFillsIsDrawnAsLines) {
    const int most = Cad().gsGetEffectiveVertexCount();
    CArray<PNT_2D_record> poly;
    for (int i = 0; i < most; ++i)
        poly.Add(PNT_2D_record{std::cos(i * 0.01) * 100, std::sin(i * 0.01) * 100});
    poly.Add(poly[0]);
    dbfDisplayFence(poly);
    long pen = 0, fill = 0;
    EXPECT_EQ(LastPrimType(pen, fill), kRecLine);
    EXPECT_EQ(pen, dbfDefaultPen());
    // The last side runs back to the first vertex, survey y across.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(Cad().gsGetLine(x1, y1, x2, y2), 0);
    EXPECT_NEAR(x2, poly[0].y, 1e-9);
    EXPECT_NEAR(y2, poly[0].x, 1e-9);
}

TEST_F(Fences, FewerThanThreeNodesShowNothing) {
    WriteFence("Site Fence", {"10,20", "10,30", "15,30", "10,20"});
    CArray<PNT_2D_record> poly;
    dbfGrabFence("Site Fence", poly);
    dbfDisplayFence(poly);
    CArray<PNT_2D_record> two;
    two.Add(PNT_2D_record{0, 0});
    two.Add(PNT_2D_record{5, 5});
    dbfDisplayFence(two);
    long pen = 0, fill = 0;
    EXPECT_EQ(LastPrimType(pen, fill), kRecPolyline);  // still the fence
}

}  // namespace
