// The road window during a run of sections: one drawn at once when a
// screen's picture has passed since the last, the others kept, and the run
// ending on the newest.

#include <gtest/gtest.h>

#include "cad/base/fake_tick_source.h"
#include "cross_extract.h"
#include "cross_section_fixture.h"
#include "database/roadwindow/road_window_calls.h"
#include "paced_section_display.h"

namespace {

class PacedSectionDisplay : public CrossSectionTest {
protected:
    // A level section from -width to width at chainage.
    static XSECTION Level(double chainage, double width) {
        XSECTION section{};
        section.capacity = kSectionCapacity;
        section.chainage = chainage;
        section.count = 2;
        section.points[0] = SECTMEM{-width, 100, 0, 0};
        section.points[1] = SECTMEM{width, 100, 0, 0};
        return section;
    }
    // The road window's view once the section alone was shown.
    static _bsRECT ViewOf(XSECTION section) {
        terrainShowCrossSection(section);
        return ShownView();
    }
    static _bsRECT ShownView() {
        _bsRECT view{};
        dbfRoadGetViewLimits(view);
        return view;
    }
};

TEST_F(PacedSectionDisplay, ShowsASectionAScreenAfterTheLastAndEndsOnTheNewest) {
    const XSECTION sections[] = {Level(0, 10), Level(10, 20), Level(20, 30), Level(30, 40), Level(40, 50)};
    _bsRECT views[5];
    for (int i = 0; i < 5; ++i)
        views[i] = ViewOf(sections[i]);
    ASSERT_NE(views[0].left, views[2].left) << "the sections must be told apart by their views";

    tFakeTickSource clock;
    tPacedSectionDisplay<XSECTION, terrainShowCrossSection> display;
    const struct {
        int section;
        DWORD after;  // milliseconds since the step before
        int shown;    // the section the window then shows
    } steps[] = {
        {0, 0, 0},   // the run's first is shown at once
        {1, 10, 0},  // sooner than a screen shows: kept
        {2, 20, 0},  // the newer one kept instead
        {3, 40, 3},  // a screen's picture after the first: shown, the kept one passed over
        {4, 39, 3},  // kept again
    };
    for (const auto& step : steps) {
        clock.Now() += step.after;
        XSECTION section = sections[step.section];
        display.Show(section);
        EXPECT_EQ(ShownView().left, views[step.shown].left) << "section " << step.section;
    }
    display.Finish();
    EXPECT_EQ(ShownView().left, views[4].left) << "the run ends on its newest section";
    // With nothing kept, ending again leaves the window as it is.
    ViewOf(sections[0]);
    display.Finish();
    EXPECT_EQ(ShownView().left, views[0].left);
}

}  // namespace
