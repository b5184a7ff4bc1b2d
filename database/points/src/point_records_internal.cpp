/*
 * Keeps both ends of a line in step when a point's reference changes, and serves the record code
 * with a surface's status and the notice of a damaged reference. A line stands as an own line in
 * one record and as a shadow in its partner's, so a redirection looks in the opposite list.
 * Partners are reached by grabbing, which can change what the cache holds.
 */
#include "point_records_internal.h"

#include <cstring>

#include "core/messages.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_database_errors.h"
#include "point_database_state.h"

namespace {

constexpr std::size_t kLinesOffset = 44;
constexpr std::size_t kShadowsOffset = 76;

void replaceReferences(std::uint32_t partner, std::size_t offset, int count, std::uint32_t from,
                       std::uint32_t to) {
    RecordAt at{};
    if (!dbfGrabRecord(partner, at))
        return;
    unsigned char* references = dbfRecordImage(at) + offset;
    bool replaced = false;
    for (int i = 0; i < count; ++i) {
        std::uint32_t ref = 0;
        std::memcpy(&ref, references + 4 * i, 4);
        if (ref == from) {
            std::memcpy(references + 4 * i, &to, 4);
            replaced = true;
        }
    }
    if (replaced)
        dbfMarkSlotChanged(at.cacheSlot, "dbfAdjustShadowRef", 1);
}

}  // namespace

bool dbfDamagedReference(std::uint32_t bucket) {
    DbaseState& s = dbfDbaseState();
    if (!s.damagedReferenceShown) {
        s.damagedReferenceShown = true;
        ErrorMessage(dbfBucketListText("grab_bucket", 1, bucket).c_str());
    }
    return false;
}

// A to of 0 empties the partners' slots, as a removal needs.
void dbfRedirectPartners(const SURVCOORD& rec, std::uint32_t from, std::uint32_t to) {
    for (std::uint32_t partner : rec.lines)
        if (partner != 0)
            replaceReferences(partner, kShadowsOffset, kShadowLines, from, to);
    for (std::uint32_t partner : rec.shadows)
        if (partner != 0)
            replaceReferences(partner, kLinesOffset, kOwnLines, from, to);
}

// Only the low byte counts, from 1: 0x0103 gives 3 and reads surfaces[2].
unsigned char dbfSurfaceStatusByte(std::uint16_t surface) {
    const int plain = surface & 0xFF;
    return plain >= 1 && plain <= kSurfaceCount ? dbfDbaseState().header.surfaces[plain - 1] : 0;
}
