#pragma once
// Polyline records (type 36): the flags of the record and its vertices, the
// run of vertices as drawn and searched (a closed polyline gets its first
// vertex again at the end), the spline smoothing of a run into straight
// pieces, and the nearest segment of a polyline to a point.

#include <cstdint>
#include <span>
#include <vector>

#include "cad/base/cad_export.h"

// The most vertices of a polyline or points of a point set: (maxpatsize - 82)
// / 30 - 5 of the maximum object size in force the first time it is asked
// (2158 for the default 65000); later changes of the maximum do not move it.
CAD_EXPORT int cadEffectiveVertexCount();

// Vertex kinds: a plain point, or the centre of an arc from the vertex
// before it to the vertex after it.
inline constexpr int kVertexPoint = 0;
inline constexpr int kVertexCwCentre = 1;
inline constexpr int kVertexCcwCentre = 2;

// Spline types of the record's flags.
inline constexpr int kSplineNone = 0;
inline constexpr int kSplineMidPoint = 1;
inline constexpr int kSplineBezier = 2;

// One 30-byte vertex: x, y (drawing units), three values carried for the
// window's API, and the flags word (kind in bits 0-3, two kept bits 4 and 5).
struct CAD_EXPORT tPolylineVertex {
    double x = 0, y = 0;
    float carried[3] = {0, 0, 0};
    std::uint16_t flags = 0;

    // The kind (bits 0-3) and the two bits the import sets (4 and 5); each
    // setter keeps the other bits and takes only the lowest bits of its value.
    int GetKind() const { return flags & 15; }
    void SetKind(int kind) { flags = static_cast<std::uint16_t>((flags & ~15u) | (kind & 15)); }
    int GetBit4() const { return (flags >> 4) & 1; }
    void SetBit4(int value) { flags = static_cast<std::uint16_t>((flags & ~16u) | ((value & 1) << 4)); }
    int GetBit5() const { return (flags >> 5) & 1; }
    void SetBit5(int value) { flags = static_cast<std::uint16_t>((flags & ~32u) | ((value & 1) << 5)); }
    bool IsArcCentre() const { return GetKind() == kVertexCwCentre || GetKind() == kVertexCcwCentre; }

    static tPolylineVertex Read(const std::uint8_t* at);
    void Write(std::uint8_t* at) const;
    static tPolylineVertex Point(double x, double y, int kind = kVertexPoint);
};

// The spline type (bits 17-19 of the flags) and the closed flag (bit 20).
CAD_EXPORT int cadPolylineSplineType(const std::uint8_t* polyline);
CAD_EXPORT void cadSetPolylineSplineType(std::uint8_t* polyline, int type);
CAD_EXPORT bool cadPolylineClosed(const std::uint8_t* polyline);
CAD_EXPORT void cadSetPolylineClosed(std::uint8_t* polyline, bool closed);
// The fill pen (int16 at 40) and fill scale (float at 44) that share the
// window API's 8-byte polyline value.
CAD_EXPORT std::int16_t cadPolylineFillPen(const std::uint8_t* polyline);
CAD_EXPORT float cadPolylineFillScale(const std::uint8_t* polyline);

// The vertices the record holds (never more than its length has room for).
CAD_EXPORT std::vector<tPolylineVertex> cadPolylineVertices(const std::uint8_t* polyline);
// The vertices as drawn: a closed polyline of more than 2 vertices whose last
// differs from its first gets the first appended, the run cut to limit
// vertices (the last of them then being the first).
CAD_EXPORT std::vector<tPolylineVertex> cadPolylineRun(const std::uint8_t* polyline, int limit);
// The same run in room when it fits there, else in spill.
CAD_EXPORT std::span<const tPolylineVertex> cadPolylineRun(const std::uint8_t* polyline, int limit,
                                                           std::span<tPolylineVertex> room,
                                                           std::vector<tPolylineVertex>& spill);

// De Casteljau halving of one cubic span, depth levels down: the end point of
// every part is appended (2^depth points).
CAD_EXPORT void cadSubdivideBezier(const tPolylineVertex control[4], int depth,
                                   std::vector<tPolylineVertex>& out);
// One span: its first control point, then 16 straight pieces.
CAD_EXPORT void cadBezierSpan(const tPolylineVertex control[4], std::vector<tPolylineVertex>& out);
// A run smoothed by spline type 1 (through the mid-points of the legs) or 2
// (cubic spans of four vertices); plain vertices. False, nothing made, for
// other types or a run too short for one span.
CAD_EXPORT bool cadFlattenSpline(int splineType, const std::vector<tPolylineVertex>& run,
                                 std::vector<tPolylineVertex>& out);

// The segment of a run nearest to (x, y), every vertex taken as a plain point,
// the first of equally near segments kept; its index, or -1 for fewer than 2 vertices.
CAD_EXPORT int cadNearestSegment(const std::vector<tPolylineVertex>& run, double x, double y);
// The segment of the polyline nearest to (x, y) as a·x + b·y = c (the plane
// geometry's normal form) and its two ends (x, y pairs); any output may be
// null. Splines are searched smoothed (types 1 to 3), types 4 to 7 not at
// all. Outputs are left untouched when nothing is found, the record is null or
// holds more than the effective vertex count.
CAD_EXPORT void cadNearestOnPolyline(const std::uint8_t* polyline, double x, double y, double* a, double* b,
                                     double* c, double* first, double* second);

// The end of an object's last element: a line's second point or a
// polyline's last vertex. 1 when found; 0 for an empty object, another last
// element or a polyline without vertices.
CAD_EXPORT int cadObjectEndPoint(std::uint8_t* object, double& x, double& y);
