// A repaint that runs out of memory part way leaves the site display as it
// was: the next repaint paints what a fresh one does, whichever allocation
// of it failed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "site_points_fixture.h"
#include "site_varied_tin.h"

namespace {

// Large allocations left before the one that fails; none fails while it is
// 0. Only blocks a pass keeps points, sides and pieces in are failed: the
// window system's small ones are not made to survive a failure.
long g_allocationsBeforeFailure = 0;
constexpr std::size_t kLargeAllocation = 4096;

}  // namespace

// The test program's allocations, one of which a test can make fail.
void* operator new(std::size_t size) {
    if (size >= kLargeAllocation && g_allocationsBeforeFailure > 0 && --g_allocationsBeforeFailure == 0)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

class SiteQuickContoursMemoryTest : public tSiteVariedTinTest<SitePointsTest> {
protected:
    void SetUp() override {
        tSiteVariedTinTest<SitePointsTest>::SetUp();
        MakeTin();
        coreSetJobDefault("Plan", "Contour", "0.5,0,0,9,0,1,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,0,0");
        coreSetJobDefault("Terrain", "DisplayContours", "0.0,1,2,3");
        coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
        dbfGetDisplaySettings();
    }
    // A repaint of the site; true when the allocation set to fail came in it.
    bool Repaint(long failing = 0) {
        StartPlotting();
        _bsRECT area{-5, 25, -5, 25};
        g_allocationsBeforeFailure = failing;
        dbfRedrawSite(1, &area);
        const bool failed = failing > 0 && g_allocationsBeforeFailure == 0;
        g_allocationsBeforeFailure = 0;
        return failed;
    }
    std::vector<std::string> Painted() {
        std::vector<std::string> calls;
        for (const tPlotted& p : Plotted()) {
            char text[256];
            std::snprintf(text, sizeof text, "%d %s %d %d %.17g %.17g %.17g %.17g", p.type, p.layer.c_str(), p.pen,
                          p.lineType, p.x1, p.y1, p.x2, p.y2);
            calls.push_back(text);
        }
        return calls;
    }
    // A repaint with another height range: the next one cuts everything anew.
    void DropKept() {
        coreSetJobDefault("Terrain", "MinMaxContour", "1e-6,2e-6");
        dbfGetDisplaySettings();
        Repaint();
        coreSetJobDefault("Terrain", "MinMaxContour", "");
        dbfGetDisplaySettings();
    }
};

TEST_F(SiteQuickContoursMemoryTest, TheRepaintAfterOneThatRanOutOfMemoryPaintsWhatAFreshOneDoes) {
    Repaint();
    const std::vector<std::string> fresh = Painted();
    ASSERT_FALSE(fresh.empty());
    // Each large allocation of a repaint in turn, from a fresh start, until
    // a repaint makes fewer.
    for (long failing = 1;; ++failing) {
        DropKept();
        const bool failed = Repaint(failing);
        Repaint();
        const std::vector<std::string> painted = Painted();
        ASSERT_TRUE(painted == fresh) << "allocation " << failing << " failed: " << painted.size()
                                      << " calls painted, a fresh repaint paints " << fresh.size();
        if (!failed)
            break;
    }
}

}  // namespace
