#pragma once
// The bounding boxes the intelli-line crossing test tells lines apart by.

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A segment's bounding box. A crossing lies within both segments' boxes
// widened by a tenth of a millimetre, so boxes further apart than that
// cannot cross: most of the lines near a point are passed over on it.
struct SegmentBox {
    // Its low and its high corner, x then y, side by side so that both axes
    // are told at once.
    using tCorner = double __attribute__((vector_size(16)));
    tCorner low{}, high{};

    SegmentBox() = default;
    // A box no other is near.
    static SegmentBox None() {
        constexpr double kFar = std::numeric_limits<double>::infinity();
        SegmentBox none;
        none.low = tCorner{kFar, kFar};
        none.high = tCorner{-kFar, -kFar};
        return none;
    }
    SegmentBox(double ax, double ay, double bx, double by)
        : low{std::min(ax, bx), std::min(ay, by)}, high{std::max(ax, bx), std::max(ay, by)} {}
    void Add(const SegmentBox& o) {
        low = tCorner{std::min(low[0], o.low[0]), std::min(low[1], o.low[1])};
        high = tCorner{std::max(high[0], o.high[0]), std::max(high[1], o.high[1])};
    }
    static constexpr double kApart = 3e-4;  // beyond both widenings
    // All four sides told without a branch between them: whether a line
    // passes near a link is a coin toss.
    bool Near(const SegmentBox& o) const {
#if defined(__SSE2__)
        // The four sides' bits taken in one move: the compiler would take
        // each axis's out of the pair apart.
        const __m128d apart = _mm_set1_pd(kApart);
        const __m128d near = _mm_and_pd(_mm_cmple_pd(o.low - high, apart), _mm_cmple_pd(low - o.high, apart));
        return _mm_movemask_pd(near) == 3;
#else
        const auto near = (o.low - high <= kApart) & (low - o.high <= kApart);
        return (near[0] & near[1]) != 0;
#endif
    }
};
