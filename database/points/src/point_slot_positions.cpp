/*
 * Keeps, for each cache slot, the positions of its records split into strips of y and sorted by x
 * within each strip, and answers window queries from them. Queries and stamp requests both go
 * through slotPositions, which builds a slot's positions when they are missing or when its bucket
 * or count no longer matches the cache. A record changed in place alters neither of those, so the
 * slot has to be forgotten for the next query to see the change. The table and the scratch vectors
 * are statics shared by all callers, so calls must not overlap.
 */
#include "point_slot_positions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/points/survey_coord.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_coords.h"

namespace {

// Strip numbers are held in a byte while sorting, so this cannot exceed 256.
constexpr int kStrips = 16;

struct Positions {
    bool built = false;
    // What they were built from; a slot refilled without being forgotten is
    // then still caught.
    std::uint32_t bucket = 0;
    std::uint32_t count = 0;
    std::uint64_t stamp = 0;
    double minY = 0;
    double stripHeight = 1;
    // Strip s runs from starts[s] up to starts[s + 1]; the extra entry closes the last strip.
    std::array<std::uint16_t, kStrips + 1> starts{};  // of each strip in sorted
    std::vector<SlotPosition> sorted;

    // Clamps before the cast, as a double outside the range of int cannot be converted. With minY
    // 100 and stripHeight 5, y 112 gives 2.4 and so strip 2, while the highest point, y 180, gives
    // 16 and falls back to strip 15.
    int StripOf(double y) const {
        const double at = (y - minY) / stripHeight;
        return at >= kStrips ? kStrips - 1 : at >= 0 ? static_cast<int>(at) : 0;
    }
};

std::vector<Positions>& all() {
    static std::vector<Positions> instance;  // index 0 unused, as cache slots
    return instance;
}

void build(int cacheSlot, Positions& positions) {
    const CacheSlot& held = dbfCacheSlot(cacheSlot);
    auto& sorted = positions.sorted;
    sorted.clear();
    sorted.reserve(held.count);
    double maxY = -HUGE_VAL;
    positions.minY = HUGE_VAL;
    for (int slot = 1; slot <= static_cast<int>(held.count); ++slot) {
        const unsigned char* image = dbfSlotRecord(cacheSlot, slot);
        SlotPosition p{0, 0, dbfImageHeight(image), dbfImageSurface(image), static_cast<std::uint16_t>(slot)};
        dbfImagePosition(image, p.y, p.x);
        // A NaN lies in no window and would break the order.
        if (std::isnan(p.x) || std::isnan(p.y))
            continue;
        sorted.push_back(p);
        positions.minY = std::min(positions.minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Without a usable record this is minus infinity, and with all records at one y it is 0; both
    // fall back to a height of 1, so that StripOf has a divisor.
    const double height = (maxY - positions.minY) / kStrips;
    positions.stripHeight = std::isfinite(height) && height > 0 ? height : 1;
    // Placed strip by strip, each strip's strip found once, then each strip
    // in x: the order the walks read (the order of equal x within a strip
    // they do not read; they take the slots).
    static std::vector<SlotPosition> placed;
    static std::vector<std::uint8_t> stripOf;
    placed.assign(sorted.begin(), sorted.end());
    stripOf.resize(placed.size());
    std::array<std::uint16_t, kStrips + 1> next{};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        stripOf[i] = static_cast<std::uint8_t>(positions.StripOf(placed[i].y));
        // Counted one place ahead, so that the running sum leaves each strip's first index: counts
        // of 3, 0 and 2 become starts 0, 3, 3 and 5.
        ++next[stripOf[i] + std::size_t{1}];
    }
    for (std::size_t strip = 1; strip <= kStrips; ++strip)
        next[strip] = static_cast<std::uint16_t>(next[strip] + next[strip - 1]);
    // Copied before the placing, which moves next along as its write cursors.
    positions.starts = next;
    for (std::size_t i = 0; i < placed.size(); ++i)
        sorted[next[stripOf[i]]++] = placed[i];
    for (std::size_t strip = 0; strip < kStrips; ++strip)
        std::sort(sorted.begin() + positions.starts[strip], sorted.begin() + positions.starts[strip + 1],
                  [](const SlotPosition& a, const SlotPosition& b) { return a.x < b.x; });
    static std::uint64_t builds = 0;
    // One counter serves all slots, so a stamp tells apart builds of different slots too.
    positions.stamp = ++builds;
    positions.built = true;
    positions.bucket = held.bucket;
    // The cache's count, not the size of sorted: a skipped NaN would otherwise cause a rebuild at
    // every query.
    positions.count = held.count;
}

const Positions& slotPositions(int cacheSlot) {
    auto& every = all();
    if (every.size() <= static_cast<std::size_t>(cacheSlot))
        every.resize(dbfCacheSize() + 1);
    // Taken only after the resize, which may move the elements.
    Positions& positions = every[static_cast<std::size_t>(cacheSlot)];
    const CacheSlot& held = dbfCacheSlot(cacheSlot);
    if (!positions.built || positions.bucket != held.bucket || positions.count != held.count)
        build(cacheSlot, positions);
    return positions;
}

}  // namespace

void dbfPositionsInside(int cacheSlot, double minY, double maxY, double minX, double maxX,
                        std::vector<SlotPosition>& inside) {
    const Positions& positions = slotPositions(cacheSlot);
    const auto begin = positions.sorted.begin();
    const auto byX = [](const SlotPosition& p, double x) { return p.x < x; };
    for (int strip = positions.StripOf(minY); strip <= positions.StripOf(maxY); ++strip) {
        const auto end = begin + positions.starts[static_cast<std::size_t>(strip) + 1];
        // The y test remains necessary, because the outer strips can reach beyond the window.
        for (auto at =
                 std::lower_bound(begin + positions.starts[static_cast<std::size_t>(strip)], end, minX, byX);
             at != end && at->x <= maxX; ++at)
            if (at->y >= minY && at->y <= maxY)
                inside.push_back(*at);
    }
}

std::uint64_t dbfSlotPositionsStamp(int cacheSlot) {
    return slotPositions(cacheSlot).stamp;
}

void dbfForgetSlotPositions(int cacheSlot) {
    auto& every = all();
    // Only the flag is cleared, so the vector's memory serves the next build.
    if (static_cast<std::size_t>(cacheSlot) < every.size())
        every[static_cast<std::size_t>(cacheSlot)].built = false;
}

void dbfForgetAllSlotPositions() {
    all().clear();
}
