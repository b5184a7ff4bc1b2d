#include "survey/exchange/ceaser_triangles.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "core/geometry_triangles.h"
#include "core/linked_list.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/point_records.h"

namespace {

constexpr double kTolerance = 1e-12;

double Direction(const PNT_3D_record& from, const PNT_3D_record& to) {
    double distance = 0, direction = 0;
    coreSurvJoin(from.x, from.y, to.x, to.y, distance, direction);
    return direction;
}

void DropStraightCorners(std::vector<PNT_3D_record>& corners) {
    double previous = Direction(corners[0], corners[1]);
    for (std::size_t q = 1; q < corners.size() && corners.size() >= 3;) {
        const double direction = Direction(corners[q], corners[(q + 1) % corners.size()]);
        if (std::fabs(direction - previous) <= kTolerance * std::fabs(direction) + kTolerance)
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(q));
        else
            ++q;
        previous = direction;
    }
}

// Positive when the corners turn in the positive sense (y across, x up);
// measured from the first corner, as site coordinates are large beside a face.
double TwiceSignedArea(const std::vector<PNT_3D_record>& corners) {
    const PNT_3D_record& o = corners[0];
    double twice = 0;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const PNT_3D_record& a = corners[i];
        const PNT_3D_record& b = corners[i + 1];
        twice += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
    }
    return twice;
}

CeaserCorner Corner(const PNT_3D_record& p) {
    return {p.x, p.y, p.z};
}

PNT_3D_record Space(const CeaserCorner& c) {
    return {c.y, c.x, c.z};
}

// Empties the list, keeping its triangles in out when given.
void TakeTriangles(link_list_hdr* list, std::vector<CeaserTriangle>* out) {
    while (auto* t = static_cast<TRIAG_3D_record*>(ll_delete_list_item(list, LL_FIRST, LL_FIRST))) {
        if (out != nullptr)
            out->push_back({Corner(t->first), Corner(t->second), Corner(t->third)});
        tg_delete_triag_3d(t);
    }
}

}  // namespace

CeaserPolygonSplitter::CeaserPolygonSplitter() : m_list(ll_create_list()) {}

CeaserPolygonSplitter::~CeaserPolygonSplitter() {
    if (m_list != nullptr) {
        TakeTriangles(m_list, nullptr);
        ll_purge_list(m_list);
    }
}

bool CeaserPolygonSplitter::Split(const CArray<unsigned>& polygon, std::vector<CeaserTriangle>& out) {
    out.clear();
    if (polygon.GetSize() < 4 || m_list == nullptr)
        return false;
    const std::size_t n = static_cast<std::size_t>(polygon.GetSize()) - 1;
    try {
        m_corners.resize(n);
    } catch (const std::bad_alloc&) {
        ErrorMessage("Memory allocation error");
        return false;
    }
    for (std::size_t k = 0; k < n; ++k) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, polygon[static_cast<INT_PTR>(k)]))
            return false;
        m_corners[k] = {rec.y, rec.x, rec.z};
    }
    DropStraightCorners(m_corners);
    if (m_corners.size() < 3 || TwiceSignedArea(m_corners) <= kTolerance)
        return false;
    if (tg_decomposepoly3d(m_corners.data(), static_cast<int>(m_corners.size()), 2147483647.0, m_list) == 0) {
        TakeTriangles(m_list, nullptr);
        return false;
    }
    TakeTriangles(m_list, &out);
    return !out.empty();
}

bool surveyCeaserWalkedAsFace(const CArray<unsigned>& polygon) {
    std::vector<PNT_3D_record> corners;
    for (INT_PTR k = 0; k + 1 < polygon.GetSize(); ++k) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, polygon[k]))
            return false;
        corners.push_back({rec.y, rec.x, rec.z});
    }
    return corners.size() >= 3 && TwiceSignedArea(corners) > kTolerance;
}

void surveyApplyCeaserConstants(const CeaserExportSettings& settings, CeaserTriangle& triangle) {
    for (CeaserCorner& c : triangle) {
        if (settings.add) {
            c.y += settings.constantY;
            c.x += settings.constantX;
            c.z += settings.constantZ;
        } else {
            c.y *= settings.constantY;
            c.x *= settings.constantX;
            c.z *= settings.constantZ;
        }
    }
}

double surveyCeaserArea(const CeaserTriangle& triangle) {
    return tg_areatriangle(Space(triangle[0]), Space(triangle[1]), Space(triangle[2]));
}

void surveyFormatCeaserLine(std::string& line, const CeaserTriangle& triangle) {
    line.clear();
    char number[64];
    for (const CeaserCorner& c : triangle) {
        for (const double value : {c.y, c.x, c.z}) {
            std::snprintf(number, sizeof number, "%.3lf\t", value);
            line += number;
        }
    }
    std::snprintf(number, sizeof number, "%.3lf", surveyCeaserArea(triangle));
    line += number;
}
