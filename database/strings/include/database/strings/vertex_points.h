#pragma once
// The points of a run of vertices made on one surface, as
// CVertexEle::MakeDTMPoint makes each: what every point shares, its record's
// empty fields and the surface's check, is made once for the run.

#include <cstdint>
#include <string_view>

#include "database/points/survey_coord.h"

class CVertexEle;
struct VertexValues;

class CVertexPoints {
public:
    explicit CVertexPoints(std::uint16_t surface);
    // The vertex's new point, named name (at most its first 16 characters)
    // and joined by lines of the feature kind to the count partners; 0 when
    // the surface is not valid or the point was not added.
    unsigned Make(const CVertexEle& vertex, const char* name, const unsigned* partners, int count,
                  int feature);
    // name without NULs.
    unsigned Make(const VertexValues& vertex, std::string_view name, const unsigned* partners, int count,
                  int feature);

private:
    unsigned MakeAt(double x, double y, double z, std::string_view name, const unsigned* partners, int count,
                    int feature);

    std::uint16_t m_surface;
    // Once valid (active, or made active when asked), a surface stays so
    // for the run: nothing the adds do changes that.
    bool m_valid = false;
    SURVCOORD m_rec;
};
