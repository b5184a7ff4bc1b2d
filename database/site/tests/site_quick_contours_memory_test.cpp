// A repaint that runs out of memory part way leaves the site display as it
// was: the next repaint paints what a fresh one does, whichever allocation
// of it failed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "database/points/site_display.h"
#include "site_quick_contours_repaint_fixture.h"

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
// Every other form that ends in the deletes above takes its memory from the
// same place, or a library's nothrow or array block is freed by another allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size != 0 ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

class SiteQuickContoursMemoryTest : public SiteQuickContoursRepaintTest {
protected:
    // A repaint of the site in which the given large allocation fails; true
    // when the repaint came to it.
    bool PaintFailing(long failing) {
        StartPlotting();
        _bsRECT area{-5, 25, -5, 25};
        g_allocationsBeforeFailure = failing;
        dbfRedrawSite(1, &area);
        const bool failed = g_allocationsBeforeFailure == 0;
        g_allocationsBeforeFailure = 0;
        return failed;
    }
};

TEST_F(SiteQuickContoursMemoryTest, TheRepaintAfterOneThatRanOutOfMemoryPaintsWhatAFreshOneDoes) {
    const std::vector<std::string> fresh = Paint();
    ASSERT_FALSE(fresh.empty());
    // Each large allocation of a repaint in turn, from a fresh start, until
    // a repaint makes fewer.
    for (long failing = 1;; ++failing) {
        DropKept();
        const bool failed = PaintFailing(failing);
        const std::vector<std::string> painted = Paint();
        ASSERT_TRUE(painted == fresh) << "allocation " << failing << " failed: " << painted.size()
                                      << " calls painted, a fresh repaint paints " << fresh.size();
        if (!failed)
            break;
    }
}

}  // namespace
