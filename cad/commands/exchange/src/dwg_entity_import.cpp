/*
 * Turns the current DWG entity of the import state into drawing objects and returns the result
 * code of its kind, or 0 for an entity that counts as not made. cadImportDwgEntity resolves layer,
 * pen, line type and width into one context and offers it to the branches in turn; -1 means the
 * kind is not theirs, and the first result of 0 or more ends the search. Positions pass through
 * the context's Point before they reach the add functions. What a branch added is then tested by
 * KeptWhole, which takes it out again when a later load would refuse it.
 */
#include "cad/exchange/dwg_entity_import.h"

#include <cmath>

#include "cad/base/message_boxes.h"
#include "cad/engine/geometry_lines.h"
#include "cad/engine/immediate_adds.h"
#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_geometry.h"
#include "cad/exchange/dwg_services.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_reader.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"
#include "core/geometry_numeric.h"
#include "dwg_entity_context.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_database.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int Point(tDwgEntityContext& c, const OdDbPoint& e) {
    double x, y;
    c.Point(e.position(), x, y);
    cadAddLine(c.engine, x, y, x, y, c.pen, c.lineType, c.width, 0);
    return 37;
}

int Line(tDwgEntityContext& c, const OdDbLine& e) {
    c.Note3d(e.normal());
    double x1, y1, x2, y2;
    c.Point(e.startPoint(), x1, y1);
    c.Point(e.endPoint(), x2, y2);
    if (e.startPoint().isEqualTo(e.endPoint()))
        x2 += 1e-8;
    c.Line(x1, y1, x2, y2);
    return 3;
}

int Xline(tDwgEntityContext& c, const OdDbXline& e) {
    double x, y;
    c.Point(e.basePoint(), x, y);
    const OdGeVector3d d = e.unitDir();
    const double s = c.state.signFactor;
    // The line goes in as a unit normal and a constant. A converted base of (2, 3) with direction
    // (1, 0) gives slope 0, normal (0, 1) and constant 3, which is y = 3; a sign factor of -1
    // turns the signs of normal and constant together, which is the same line.
    const double slope = std::atan2(s * d.y, s * d.x);
    cadAddGeometryLine(c.engine, -std::sin(slope), std::cos(slope),
                       -std::sin(slope) * x + std::cos(slope) * y);
    return 52;
}

int Ray(tDwgEntityContext& c, const OdDbXline& e) {
    // The ray runs the width of the drawing extents; unset extents give none.
    const OdGePoint3d lo = c.Database().getEXTMIN(), hi = c.Database().getEXTMAX();
    double length = hi.x - lo.x;
    // Written as a negation so that a NaN limit fails it too. Such extents, and those without
    // width such as 5 to 5, leave a ray one world unit long.
    if (!(std::fabs(lo.x) < 1e20 && std::fabs(hi.x) < 1e20) || length <= 0)
        length = 1;
    const OdGePoint3d b = e.basePoint();
    const OdGeVector3d d = e.unitDir();
    double x1, y1, x2, y2;
    c.Point(b, x1, y1);
    c.Point(b.x + length * d.x, b.y + length * d.y, x2, y2);
    c.Line(x1, y1, x2, y2);
    return 3;
}

// The centre and radius of a circle or arc in drawing units; false for a radius of nothing.
bool CentreAndRadius(tDwgEntityContext& c, const OdDbCircle& e, double& cx, double& cy, double& r) {
    c.Note3d(e.normal());
    // Mirrored with the angles of an arc whose normal points down.
    c.Point(dwgUpwardPoint(e.normal(), e.center()), cx, cy);
    r = c.Length(e.radius());
    // NaN compares false here as well, so a vanishing radius and one that is no number both stop
    // the caller; NoCircle then tells the two apart.
    return std::fabs(r) > 1e-12;
}

// A radius of nothing leaves the entity out as made; one that is no number is
// an entity not imported, counted in the closing box as one off the world is.
int NoCircle(double r) {
    return std::isnan(r) ? 0 : 4;
}

int Circle(tDwgEntityContext& c, const OdDbCircle& e) {
    double cx, cy, r;
    if (!CentreAndRadius(c, e, cx, cy, r))
        return NoCircle(r);
    cadAddArc(c.engine, cx + r, cy, cx, cy, cx + r, cy, 0, c.lineType, c.pen, c.width, c.symbol, 1, 0);
    return 4;
}

int Ellipse(tDwgEntityContext& c, const OdDbEllipse& e) {
    double cx, cy;
    c.Point(e.center(), cx, cy);
    // The floor keeps 1 / ratio at 1000 or less, where a ratio of 0 would divide by zero. A ratio
    // of 0.5 is passed on as 2.
    const double ratio = std::max(e.radiusRatio(), 0.001);
    const double s = c.state.signFactor;
    const double angle = std::atan2(s * e.majorAxis().y, s * e.majorAxis().x) * 57.29577951;
    OdGePoint3d start = e.startPoint(), end = e.endPoint();
    // An arc runs counterclockwise about its own normal, so with a downward normal it runs
    // clockwise seen from above; swapping the ends keeps the same stretch of the ellipse. A normal
    // with a z of 0 is swapped too.
    if (!(e.normal().z > 0))
        std::swap(start, end);
    double sx, sy, ex, ey;
    c.Point(start, sx, sy);
    c.Point(end, ex, ey);
    cadAddArc(c.engine, sx, sy, cx, cy, ex, ey, 0, c.lineType, c.pen, c.width, c.symbol, 1 / ratio, angle);
    return 4;
}

int Arc(tDwgEntityContext& c, const OdDbArc& e) {
    double cx, cy, r;
    if (!CentreAndRadius(c, e, cx, cy, r))
        return NoCircle(r);
    double a1 = e.startAngle() + c.state.twist, a2 = e.endAngle() + c.state.twist;
    // Circle passes equal ends to cadAddArc for a full circle, so an arc without sweep must not
    // get that far; it becomes a line of no length at its start and reports the code of a line.
    if (coreNear(a1, a2) && coreNear(e.startParam(), e.endParam())) {
        const double x = cx + r * std::cos(a1), y = cy + r * std::sin(a1);
        c.Line(x, y, x, y);
        return 3;
    }
    const std::uint8_t* dd = c.engine.GetDrawingState().GetDrawingDefaults();
    if (cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch) == 0 &&
        cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kReverse) != 0 && c.state.negate == 0) {
        // These angles replace the twisted ones rather than add to them: 0 to 90 degrees becomes
        // 180 to 270.
        a1 = e.startAngle() + kPi;
        a2 = e.endAngle() + kPi;
    }
    // Comes last because it starts again from the file's angles and overrides both results above.
    // Mirrored across the y axis an angle a becomes 180 - a degrees, and the ends change places to
    // keep the direction: 0 to 90 degrees becomes 90 to 180.
    if (e.normal().z < 0) {
        a1 = kPi - e.endAngle();
        a2 = kPi - e.startAngle();
    }
    cadAddArc(c.engine, cx + r * std::cos(a1), cy + r * std::sin(a1), cx, cy, cx + r * std::cos(a2),
              cy + r * std::sin(a2), 0, c.lineType, c.pen, c.width, c.symbol, 1, 0);
    return 4;
}

int Face(tDwgEntityContext& c, const OdDbSolid& e) {
    double x[4], y[4];
    for (int i = 0; i < 4; ++i)
        c.Point(e.getVertexAt(i), x[i], y[i]);
    for (int i = 0; i < 4; ++i)
        if (e.isEdgeVisibleAt(i))
            c.Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]);
    return 36;
}

}  // namespace

void tDwgEntityContext::Point(const OdGePoint3d& p, double& x, double& y) const {
    Point(p.x, p.y, x, y);
}

void tDwgEntityContext::Point(double px, double py, double& x, double& y) const {
    // Sign first, then offset, then the engine's conversion in place: with a sign factor of -1 and
    // an offset of 10, a px of 3 becomes 7 before WorldToDrawing sees it.
    x = state.signFactor * px + xOffset;
    y = state.signFactor * py + yOffset;
    engine.WorldToDrawing(x, y);
}

double tDwgEntityContext::Length(double length) const {
    return engine.WorldToDrawingLength(length);
}

void tDwgEntityContext::Note3d(const OdGeVector3d& normal) const {
    // Only raised here and not cleared; a normal pointing straight down raises it too.
    if (!normal.isEqualTo(OdGeVector3d::kZAxis()))
        DWGServices::Get().threeD = 1;
}

void tDwgEntityContext::Line(double x1, double y1, double x2, double y2, bool noSymbol) const {
    cadAddLine(engine, x1, y1, x2, y2, pen, lineType, width, noSymbol ? 0 : symbol);
}

int cadImportDwgGeometry(tDwgEntityContext& c) {
    const OdDbEntity& e = c.entity;
    switch (e.kind()) {
        case OdDbKind::kPoint:
            return Point(c, static_cast<const OdDbPoint&>(e));
        case OdDbKind::kLine:
            return Line(c, static_cast<const OdDbLine&>(e));
        case OdDbKind::kXline:
            return Xline(c, static_cast<const OdDbXline&>(e));
        case OdDbKind::kRay:
            return Ray(c, static_cast<const OdDbXline&>(e));
        case OdDbKind::kCircle:
            return Circle(c, static_cast<const OdDbCircle&>(e));
        case OdDbKind::kEllipse:
            return Ellipse(c, static_cast<const OdDbEllipse&>(e));
        case OdDbKind::kArc:
            return Arc(c, static_cast<const OdDbArc&>(e));
        case OdDbKind::kFace:
            return Face(c, static_cast<const OdDbSolid&>(e));
        default:
            return -1;
    }
}

namespace {

// The objects one entity made: those it put on the drawing's top behind where
// it started, and the current one.
struct tEntityObjects {
    // The top is kept as a distance from the first object, not as a pointer, so it still holds if
    // the store's memory moves while objects are added.
    explicit tEntityObjects(tVirtualDrawing& vd)
        : drawing(vd.GetCurrentDrawing()), top(vd.TopOfObjects() - vd.FirstObject()) {}
    int drawing;
    std::ptrdiff_t top;
};

// Whether the drawing's load would take every object the entity made; an
// entity beyond the edge of the world, or with a number that is not finite,
// would leave a drawing that stores but never opens again. Its objects are
// taken out then.
bool KeptWhole(tDrawingDocument& engine, const tEntityObjects& made) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* current = vd.CurrentObject();
    bool sound = !cadLoadRefusal(current, tPatternHeader(current).GetObjectLength(), -1).OfPlace();
    // Objects moved to another virtual drawing meanwhile are left to the store's own check.
    const bool sameDrawing = vd.GetCurrentDrawing() == made.drawing;
    std::uint8_t* first = vd.FirstObject() + made.top;
    for (std::uint8_t* p = first; sound && sameDrawing && p < vd.TopOfObjects();) {
        const std::int32_t length = cadCheckedObjectLength(p, vd.TopOfObjects());
        // A length of 0 would leave p where it is and the loop without end.
        if (length == 0)
            break;
        sound = !cadLoadRefusal(p, length, -1).OfPlace();
        p += length;
    }
    if (sound)
        return true;
    // The work is in the condition: each round deletes at the same address, counting on the
    // objects behind to move up to it, until the top is reached or a deletion returns something
    // other than 0.
    while (sameDrawing && first < vd.TopOfObjects() && vd.DeletePattern(first) == 0) {
    }
    vd.DeletePattern(current);
    return false;
}

}  // namespace

int cadImportDwgEntity(tDrawingDocument& engine, double xOffset, double yOffset) {
    tDwgImportState& state = cadDwgImportState();
    if (state.currentEntity == nullptr || state.database == nullptr)
        return 0;
    const OdDbEntity& e = *state.currentEntity;
    const std::uint8_t* settings = state.settings;
    if (state.negate != 0 && cadGet<std::int16_t>(settings, DrawingDefaultsLayout::kOriginSwitch) == 0 &&
        cadGet<std::int16_t>(settings, DrawingDefaultsLayout::kReverse) != 0)
        state.signFactor = -1.0;
    int layer = cadDwgLayerIndex(e.layer());
    if (layer < 0) {
        cadErrorBox("Entity's layer not found!");
        // The current layer stays a valid index.
        layer = std::max(engine.GetLayerTable().GetCurrentLayer(), 0);
    }
    engine.GetLayerTable().SetCurrentLayer(layer);
    tDwgEntityContext c{engine, state, e, xOffset, yOffset};
    c.pen = cadPenFromDwgColor(e.color());
    c.lineType = cadLineTypeFromDwg(e.linetype(), c.symbol);
    c.width = cadWidthFromLineWeight(engine, e.lineWeight());
    engine.GetVirtualDrawing().addpat("_");
    if (e.kind() == OdDbKind::kBody || e.kind() == OdDbKind::k3dSolid || e.kind() == OdDbKind::kRegion) {
        DWGServices::Get().threeD = 1;
        return 0;
    }
    // Taken after addpat and before the branches, so KeptWhole walks just what this entity puts
    // behind that mark.
    const tEntityObjects made(engine.GetVirtualDrawing());
    try {
        for (auto branch :
             {cadImportDwgGeometry, cadImportDwgPolylines, cadImportDwgMultiline, cadImportDwgAnnotation,
              cadImportDwgReference}) {
            const int result = branch(c);
            if (result >= 0)
                return KeptWhole(engine, made) ? result : 0;
        }
    } catch (const std::exception&) {
        // What was added stays; the entity counts as not made.
    }
    return 0;
}
