#pragma once
// Looking ahead in the mesh: links read and records asked into the cache
// before the insertion needs them, so that the far corners of several sides
// are on their way at once rather than each waited for in turn. A look ahead
// reads only pages in memory and touches none of them, so the pages' order
// of use, and with it what is paged, stays as the insertion's own reads make
// it; a link on a page not in memory is not followed (0).

#include "tin_records.h"
#include "tin_topology.h"

// Onext of e as stored, or 0.
[[gnu::always_inline]] inline std::int32_t tinAheadOnext(std::int32_t e) {
    const unsigned char* const record = tinResidentRecordAt(g_tinEdges, e, sizeof(TINEDGE));
    return record != nullptr ? tinNextAt(record) : 0;
}
[[gnu::always_inline]] inline std::int32_t tinAheadOprev(std::int32_t e) {
    const std::int32_t next = tinAheadOnext(tinRotationIndex(e, 1));
    return next != 0 ? tinRotationIndex(next, 1) : 0;
}
[[gnu::always_inline]] inline std::int32_t tinAheadLnext(std::int32_t e) {
    const std::int32_t next = tinAheadOnext(tinRotationIndex(e, 3));
    return next != 0 ? tinRotationIndex(next, 1) : 0;
}
[[gnu::always_inline]] inline std::int32_t tinAheadLprev(std::int32_t e) {
    const std::int32_t next = tinAheadOnext(e);
    return next != 0 ? tinRotationIndex(next, 2) : 0;
}

// The first step for the corner beyond a side, t the edge across it from
// the side's origin (Oprev of the side): the record naming t's far end is
// asked for, and returned for the second step (or null).
[[gnu::always_inline]] inline const unsigned char* tinAheadFarRecord(std::int32_t t) {
    if (t == 0)
        return nullptr;
    const unsigned char* const far = tinResidentRecordAt(g_tinEdges, tinRotationIndex(t, 2), sizeof(TINEDGE));
    if (far != nullptr)
        __builtin_prefetch(far + offsetof(TINEDGE, data));
    return far;
}
// The point the record names, asked for; once the record may have come.
[[gnu::always_inline]] inline void tinAheadPointOf(const unsigned char* edge) {
    if (edge == nullptr)
        return;
    if (const unsigned char* const point =
            tinResidentRecordAt(g_tinPoints, tinDataAt(edge), sizeof(TINPOINT))) {
        __builtin_prefetch(point);
        __builtin_prefetch(point + sizeof(TINPOINT) - 1);
    }
}

// The end points of quad-edge q's rotation-0 edge, asked for ahead of a
// walk's read of them.
[[gnu::always_inline]] inline void tinAheadEndPoints(std::int32_t quad) {
    if (const unsigned char* const records =
            tinResidentRecordAt(g_tinEdges, tinQuadFirstEdge(quad), sizeof(TINEDGE))) {
        tinAheadPointOf(records);
        tinAheadPointOf(records + 2 * sizeof(TINEDGE));
    }
}
