#pragma once
// The triangles of a Ceaser TIN file: a polygon traced along the lines of
// the point database split into triangles, the export's constants on their
// corners and a triangle as the file's line.

#include <array>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/face_split.h"
#include "platform/win/array.h"
#include "survey/exchange/import_state.h"

// A corner as the file writes it: y, x, height.
struct CeaserCorner {
    double y, x, z;
};
using CeaserTriangle = std::array<CeaserCorner, 3>;

// Splits traced polygons into triangles, keeping its buffers from polygon
// to polygon.
class CeaserPolygonSplitter {
public:
    // polygon: point references, the last repeating the first. A corner on
    // the straight line from the one before it to the one after it is
    // dropped (never the first). Only a polygon the tracer walked in the
    // positive sense, as it walks a face, is split: the other sense is the
    // outside of a group of triangles, whose own faces are written already.
    // False, none in out, when no triangle was made ("Memory allocation
    // error" told when the corners found no room).
    bool Split(const CArray<unsigned>& polygon, std::vector<CeaserTriangle>& out);

private:
    tFaceSplitter m_faces;  // corners y, x, height
    std::vector<TRIAG_3D_record> m_triangles;
};

// Whether the traced polygon turns in the positive sense, as the tracer
// walks a face; the outside of a group of triangles turns the other way.
bool surveyCeaserWalkedAsFace(const CArray<unsigned>& polygon);
// The settings' constants added to each corner's y, x and height, else
// multiplying them.
void surveyApplyCeaserConstants(const CeaserExportSettings& settings, CeaserTriangle& triangle);
// The area in space: half the first side times the distance of the third
// corner from it; 0 when that side is no longer than 1e-12.
double surveyCeaserArea(const CeaserTriangle& triangle);
// The three corners' y, x and height, then the area, "%.3lf" each, joined
// by tabs; no line end.
void surveyFormatCeaserLine(std::string& line, const CeaserTriangle& triangle);
