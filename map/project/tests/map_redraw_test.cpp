// The paint hook over a real project and the real CAD window: visible themes
// drawn in draw order, each within its zoom limits; and a theme's selection
// highlight cleared with every object's class kept.

#include <gtest/gtest.h>

#include <cmath>

#include "two_region_themes_fixture.h"

namespace {

// Drives the window's paint path through Redrawn() and reads back the one colour that results: a
// theme's fill when it was painted last, or white when nothing was drawn. The tests change draw
// order, visibility, zoom limits or the project-open flag on the fixture's two themes and redraw
// after each change. The last test leaves painting aside and checks what clearing a highlight does
// to the legend's object entries and to the view's dirty flag.
class MapRedraw : public TwoRegionThemesTest {
protected:
    double ViewWidth() {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Window().gsGetZoomRect(&x1, &y1, &x2, &y2);
        return std::fabs(x2 - x1);
    }
};

TEST_F(MapRedraw, VisibleThemesDrawInDrawOrderTheLastOnTop) {
    EXPECT_EQ(Redrawn(), kSecondFill);
    m_first->DrawOrder = 2;
    // Draw order 2 puts the first theme last once the list is sorted, so its fill covers the
    // second's.
    mapGetDatabase()->m_ThemeList->Sort();
    EXPECT_EQ(Redrawn(), kFirstFill);
    m_first->Legend->Visible = 0;
    EXPECT_EQ(Redrawn(), kSecondFill);
    m_second->Legend->Visible = 0;
    EXPECT_EQ(Redrawn(), RGB(255, 255, 255));
}

TEST_F(MapRedraw, WithoutAnOpenProjectNothingIsDrawn) {
    mapState().projectOpen = 0;
    EXPECT_EQ(Redrawn(), RGB(255, 255, 255));
}

struct tZoomCase {
    const char* what;
    double lower, upper;  // as multiples of the view's width, or absolute below 1e-11
    bool absolute;
    bool drawn;
};

TEST_F(MapRedraw, AThemeIsLeftOutWhenTheViewsWidthLiesBeyondItsZoomLimits) {
    // With the second theme hidden, the colour read back depends on the first theme alone: its
    // fill means drawn, anything else means left out.
    m_second->Legend->Visible = 0;
    const double width = ViewWidth();
    ASSERT_GT(width, 0);
    const tZoomCase cases[] = {
        {"no limits", 0, 0, false, true},
        {"lower limit above the view", 1.25, 0, false, false},
        {"lower limit below the view", 0.5, 0, false, true},
        {"lower limit above by its rounding", 1 + 1e-13, 0, false, true},
        {"lower limit above by more", 1 + 1e-11, 0, false, false},
        {"upper limit below the view", 0, 0.8, false, false},
        {"upper limit above the view", 0, 3, false, true},
        {"upper limit below by its rounding", 0, 1 - 1e-13, false, true},
        {"upper limit below by more", 0, 1 - 1e-11, false, false},
        {"limits of about zero are none", 1e-13, 1e-13, true, true},
        {"limits of 1e-12 are none", 1e-12, -1e-12, true, true},
        {"an upper limit just past 1e-12 is one", 0, 1.5e-12, true, false},
        {"a negative upper limit lies below every view", 0, -0.5, false, false},
        {"a negative lower limit", -2, 0, false, true},
        {"between both limits", 0.5, 2, false, true},
    };
    for (const tZoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A lower limit of 1.25 asks for a view at least 1.25 times as wide as this one, so
        // nothing is drawn. The absolute cases skip the scaling because they probe the 1e-12
        // cutoff itself, which a factor of the width would move.
        m_first->Legend->LowerZoomLimit = c.absolute ? c.lower : c.lower * width;
        m_first->Legend->UpperZoomLimit = c.absolute ? c.upper : c.upper * width;
        EXPECT_EQ(Redrawn() == kFirstFill, c.drawn);
    }
}

TEST_F(MapRedraw, ClearingTheHighlightUnselectsEveryObjectAndKeepsItsClass) {
    m_first->Legend->ObjectEntries = {{1, {2, 1}}, {5, {0, 1}}, {9, {3, 0}}};
    m_second->Legend->ObjectEntries = {{1, {1, 1}}};
    // Cleared first, so a dirty flag seen afterwards comes from the call under test.
    Window().gsSetViewDirty(false);
    mapClearSelectionHighlight("First");
    for (const auto& [id, entry] : m_first->Legend->ObjectEntries)
        EXPECT_EQ(entry.Selected, 0) << id;
    EXPECT_EQ(m_first->Legend->ObjectEntries.at(1).Index, 2);
    EXPECT_EQ(m_first->Legend->ObjectEntries.at(5).Index, 0);
    EXPECT_EQ(m_first->Legend->ObjectEntries.at(9).Index, 3);
    EXPECT_EQ(m_second->Legend->ObjectEntries.at(1).Selected, 1);
    EXPECT_TRUE(Window().gsGetViewDirty());
    // A name of no theme, or of another case, does nothing.
    Window().gsSetViewDirty(false);
    mapClearSelectionHighlight("second");
    mapClearSelectionHighlight(nullptr);
    EXPECT_EQ(m_second->Legend->ObjectEntries.at(1).Selected, 1);
    EXPECT_FALSE(Window().gsGetViewDirty());
}

}  // namespace
