// What a contour run keeps of the model for the next run is given back once
// the database it was read from is closed: a closed database's read can
// serve no run, and on a large model it is most of a run's memory.

#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>
#include <string>
#include <vector>

#include "tin_contour_fixture.h"

namespace {

constexpr int kKeptMemorySide = 100;
constexpr double kKeptMemorySpacing = 2;

// The heap in use, small blocks and mapped ones alike, in bytes.
double KeptMemoryHeap() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

class TinContourKeptMemory : public TinContourTest {};

TEST_F(TinContourKeptMemory, AClosedDatabaseKeepsNoRead) {
    std::vector<std::vector<unsigned>> refs(kKeptMemorySide, std::vector<unsigned>(kKeptMemorySide));
    for (int i = 0; i < kKeptMemorySide; ++i)
        for (int j = 0; j < kKeptMemorySide; ++j) {
            const double dy = i * kKeptMemorySpacing, dx = j * kKeptMemorySpacing;
            refs[i][j] = Point("M" + std::to_string(i) + "_" + std::to_string(j), kY0 + dy, kX0 + dx,
                               10 + 3 * std::sin(dx / 37) * std::cos(dy / 29));
        }
    JoinGrid(refs, kKeptMemorySide, kKeptMemorySide);
    const double extent = (kKeptMemorySide - 1) * kKeptMemorySpacing;
    View(kY0 - 10, kX0 - 10, kY0 + extent + 10, kX0 + extent + 10);
    const double before = KeptMemoryHeap();
    ByInterval(0.5);
    ASSERT_FALSE(ReadContours().lines.empty());
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    // Ten thousand points' read is some megabytes; a few small records may stay.
    EXPECT_LT(KeptMemoryHeap() - before, 256.0 * 1024) << "bytes still held after the database closed";
}

}  // namespace
