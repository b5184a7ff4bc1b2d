#pragma once
// Point sets a command asks for: a rectangle, a closed polygon (two points
// make a box) or an open polyline. Each point comes from a running compiled
// macro, then typed-ahead points, then the cursor of the engine's window;
// an engine without a window ends the entry when the macro's points run out.

#include <cstdint>
#include <memory>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"
#include "cad/store/polyline_records.h"

class tDrawingDocument;

// cadEffectiveVertexCount, the most points of a point set or polyline, is the store's.

// The point buffer of one entry. Two points are a box: lower-left and
// upper-right corners.
struct CAD_EXPORT tPolygon {
    tPolygon();
    ~tPolygon();
    tPolygon(const tPolygon&) = delete;
    tPolygon& operator=(const tPolygon&) = delete;

    // Empty extents widened by the count points (nothing without the arrays).
    void ComputeExtents();
    // The room of each array (0 for an array that could not be had).
    int Capacity() const { return x && y ? m_capacity : 0; }

    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::int16_t count = 0;
    std::unique_ptr<double[]> x;
    std::unique_ptr<double[]> y;

private:
    int m_capacity = 0;
};

// One point of an entry in drawing units: 0 with a point; non-zero when the
// input ends (space bar, cancel, the end of the macro's points). On an ending
// from the cursor the point still holds the cursor's position.
CAD_EXPORT int cadGetEntryPoint(tDrawingDocument& engine, const char* prompt, double& x, double& y);

// 0 with two corners ordered so that x1 <= x2 and y1 <= y2; 1 when cancelled.
CAD_EXPORT int cadGetRectangle(tDrawingDocument& engine, const char* prompt, double& x1, double& y1,
                               double& x2, double& y2);
// 0 with a polygon (or a box when the input ends at the second point);
// 1 when cancelled or the vertex limit was reached. A buffer holding points
// keeps its first as point 0.
CAD_EXPORT int cadGetPolygon(tDrawingDocument& engine, const char* prompt, tPolygon& polygon);
// 0 with an open polyline of at least two points; 1 when cancelled at the
// second point or the vertex limit was reached.
CAD_EXPORT int cadGetPolyline(tDrawingDocument& engine, const char* prompt, tPolygon& polygon);

// The polygon entry behind tCadPrompts::GetPolygon of an engine's macro
// prompts: as cadGetPolygon, the points handed over in drawing units.
CAD_EXPORT int cadGetPolygonPoints(tDrawingDocument& engine, const char* prompt,
                                   std::vector<tPolygonPoint>& polygon);

// Draws the outline of the rectangle (x1, y1)-(x2, y2) on the engine's view
// with a pen and line type, width 0; nothing is stored.
CAD_EXPORT void cadDisplayRect(tDrawingDocument& engine, double x1, double y1, double x2, double y2,
                               std::int32_t pen, std::int32_t lineType);
