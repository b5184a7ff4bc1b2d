/*
 * Makes the triangulation fail or be interrupted and checks that the database comes out with the
 * lines it should have. Failure comes from two feature lines that cross or from one whose ends
 * coincide, interruption from Escape pressed during a named pass. The stored lines are compared
 * with a copy taken after a good run, and the boxes raised, the view and the ERROR marker are
 * looked at as well. Answers to the failure box are queued ahead, behind the dialog's own.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "drawn_lines.h"
#include "escape_when.h"
#include "platform/ui/wnd.h"
#include "triangulate_family.h"
#include "triangulate_fixture.h"

namespace {

class TriangulateFailureTest : public TriangulateTest {
protected:
    // A square cut by a feature line.
    void SetUp() override {
        TriangulateTest::SetUp();
        a = Point(0, 0);
        b = Point(20, 20);
        c = Point(20, 0);
        d = Point(0, 20);
        Point(30, 10);
        Feature(a, b);
    }
    // Triangulated once; then a second feature line across the first.
    void TriangulateThenCross() {
        // The good run gives the lines that a failed one has to leave alone. c-d is then entered
        // in the copy by hand, because it is in the database from here on although no run has
        // accepted it.
        Triangulate();
        m_before = Lines();
        Feature(c, d);
        m_before[MakeTriLine(c, d)] = true;
    }

    // Whether a repaint shows the "ERROR" marker.
    bool MarkerShown() {
        _bsRECT area{0, 0, 400, 300};
        // The marker is looked for among the drawing calls of a repaint, so it counts only when it
        // is really drawn.
        for (const std::string& call : DeviceCallsWhile(Cad(), [&] { dbfEndRedrawSite(&area); }))
            if (call.find("ERROR") != std::string::npos)
                return true;
        return false;
    }

    unsigned a = 0, b = 0, c = 0, d = 0;
    std::map<TriLine, bool> m_before;
};

TEST_F(TriangulateFailureTest, CrossingFeatureLinesAnsweredNoKeepTheLinesAndShowWhereTheyCross) {
    TriangulateThenCross();
    Triangulate({}, {IDNO});
    const auto boxes = Boxes("Triangulation failed");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Error inserting edge in triangulation\nProbably duplicate points or intersecting feature lines\n"
              "Do you want to scan for duplicate points?");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONERROR));
    EXPECT_EQ(boxes[0].owner, Frame().GetSafeHwnd());
    EXPECT_EQ(Lines(), m_before);

    // The second line, c-d, failed: the marker at its middle (across, up), the view on its box.
    const TriangulateFamily& family = terrainTriangulateFamily();
    // c lies 20 across and 0 up, d 0 across and 20 up, so the middle is 10 and 10 from the site's
    // corner. Across is the survey's Y, which is why errorX goes with kY.
    EXPECT_DOUBLE_EQ(family.errorX, kY + 10);
    EXPECT_DOUBLE_EQ(family.errorY, kX + 10);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Cad().gsGetZoomRect(&x1, &y1, &x2, &y2);
    EXPECT_NEAR((x1 + x2) / 2, kY + 10, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, kX + 10, 1e-6);
    EXPECT_LE(std::min(x1, x2), kY);
    EXPECT_GE(std::max(x1, x2), kY + 20);
    EXPECT_LT(std::fabs(x2 - x1), 100);
    EXPECT_TRUE(MarkerShown());
    EXPECT_TRUE(Boxes("Information").empty());
}

TEST_F(TriangulateTest, AFailedLineAlongAnAxisOrOfNoLengthIsStillShown) {
    // The failing line's box has no width, no height, or neither; the view
    // still goes to it, without the window refusing the box.
    const struct {
        const char* what;
        double fromAcross, fromUp, toAcross, toUp;
    } cases[] = {
        {"across", -10, 5, 30, 5},
        {"up", 5, -10, 5, 30},
        {"ends 1e-7 apart", 5, 5, 5 + 1e-7, 5},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.what);
        // What the last round's failure hooked into the redraw goes first, then that round's
        // points.
        dbfSetErrorRedrawHook(nullptr);
        RemoveAllPoints();
        const unsigned a = Point(0, 0), b = Point(20, 20);
        Point(20, 0);
        Point(0, 20);
        Feature(a, b);
        // Inserted after a-b: it either crosses it or has coinciding ends.
        const unsigned c = Point(check.fromAcross, check.fromUp), d = Point(check.toAcross, check.toUp);
        Feature(c, d);
        Triangulate({}, {IDNO});
        ASSERT_EQ(Boxes("Triangulation failed").size(), 1u);
        EXPECT_TRUE(Boxes("Error").empty());
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Cad().gsGetZoomRect(&x1, &y1, &x2, &y2);
        // In the first row the middle is (-10 + 30) / 2 = 10 across and 5 up. The line has no
        // height there, so a view fitted to its bare box would be empty.
        const double midAcross = kY + (check.fromAcross + check.toAcross) / 2;
        const double midUp = kX + (check.fromUp + check.toUp) / 2;
        EXPECT_NEAR((x1 + x2) / 2, midAcross, 1e-6);
        EXPECT_NEAR((y1 + y2) / 2, midUp, 1e-6);
        EXPECT_LE(std::min(x1, x2), kY + std::min(check.fromAcross, check.toAcross));
        EXPECT_GE(std::max(x1, x2), kY + std::max(check.fromAcross, check.toAcross));
        EXPECT_LE(std::min(y1, y2), kX + std::min(check.fromUp, check.toUp));
        EXPECT_GE(std::max(y1, y2), kX + std::max(check.fromUp, check.toUp));
        EXPECT_LT(std::fabs(x2 - x1), 200);
    }
}

// The original point is joined in the good run and is part of m_before; the duplicate comes later
// and has no lines. Removing it therefore leaves m_before unchanged. The crossing itself is not
// resolved: a-b and c-d both stay.
TEST_F(TriangulateFailureTest, CrossingFeatureLinesAnsweredYesRemoveTheDuplicatesAndKeepTheLines) {
    const unsigned original = Point(10, 3);
    TriangulateThenCross();
    const unsigned duplicate = Point(10, 3);  // the last point: removing it moves no other
    Triangulate({}, {IDYES, IDOK});
    ASSERT_EQ(Boxes("Triangulation failed").size(), 1u);
    const auto told = Boxes("Information");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "  1 points removed.");
    SURVCOORD rec{};
    EXPECT_TRUE(dbfGrabCoord(rec, original));
    EXPECT_FALSE(dbfGrabCoord(rec, duplicate));
    EXPECT_EQ(Lines(), m_before);
    EXPECT_FALSE(MarkerShown());
}

TEST_F(TriangulateFailureTest, AFailureWithoutDuplicatesRemovesNothingAndSaysNothingMore) {
    TriangulateThenCross();
    Triangulate({}, {IDYES});
    EXPECT_EQ(Boxes("Triangulation failed").size(), 1u);
    EXPECT_TRUE(Boxes("Information").empty());
    EXPECT_EQ(Lines(), m_before);
}

TEST_F(TriangulateFailureTest, EscapeDuringAPassKeepsThePreviousLines) {
    Triangulate();
    m_before = Lines();
    Point(12, 4);  // a run that went on would join it
    for (const auto& [singlePass, pass] : {std::pair{1, "Generating triangles"}, std::pair{0, "Generating edges"},
                                           std::pair{0, "Generating triangles"}}) {
        EscapeWhen escape(*this, Cad(), pass);
        Triangulate({.singlePass = singlePass});
        EXPECT_TRUE(escape.Pressed()) << pass;
        EXPECT_EQ(Lines(), m_before) << pass;
        EXPECT_TRUE(Boxes("Triangulation failed").empty());
    }
}

TEST_F(TriangulateFailureTest, EscapeWhileThePointsArePreparedOrTheOldLinesDeletedStopsNothing) {
    const unsigned added = Point(12, 4);
    for (const char* pass : {"Preparing points", "Deleting existing breaklines"}) {
        Triangulate();
        // The line is taken out so that finding it again shows the second run went through to its
        // end; left in, it would be there either way.
        dbfDelLine(added, a, 0, 1);
        EscapeWhen escape(*this, Cad(), pass);
        Triangulate();
        EXPECT_TRUE(escape.Pressed()) << pass;
        EXPECT_EQ(Lines().count(MakeTriLine(added, a)), 1u) << pass;
    }
}

TEST_F(TriangulateFailureTest, TheNextRunTakesTheMarkerAway) {
    TriangulateThenCross();
    Triangulate({}, {IDNO});
    ASSERT_TRUE(MarkerShown());
    // Without c-d nothing crosses a-b, so the next run succeeds, and a run that succeeds has to
    // take the marker away.
    dbfDelLine(c, d, 1, 1);
    Triangulate();
    EXPECT_FALSE(MarkerShown());
}

}  // namespace
