// The ends are sorted once by their first coordinate, so that each step of
// the chain finds the next end by binary search, not by a scan of them all.

#include "segment_chain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#include "map/database/map_messages.h"

namespace {

constexpr double kMeet = 1e-6;

struct tSegmentEnd {
    _CadPt point;
    std::size_t segment = 0;
    int end = 0;  // 0 the first, 1 the second
    bool used = false;
};

bool Meet(const _CadPt& a, const _CadPt& b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= kMeet;
}

class tChain {
public:
    tChain(const std::vector<_CadPt>& segments, std::vector<tSegmentEnd>& ends)
        : m_segments(segments), m_ends(ends) {
        std::stable_sort(m_ends.begin(), m_ends.end(),
                         [](const tSegmentEnd& a, const tSegmentEnd& b) { return a.point.x > b.point.x; });
    }

    // The first end that no other end meets: nothing continues the chain
    // there. Its neighbours in the order are not enough: ends of equal first
    // coordinate sort by their input order, so an end and the one it meets
    // need not lie side by side.
    tSegmentEnd& Start() {
        for (tSegmentEnd& e : m_ends)
            if (Find(e.point, [&](const tSegmentEnd& other) { return &other != &e; }) == nullptr)
                return e;
        return m_ends.front();
    }

    void Build(std::vector<_CadPt>& output) {
        tSegmentEnd* current = &Start();
        output.push_back(current->point);
        for (;;) {
            current->used = true;
            const _CadPt& far = m_segments[2 * current->segment + (1 - current->end)];
            output.push_back(far);
            const std::size_t segment = current->segment;
            const int otherEnd = 1 - current->end;
            tSegmentEnd* same =
                Find(far, [&](const tSegmentEnd& e) { return e.segment == segment && e.end == otherEnd; });
            if (same == nullptr)
                return;
            same->used = true;
            current = Find(far, [](const tSegmentEnd&) { return true; });
            if (current == nullptr)
                return;
        }
    }

private:
    // An unused end within reach of the point that also passes the test.
    template <class Test>
    tSegmentEnd* Find(const _CadPt& point, Test test) {
        auto from = std::lower_bound(m_ends.begin(), m_ends.end(), point.x + kMeet,
                                     [](const tSegmentEnd& e, double x) { return e.point.x > x; });
        for (auto e = from; e != m_ends.end() && e->point.x >= point.x - kMeet; ++e)
            if (!e->used && Meet(e->point, point) && test(*e))
                return &*e;
        return nullptr;
    }

    const std::vector<_CadPt>& m_segments;
    std::vector<tSegmentEnd>& m_ends;
};

}  // namespace

bool SortAndBuildSegmentList(const std::vector<_CadPt>& segments, std::vector<_CadPt>& output) {
    const std::size_t count = segments.size() / 2 * 2;
    if (count == 0)
        return true;
    std::vector<tSegmentEnd> ends;
    std::vector<_CadPt> chained;
    try {
        ends.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            ends.push_back({segments[i], i / 2, static_cast<int>(i % 2), false});
        chained.reserve(count + 1);
        tChain(segments, ends).Build(chained);
        output.insert(output.end(), chained.begin(), chained.end());
    } catch (const std::bad_alloc&) {
        mapError("Out of memory in SortAndBuildSegmentList");
        return false;
    }
    return true;
}
