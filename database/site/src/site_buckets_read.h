#pragma once
// The buckets of the records a kept cut read: their range, and a bit of 32
// for each by its number. A point's partners lie in a few buckets, often a
// block row apart, so that the range alone holds the buckets of the whole
// row between them: an edit there would drop cuts that never read it.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "database/points/point_blocks.h"

struct tSiteBucketsRead {
    std::uint32_t low = UINT32_MAX, high = 0;
    std::uint32_t bits = 0;

    void Add(std::uint32_t bucket) {
        low = std::min(low, bucket);
        high = std::max(high, bucket);
        bits |= Bit(bucket);
    }
    void AddPoint(unsigned ref) { Add(dbfBucketOfPoint(ref)); }
    void Add(const tSiteBucketsRead& other) {
        low = std::min(low, other.low);
        high = std::max(high, other.high);
        bits |= other.bits;
    }
    // Whether one of the buckets (sorted, none twice) was read; so too now
    // and then for one that was not, of the same bit within the range.
    bool HoldsOneOf(const std::vector<std::uint32_t>& sorted) const {
        if (sorted.empty() || high < sorted.front() || low > sorted.back())
            return false;
        for (auto at = std::lower_bound(sorted.begin(), sorted.end(), low); at != sorted.end() && *at <= high; ++at)
            if (bits & Bit(*at))
                return true;
        return false;
    }

private:
    static std::uint32_t Bit(std::uint32_t bucket) { return std::uint32_t{1} << (bucket % 32); }
};
