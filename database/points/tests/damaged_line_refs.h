#pragma once
// Line references that name no point of the open database, as a damaged file
// holds them: a removed point's slot past its bucket's count, a bucket past
// the file's last, and a removed point whose bucket was given back. Tests
// plant them in a point's own line slots.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "core/geometry_records.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"

struct tDamagedLineRefs {
    unsigned pastCount;
    unsigned pastLastBucket;
    unsigned removed;
};

// (y, x) lies in the block of the points added last, whose bucket has room:
// a point added there and removed again leaves its bytes past the bucket's
// count. The other removed point goes to the grid's last block, which must
// hold no point, and its bucket is given back. Add every other point first:
// a later one could take either place.
inline tDamagedLineRefs dbfTestDamagedLineRefs(double y, double x) {
    const auto addAndRemove = [](double atY, double atX) {
        SURVCOORD rec{};
        char name[] = "GONE";
        dbfPackStruct(name, atY, atX, 0, 1, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1);
        dbfRemCoord(ref);
        // Its bucket's last point, so none moved into its slot. (What the
        // removal hands back is the next point of the last walk, whichever
        // that was.)
        EXPECT_FALSE(dbfGrabCoord(rec, ref)) << "it was not the last of its bucket";
        return ref;
    };
    RRect grid;
    double blockSize = 0;
    dbfGetExtents(&grid, blockSize);
    const unsigned pastCount = addAndRemove(y, x);
    EXPECT_NE(pastCount % 500, 1u);  // its bucket holds others
    const unsigned removed = addAndRemove(grid.maxY - blockSize / 2, grid.maxX - blockSize / 2);
    EXPECT_EQ(removed % 500, 1u);  // alone in its bucket
    constexpr unsigned kFarBucket = 90000;
    return {pastCount, kFarBucket * 500 + 1, removed};
}

// Writes partners into ref's free own line slots (feature lines when
// feature is set), leaving every other point as it was.
inline void dbfTestPlantLines(unsigned ref, std::initializer_list<unsigned> partners, bool feature = false) {
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    int slot = 0;
    for (unsigned partner : partners) {
        while (slot < kOwnLines && rec.lines[slot] != 0)
            ++slot;
        ASSERT_LT(slot, kOwnLines);
        rec.lines[slot] = partner;
        if (feature)
            rec.features |= static_cast<std::uint8_t>(1u << slot);
    }
    dbfStoreCoord(rec, ref, 1);
}
