// The vertex's points in the point database.

#include "core/geometry_records.h"
#include "core/string_functions.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/strings/string_records.h"

namespace {

// Half the side of the square a vertex's point lies in.
constexpr double kNear = 0.001;

}  // namespace

unsigned CVertexEle::PointRef(std::uint16_t& surface) const {
    NAMEFILT filter;
    dbfResetFilter(filter);
    filter.surface = surface;
    const RRect square{m_y + kNear, m_y - kNear, m_x - kNear, m_x + kNear};
    return dbfFindClosestInRect(square, PNT_3D_record{m_x, m_y, m_z}, &filter, 1, 0);
}

unsigned CVertexEle::MakeDTMPoint(const char* name, std::uint16_t surface, const unsigned* partners,
                                  int count, int feature) const {
    if (!dbfValidSurface(surface))
        return 0;
    char pointName[sizeof SURVCOORD::name];
    coreStrncpy(pointName, name, sizeof pointName);
    SURVCOORD rec;
    dbfPackStruct(pointName, m_y, m_x, m_z, surface, rec);
    unsigned ref = 0;
    return dbfAddJoinedCoord(rec, ref, partners, count, feature) != 0 ? ref : 0;
}
