#pragma once
// The roles of bank points, told by the first two letters of their names,
// and the 24 neighbour slots of a point (own lines, then shadows).

#include <cstring>

#include "database/points/point_records.h"
#include "database/points/survey_coord.h"

constexpr unsigned short kBankNodeFlag = 0x800;

inline bool SiteIsSidePoint(const SURVCOORD& p) {
    return std::strncmp(p.name, "sb", 2) == 0;
}

inline bool SiteIsBankLinePoint(const SURVCOORD& p) {
    return std::strncmp(p.name, "tb", 2) == 0 || std::strncmp(p.name, "bb", 2) == 0;
}

inline unsigned SiteNeighbourRef(const SURVCOORD& p, int slot) {
    return slot < kOwnLines ? p.lines[slot] : p.shadows[slot - kOwnLines];
}

// visit(ref, neighbour) for each slot of p that names a point, in slot order,
// the neighbour read into buffer.
template <class Visit>
void SiteVisitNeighbours(const SURVCOORD& p, SURVCOORD& buffer, Visit visit) {
    for (int slot = 0; slot < kOwnLines + kShadowLines; ++slot) {
        const unsigned ref = SiteNeighbourRef(p, slot);
        if (dbfGrabCoord(buffer, ref))
            visit(ref, buffer);
    }
}
