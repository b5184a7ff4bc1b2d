#include "site_shade_joins.h"

#include <bit>

const tShadeJoin& tShadeJoins::Of(const ShadeCorner& from, const ShadeCorner& to) {
    const tKey key{std::bit_cast<std::uint64_t>(from.x), std::bit_cast<std::uint64_t>(from.y),
                   std::bit_cast<std::uint64_t>(to.x), std::bit_cast<std::uint64_t>(to.y)};
    // Site coordinates differ in the high bits of their words; a product
    // carries those up into the top byte.
    const std::uint64_t mixed = key[0] * 0x9E3779B97F4A7C15u + key[1] * 0xC2B2AE3D27D4EB4Fu +
                                key[2] * 0x165667B19E3779F9u + key[3] * 0xD6E8FEB86659FD93u;
    Slot& slot = m_slots[mixed >> 56];
    if (!slot.kept || slot.key != key) {
        double direction = 0;
        coreSurvJoin(from.y, from.x, to.y, to.x, slot.join.distance, direction);
        slot.join.heading = coreSurvHeading(direction);
        slot.key = key;
        slot.kept = true;
    }
    return slot.join;
}
