// The vertex's points in the point database.

#include <cstring>

#include "core/geometry_records.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/strings/string_records.h"
#include "database/strings/vertex_points.h"

namespace {

// Half the side of the square a vertex's point lies in.
constexpr double kNear = 0.001;

}  // namespace

// The search is limited to the given surface and a square around the vertex: at x 100, y 50 it
// spans 99.999 to 100.001 and 49.999 to 50.001.
unsigned CVertexEle::PointRef(std::uint16_t& surface) const {
    NAMEFILT filter;
    dbfResetFilter(filter);
    filter.surface = surface;
    const RRect square{m_y + kNear, m_y - kNear, m_x - kNear, m_x + kNear};
    return dbfFindClosestInRect(square, PNT_3D_record{m_x, m_y, m_z}, &filter, 1, 0);
}

unsigned CVertexEle::MakeDTMPoint(const char* name, std::uint16_t surface, const unsigned* partners,
                                  int count, int feature) const {
    // The maker lives for this one call, so the surface is checked each time; a caller with many
    // vertices saves that by keeping one CVertexPoints.
    return CVertexPoints(surface).Make(*this, name, partners, count, feature);
}

// The record is packed once; MakeAt then replaces just its name and coordinates for each point.
CVertexPoints::CVertexPoints(std::uint16_t surface) : m_surface(surface) {
    dbfPackStruct(nullptr, 0, 0, 0, surface, m_rec);
}

unsigned CVertexPoints::Make(const CVertexEle& vertex, const char* name, const unsigned* partners, int count,
                             int feature) {
    // The length stops one short of the record's name field, even if name has no terminator by
    // then.
    return MakeAt(vertex.m_x, vertex.m_y, vertex.m_z, {name, strnlen(name, sizeof m_rec.name - 1)}, partners,
                  count, feature);
}

unsigned CVertexPoints::Make(const VertexValues& vertex, std::string_view name, const unsigned* partners,
                             int count, int feature) {
    return MakeAt(vertex.x, vertex.y, vertex.z, name, partners, count, feature);
}

unsigned CVertexPoints::MakeAt(double x, double y, double z, std::string_view name, const unsigned* partners,
                               int count, int feature) {
    // Only a valid surface is remembered: an invalid one is asked about again at the next call.
    if (!m_valid && !dbfValidSurface(m_surface))
        return 0;
    m_valid = true;
    // The name's unused bytes are stored too: as packed, they are zeros.
    std::memset(m_rec.name, 0, sizeof m_rec.name);
    dbfCutNameCopy(m_rec.name, name);
    m_rec.y = y;
    m_rec.x = x;
    m_rec.z = z;
    unsigned ref = 0;
    // A failed add gives 0, the same result as an invalid surface.
    return dbfAddJoinedCoord(m_rec, ref, partners, count, feature) != 0 ? ref : 0;
}
