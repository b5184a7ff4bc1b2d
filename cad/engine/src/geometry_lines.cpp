/*
 * Adds geometry lines and circles to the drawing's geometry store, skipping exact duplicates, and
 * finds the one nearest to a point. Both kinds use the same record form of three doubles and a
 * pen. Adding returns the new record, or null when nothing was stored. The search returns a
 * distance and hands back the item as a byte offset in the store, passing over items that coincide
 * with either of two given elements.
 */
#include "cad/engine/geometry_lines.h"

#include <cmath>

#include "cad/base/plane_geometry.h"

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/geometry_store.h"
#include "core/geometry_numeric.h"

namespace {

constexpr int kGeometryLine = 52, kGeometryCircle = 53;
// Record offsets. The doubles are a, b and c of a*x + b*y = c for a line, and centre x, centre y
// and radius for a circle.
constexpr std::int32_t kA = 12, kB = 20, kC = 28, kPen = 36;
// The pen of the geometry line and pen record (type 42).
constexpr std::int32_t kDefaultsPen = 10;

bool Stored(const tVirtualDrawing& vd, int type, double a, double b, double c) {
    bool found = false;
    cadForEachGeometryRecord(vd, [&](const std::uint8_t* r) {
        // Compared exactly, so values that differ in the last bit are different items. The walk
        // has to end at a match, or the next record would overwrite found.
        found = cadRecordType(r) == type && cadGet<double>(r, kA) == a && cadGet<double>(r, kB) == b &&
                cadGet<double>(r, kC) == c;
        return !found;
    });
    return found;
}

std::uint8_t* Add(tDrawingDocument& engine, int type, double a, double b, double c) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Null stands for a duplicate as well as for a store that gave no record; the caller cannot
    // tell them apart.
    if (Stored(vd, type, a, b, c))
        return nullptr;
    std::uint8_t* record = vd.AddGeometryRecord(type);
    if (record == nullptr)
        return nullptr;
    cadPut(record, kA, a);
    cadPut(record, kB, b);
    cadPut(record, kC, c);
    cadPut(record, kPen,
           cadGet<std::int32_t>(engine.GetDrawingState().GetRecord(kRecGeometryLinePen), kDefaultsPen));
    return record;
}

}  // namespace

std::uint8_t* cadAddGeometryLine(tDrawingDocument& engine, double a, double b, double c) {
    // Changing all three signs describes the same line and lets the duplicate test match it: 0,
    // -1, -5 becomes 0, 1, 5, both being y = 5.
    if (b < 0) {
        a = -a;
        b = -b;
        c = -c;
    }
    return Add(engine, kGeometryLine, a, b, c);
}

std::uint8_t* cadAddGeometryCircle(tDrawingDocument& engine, double cx, double cy, double radius) {
    // A circle without a radius is refused before the store is touched.
    if (radius == 0)
        return nullptr;
    return Add(engine, kGeometryCircle, cx, cy, radius);
}

namespace {

// Whether a geometry item coincides with a line or arc element.
bool Coincides(const std::uint8_t* item, const std::uint8_t* e) {
    if (e == nullptr)
        return false;
    if (cadRecordType(item) == kGeometryLine && cadRecordType(e) == kRecLine) {
        double a = 0, b = 0, c = 0;
        cadElementLineEquation(e, a, b, c);
        return std::fabs(cadGet<double>(item, kC) - c) <= 1e-6;
    }
    if (cadRecordType(item) == kGeometryCircle && cadRecordType(e) == kRecArc) {
        const double cx = cadGet<double>(e, ArcLayout::kCentreX), cy = cadGet<double>(e, ArcLayout::kCentreY);
        // The radius is the distance from start point to centre. The end point is not looked at,
        // so a partial arc matches its full circle.
        const double r = cadPointDistance(cadGet<double>(e, ArcLayout::kStartX),
                                          cadGet<double>(e, ArcLayout::kStartY), cx, cy);
        return coreNear(cadGet<double>(item, kA), cx) && coreNear(cadGet<double>(item, kB), cy) &&
               coreNear(cadGet<double>(item, kC), r);
    }
    return false;
}

}  // namespace

double cadNearestGeometryExcluding(tDrawingDocument& engine, double x, double y, const std::uint8_t* first,
                                   const std::uint8_t* second, std::int32_t& offset) {
    // Larger than any distance expected, and the result when no item is left to measure.
    constexpr double kNothing = 9.99e101;
    double bestLine = kNothing, bestCircle = kNothing;
    std::int32_t line = -1, circle = -1;
    const tVirtualDrawing& vd = engine.GetVirtualDrawing();
    cadForEachGeometryRecord(vd, [&](const std::uint8_t* r) {
        // Returning true goes on to the next item; the caller's own elements must not be found as
        // their own nearest geometry.
        if (Coincides(r, first) || Coincides(r, second))
            return true;
        const auto at = static_cast<std::int32_t>(r - vd.GeometryStore());
        const double a = cadGet<double>(r, kA), b = cadGet<double>(r, kB), c = cadGet<double>(r, kC);
        if (cadRecordType(r) == kGeometryLine) {
            const double d = std::fabs(c - a * x - b * y);
            if (d < bestLine)
                bestLine = d, line = at;
        } else if (cadRecordType(r) == kGeometryCircle) {
            // Distance to the rim from either side: with radius 5, a point 3 from the centre is 2
            // away.
            const double d = std::fabs(c - cadPointDistance(x, y, a, b));
            if (d < bestCircle)
                bestCircle = d, circle = at;
        }
        return true;
    });
    // On a tie the line wins. When nothing was found, the code below gives offset -1, which a
    // caller must test before using it.
    if (circle >= 0 && bestCircle < bestLine) {
        offset = circle;
        return bestCircle;
    }
    offset = line;
    return bestLine;
}
