#pragma once
// The joins of the edges a height shading steps along. Neighbouring
// triangles share their edges, and both step along a shared edge when each
// has it from its lowest corner to its highest, so a join is kept for the
// next triangle that asks: the same distance and heading from the same
// corners, without their roots and trigonometry again.

#include <array>
#include <cstdint>

#include "core/survey_functions.h"
#include "site_shade_triangles.h"

struct tShadeJoin {
    double distance;  // in plan
    tSurvHeading heading;
};

class tShadeJoins {
public:
    // The join in plan from one corner to another, as coreSurvJoin gives it.
    const tShadeJoin& Of(const ShadeCorner& from, const ShadeCorner& to);

private:
    // The corners' plan coordinates bit for bit: only the very same corners
    // are sure of the very same join.
    using tKey = std::array<std::uint64_t, 4>;
    struct Slot {
        tKey key;
        bool kept = false;
        tShadeJoin join;
    };
    // The triangles sharing an edge come close together in a run.
    std::array<Slot, 256> m_slots{};
};
