// A repaint that runs out of memory part way leaves the site display as it
// was: the next repaint paints what a fresh one does, whichever allocation
// of it failed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "database/points/site_display.h"
#include "database/site/site_dxf_writer.h"
#include "site_quick_contours_repaint_fixture.h"

namespace {

// Large allocations left before the one that fails; none fails while it is
// 0. Only blocks a pass keeps points, sides and pieces in are failed: the
// window system's small ones are not made to survive a failure.
long g_allocationsBeforeFailure = 0;
constexpr std::size_t kLargeAllocation = 4096;
// Set, every large allocation from the one that fails on fails as well, as
// when the system has no more to give; g_refusing says it has begun.
bool g_keepRefusing = false;
bool g_refusing = false;

}  // namespace

// The test program's allocations, one of which a test can make fail.
void* operator new(std::size_t size) {
    if (size >= kLargeAllocation && g_refusing)
        throw std::bad_alloc();
    if (size >= kLargeAllocation && g_allocationsBeforeFailure > 0 && --g_allocationsBeforeFailure == 0) {
        g_refusing = g_keepRefusing;
        throw std::bad_alloc();
    }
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

// The lines of a site DXF export of several of its writer's blocks, each
// kind of line in turn.
void SiteDxfMemoryLines(tSiteDxfWriter& out) {
    const std::string head = tSiteDxfWriter::PairLines(0, "POINT") + tSiteDxfWriter::PairLines(8, "Survey");
    for (int i = 0; i < 20000; ++i) {
        out.Lines(head);
        out.Position(i * 0.5, -i * 0.25);
        out.PairReal(30, i / 7.0);
        out.Pair(62, i % 256);
        out.Pair(1, "P" + std::to_string(i));
    }
}

// An export in which the given large allocation fails (and, kept, every
// one after it): 0 when the failure reached the caller as an exception, or
// nothing failed and the file is whole; 2 for a short file.
int SiteDxfExportFailing(long failing, bool kept, const std::string& whole) {
    char* data = nullptr;
    std::size_t size = 0;
    FILE* file = ::open_memstream(&data, &size);
    bool thrown = false;
    g_keepRefusing = kept;
    g_allocationsBeforeFailure = failing;
    try {
        tSiteDxfWriter out(file, 0);
        SiteDxfMemoryLines(out);
        out.Flush();
    } catch (const std::bad_alloc&) {
        thrown = true;
    }
    g_allocationsBeforeFailure = 0;
    g_refusing = g_keepRefusing = false;
    std::fclose(file);
    const bool written = std::string(data, size) == whole;
    std::free(data);
    return thrown || written ? 0 : 2;
}

// An export takes memory as it goes: when some is refused the export ends
// with the failure, which its caller handles as any other that fails, and
// the writer, destroyed as the failure passes, neither uses what it gave up
// nor throws from its destructor.
TEST(SiteDxfWriterMemory, AnExportThatRunsOutOfMemoryEndsWithTheFailureNotACrash) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    char* data = nullptr;
    std::size_t size = 0;
    FILE* file = ::open_memstream(&data, &size);
    {
        tSiteDxfWriter out(file, 0);
        SiteDxfMemoryLines(out);
    }
    std::fclose(file);
    const std::string whole(data, size);
    std::free(data);
    ASSERT_GT(whole.size(), std::size_t{1} << 20);
    for (const bool kept : {false, true})
        for (long failing = 1; failing <= 24; ++failing)
            EXPECT_EXIT(std::_Exit(SiteDxfExportFailing(failing, kept, whole)), ::testing::ExitedWithCode(0),
                        "")
                << "large allocation " << failing << (kept ? " and every one after it" : "") << " refused";
}

}  // namespace
