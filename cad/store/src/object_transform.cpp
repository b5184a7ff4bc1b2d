// Moving, rotating, scaling and mirroring objects: one transformation applied
// to the object header and to every element record, field by field.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/base/cad_distances.h"
#include "cad/base/line_symbol.h"
#include "cad/base/notices.h"
#include "cad/base/point_transform.h"
#include "cad/base/system_settings.h"
#include "cad/store/block_create.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace {

constexpr double kDegrees = 57.29577951308232;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMeasureChange = 100.0;  // drawing units; 0.001 of a world unit at the standard factor
// In drawing units: text of an angular dimension closer than this to the end of leg 2 counts as
// sitting on that leg. By the ratio given for kMeasureChange it is one world unit.
constexpr double kNearTextLeg = 100000.0;

// One transformation with the values derived from it. identity looks at the two scale factors
// alone, so a transformation that moves or rotates can still carry it; mirror means exactly one
// factor is negative, since two negative ones amount to a half turn.
struct tTransform {
    double dx, dy, bx, by, c, s, sx, sy;
    double theta;  // degrees
    double k;      // width factor
    bool nonUniform, mirror, identity;

    void Apply(double& x, double& y) const { cadRotateScalePoint(x, y, dx, dy, bx, by, c, s, sx, sy); }
    // Expects x and y as neighbouring doubles, y eight bytes after x. Both are read before either
    // is written, because each new coordinate depends on both old ones.
    void ApplyAt(std::uint8_t* r, std::int32_t xOffset) const {
        double x = cadGet<double>(r, xOffset), y = cadGet<double>(r, xOffset + 8);
        Apply(x, y);
        cadPut(r, xOffset, x);
        cadPut(r, xOffset + 8, y);
    }
};

double Distance(const std::uint8_t* r, std::int32_t a, std::int32_t b) {
    return cadDistance(cadGet<double>(r, b), cadGet<double>(r, b + 8), cadGet<double>(r, a),
                       cadGet<double>(r, a + 8));
}

// Radians from atan2, so the result jumps by a full turn across the negative x axis; AngleBetween
// has to undo that jump.
double Direction(const std::uint8_t* r, std::int32_t from, std::int32_t to) {
    return std::atan2(cadGet<double>(r, to + 8) - cadGet<double>(r, from + 8),
                      cadGet<double>(r, to) - cadGet<double>(r, from));
}

// Signed angle in degrees (-180 to 180) at the vertex from leg 1 to leg 2.
double AngleBetween(const std::uint8_t* r, std::int32_t vertex, std::int32_t leg1, std::int32_t leg2) {
    // Legs at 170 and -170 degrees give -340 here, and the second loop turns that into 20. The
    // difference of two atan2 results stays within a full turn, so one step is enough.
    double a = (Direction(r, vertex, leg2) - Direction(r, vertex, leg1)) * kDegrees;
    while (a > 180)
        a -= 360;
    while (a < -180)
        a += 360;
    return a;
}

// The sign of the factor goes into the stored value. Callers that need a size to stay positive
// pass the absolute factor.
void ScaleFloat(std::uint8_t* r, std::int32_t offset, double factor) {
    cadPut(r, offset, static_cast<float>(cadGet<float>(r, offset) * factor));
}

// The measured values of dimensions stay as they are while the whole drawing moves.
bool DimensionTextsKept() {
    return cadTransformMode == kTransformRescale || cadDimensionUpdate == kDimensionUpdateHeld;
}

// Brings an angle in tenths of a degree into 0 to 3599. The remainder keeps the sign of its
// operand, so -450 stays -450 after the first step and needs the 3600 added to become 3150.
int NormaliseTenths(int angle) {
    angle %= 3600;
    return angle < 0 ? angle + 3600 : angle;
}

void TransformText(std::uint8_t* e, const tTransform& t) {
    t.ApplyAt(e, TextLayout::kX);
    for (std::int32_t p : {TextLayout::kP1X, TextLayout::kP2X}) {
        // The two extra points are moved only when both coordinates are non-zero, so a pair left
        // at zero stays at zero instead of turning into a real position.
        if (cadGet<double>(e, p) != 0 && cadGet<double>(e, p + 8) != 0)
            t.ApplyAt(e, p);
    }
    // Text sizes take the absolute factors and so stay positive under mirroring. What a negative
    // sy does to the text shows in the kLorg value below.
    ScaleFloat(e, TextLayout::kHeight, std::fabs(t.sy));
    ScaleFloat(e, TextLayout::kWidth, std::fabs(t.sx));
    int angle = cadGet<std::int16_t>(e, TextLayout::kAngle);
    if (t.sy < 0) {
        int lorg = e[TextLayout::kLorg];
        // Values above 10 are the same nine positions with 10 added. The position is worked out on
        // j, but the step is applied to lorg, so the added 10 survives: 11 becomes 13 just as 1
        // becomes 3.
        int j = lorg > 10 ? lorg - 10 : lorg;
        angle = NormaliseTenths(angle);
        // For text within 45 degrees of angle 0 the first and third position of each group of
        // three change places: 1 with 3, 4 with 6, 7 with 9. Otherwise the outer groups change
        // places, 1 to 3 with 7 to 9. The middle positions stay.
        if (angle < 450 || angle > 3150) {
            if (j % 3 == 1)
                lorg += 2;
            else if (j % 3 == 0)
                lorg -= 2;
        } else {
            if (j < 4)
                lorg += 6;
            else if (j > 6)
                lorg -= 6;
        }
        e[TextLayout::kLorg] = static_cast<std::uint8_t>(lorg);
    }
    const double d = t.theta * 10;
    // Rounds the magnitude and restores the sign afterwards, so turning by 1.25 degrees and by
    // -1.25 gives 13 and -13 tenths. The tiny excess over one half lets a value that fell just
    // short of a half through rounding still go up.
    int delta = static_cast<int>(std::fabs(d) + 0.50000001);
    if (d < -1e-12)
        delta = -delta;
    cadPut(e, TextLayout::kAngle, static_cast<std::int16_t>(NormaliseTenths(angle + delta)));
}

void TransformArrow(std::uint8_t* e, const tTransform& t) {
    t.ApplyAt(e, ArrowLayout::kX1);
    t.ApplyAt(e, ArrowLayout::kX2);
    // With both factors 1 the head sizes must not be touched, because the lower limit below would
    // enlarge a head stored smaller than 1.
    if (t.identity)
        return;
    // An arrow head has no direction of its own for the two factors, so both sizes take their
    // mean: a length of 4 under factors 0.1 and 0.3 becomes 0.8 and is then raised to 1. A size of
    // 0 stays 0.
    const double m = (std::fabs(t.sx) + std::fabs(t.sy)) / 2;
    for (std::int32_t offset : {ArrowLayout::kHeadLength, ArrowLayout::kHeadWidth}) {
        float before = cadGet<float>(e, offset);
        float after = static_cast<float>(before * m);
        if (before != 0 && after < 1.0f)
            after = 1.0f;
        cadPut(e, offset, after);
    }
}

// Angle and aspect of the ellipse that the linear part of the transformation
// makes of one with the given angle and aspect (major over minor axis).
void TransformEllipseShape(const tTransform& t, double& angleDegrees, double& aspect) {
    const double a = angleDegrees / kDegrees;
    // columns of the shape: the reference axis (length aspect) and the other (length 1)
    const double m[2][2] = {{std::cos(a) * aspect, -std::sin(a)}, {std::sin(a) * aspect, std::cos(a)}};
    // The rows carry the scale factors and the columns the rotation, which means the point is
    // rotated first and scaled afterwards. Swapping the two would give another ellipse whenever sx
    // and sy differ.
    const double l[2][2] = {{t.c * t.sx, -t.s * t.sx}, {t.s * t.sy, t.c * t.sy}};
    double p[2][2];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            p[i][j] = l[i][0] * m[0][j] + l[i][1] * m[1][j];
    // These are the entries of the symmetric product of p with its transpose. Its eigenvalues,
    // mean plus and minus half, are the squares of the new semi-axes. Angle 0 and aspect 2 under
    // factors 1 and 4 give aa 4 and bb 16, so mean 10, half 6, axes 4 and 2: aspect 2 again, now
    // at 90 degrees.
    const double aa = p[0][0] * p[0][0] + p[0][1] * p[0][1];
    const double bb = p[1][0] * p[1][0] + p[1][1] * p[1][1];
    const double ab = p[0][0] * p[1][0] + p[0][1] * p[1][1];
    const double mean = (aa + bb) / 2, half = std::hypot((aa - bb) / 2, ab);
    // Rounding can push the smaller eigenvalue of a very flat ellipse just below zero, and its
    // square root would then not be a number.
    const double major = std::sqrt(mean + half), minor = std::sqrt(std::max(mean - half, 0.0));
    angleDegrees = 0.5 * std::atan2(2 * ab, aa - bb) * kDegrees;
    aspect = minor > 0 ? major / minor : 1.0;
}

// Into (-90, 90] by a remainder, so that no stored angle however large takes
// steps; one that is not a number at all becomes 0.
void BringIntoHalfTurn(double& angle) {
    if (!std::isfinite(angle)) {
        angle = 0;
        return;
    }
    // The remainder lies between -90 and 90 with both ends possible, so -90 is folded onto 90 to
    // leave one value for each axis direction: 270 gives -90 here and is stored as 90.
    angle = std::remainder(angle, 180.0);
    if (angle <= -90)
        angle += 180;
}

// Transforms the three points and then the shape. A tilted ellipse under unequal factors needs the
// full matrix calculation; a circle, an untilted ellipse or equal factors get by with simple angle
// arithmetic. Direction and width are handled last, for all of these alike.
void TransformArc(std::uint8_t* e, const tTransform& t, double tolerance) {
    double aspect = cadGet<float>(e, ArcLayout::kAspect);
    double angle = cadGet<float>(e, ArcLayout::kAngle);
    const bool circular = aspect == 1.0;
    if (t.nonUniform && std::fabs(aspect - 1) > 2e-12 && std::fabs(angle) > 1e-12) {
        for (std::int32_t p : {ArcLayout::kStartX, ArcLayout::kCentreX, ArcLayout::kEndX})
            t.ApplyAt(e, p);
        TransformEllipseShape(t, angle, aspect);
        BringIntoHalfTurn(angle);
    } else {
        if (circular && angle != 0)
            angle = 0;
        for (std::int32_t p : {ArcLayout::kStartX, ArcLayout::kCentreX, ArcLayout::kEndX})
            t.ApplyAt(e, p);
        if (!circular) {
            // An ellipse gets here with unequal factors only when its angle is practically 0, so
            // its axes stay parallel to the coordinate axes and the aspect changes by sx over sy.
            // Aspect 2 under factors 1 and 4 gives 0.5; as the aspect is major over minor, it is
            // inverted to 2 and the angle turned by 90.
            if (t.nonUniform) {
                angle = std::atan2(std::sin(angle / kDegrees) * t.sy, std::cos(angle / kDegrees) * t.sx) *
                        kDegrees;
                aspect = std::fabs(aspect * t.sx / t.sy);
                if (aspect > 0 && aspect < 1) {
                    aspect = 1 / aspect;
                    angle += 90;
                }
            }
            // The rotation is added before the reflections because points are rotated before they
            // are scaled. An angle of 30 with a negative sx becomes 150, which the half-turn step
            // stores as -30.
            angle += t.theta;
            if (t.sx < 0)
                angle = 180 - angle;
            if (t.sy < 0)
                angle = -angle;
            // An ellipse looks the same after half a turn, so nothing is lost by this reduction.
            BringIntoHalfTurn(angle);
        } else if (t.nonUniform) {
            // The arc remains circular even under unequal factors, although its ends may now lie
            // at different distances from the centre. The call moves the centre to fit, and
            // therefore has to come after the three points are transformed.
            cadNormaliseArc(e, tolerance);
        }
    }
    cadPut(e, ArcLayout::kAspect, static_cast<float>(aspect));
    cadPut(e, ArcLayout::kAngle, static_cast<float>(angle));
    // A reflection reverses the sense in which the arc runs from start to end. The ends keep their
    // places in the record, so the flag has to flip or the complementary arc would be described.
    if (t.mirror)
        cadPut<std::int16_t>(e, ArcLayout::kCw, cadGet<std::int16_t>(e, ArcLayout::kCw) == 0 ? 1 : 0);
    if (e[ArcLayout::kLineType] != kSymbolLineType && cadSystemSettings().ScaleWidth != 0)
        ScaleFloat(e, ArcLayout::kWidth, t.k);
}

// Moves the vertices and, when mirrored, exchanges kinds 1 and 2. The kind takes only the low four
// bits of its word, so the others are put back unchanged: 0x21 becomes 0x22.
void TransformPolyline(std::uint8_t* e, const tTransform& t) {
    for (int i = 0, n = cadPolylineVertexCount(e); i < n; ++i) {
        const std::int32_t v = cadPolylineVertex(i);
        t.ApplyAt(e, v + PolylineLayout::kVx);
        if (t.mirror) {
            std::int16_t word = cadGet<std::int16_t>(e, v + PolylineLayout::kVKind);
            int kind = word & 0xF;
            if (kind == 1 || kind == 2)
                cadPut(e, v + PolylineLayout::kVKind, static_cast<std::int16_t>((word & ~0xF) | (3 - kind)));
        }
    }
    if (cadSystemSettings().ScaleWidth != 0) {
        ScaleFloat(e, PolylineLayout::kStartWidth, t.k);
        ScaleFloat(e, PolylineLayout::kEndWidth, t.k);
    }
}

void TransformInsert(std::uint8_t* e, const tTransform& t) {
    t.ApplyAt(e, InsertLayout::kX);
    // The factors keep their signs here, so mirroring ends up as a negative scale in the record.
    cadPut(e, InsertLayout::kScaleX, cadGet<double>(e, InsertLayout::kScaleX) * t.sx);
    cadPut(e, InsertLayout::kScaleY, cadGet<double>(e, InsertLayout::kScaleY) * t.sy);
    cadPut(e, InsertLayout::kRotation, cadGet<double>(e, InsertLayout::kRotation) + t.theta);
}

void Rotate(double& x, double& y, double px, double py, double degrees) {
    // The offsets are taken before x is overwritten, since the new y still needs the old x.
    const double a = degrees / kDegrees, ox = x - px, oy = y - py;
    x = px + ox * std::cos(a) - oy * std::sin(a);
    y = py + ox * std::sin(a) + oy * std::cos(a);
}

// Clip vertices are stored as if the bitmap were not rotated, relative to its own point. They are
// therefore turned to their real positions, transformed, and turned back about the new point by
// the new rotation.
void TransformBitmap(std::uint8_t* e, const tTransform& t) {
    using L = BitmapLayout;
    const int count = cadGet<std::int16_t>(e, L::kClipCount);
    const std::int32_t length = cadRecordLength(e);
    double px = cadGet<double>(e, L::kX), py = cadGet<double>(e, L::kY);
    double rotation = cadGet<double>(e, L::kRotation);
    // Runs f over the clip vertices and writes the results back. The loop stops at the first
    // vertex that would reach beyond the record, so a count larger than the record can hold does
    // no harm to what follows it.
    auto vertices = [&](auto&& f) {
        for (int i = 0; i < count; ++i) {
            std::int32_t v = L::kClipVertices + i * L::kVertexSize;
            if (v + L::kVertexSize > length)
                break;
            double x = cadGet<double>(e, v), y = cadGet<double>(e, v + 8);
            f(x, y);
            cadPut(e, v, x);
            cadPut(e, v + 8, y);
        }
    };
    // This pass must come before px, py and rotation change, because it needs the old values and
    // the lambda sees them by reference.
    vertices([&](double& x, double& y) {
        Rotate(x, y, px, py, rotation);
        t.Apply(x, y);
    });
    t.Apply(px, py);
    rotation += t.theta;
    // Theta lies within half a turn, so for a stored rotation from 0 to 360 a single step is
    // enough: 350 plus 20 gives 370 and then 10. The small margins keep rounding noise around 0
    // from turning into nearly 360.
    if (rotation < -1e-12)
        rotation += 360;
    if (rotation >= 360 * (1 - 1e-12))
        rotation -= 360;
    vertices([&](double& x, double& y) { Rotate(x, y, px, py, -rotation); });
    cadPut(e, L::kX, px);
    cadPut(e, L::kY, py);
    cadPut(e, L::kRotation, rotation);
    cadPut(e, L::kPixelSizeX, cadGet<double>(e, L::kPixelSizeX) * t.sx);
    cadPut(e, L::kPixelSizeY, cadGet<double>(e, L::kPixelSizeY) * t.sy);
}

}  // namespace

// In drawing units: how far the two radii of a circular arc may differ after unequal scaling
// before its centre is recalculated.
double cadDrawingTolerance = 1.0;

// Finds the centre of a circle of the given radius through both ends. Two centres fit, one on each
// side of the chord. On entry cx and cy hold either a centre to stay close to or 9.9e100 in both,
// in which case cw decides. Ends (0,0) and (6,0) with radius 5 and chord 6 give (3,4), or (3,-4)
// for cw.
void cadArcCentreFromEnds(double x1, double y1, double x2, double y2, double radius, double chord, int cw,
                          double& cx, double& cy) {
    if (radius == 0) {
        cx = x1;
        cy = y1;
        return;
    }
    // A chord longer than the diameter would put the quotient outside the range of acos. Clamped,
    // the angle becomes 0 and the centre lies on the line through both ends.
    const double h = std::clamp(chord / (2 * radius), -1.0, 1.0);
    const double a = std::acos(h) * kDegrees;
    const double b = std::atan2(y2 - y1, x2 - x1) * kDegrees;
    auto at = [&](double degrees, double& x, double& y) {
        x = x1 + radius * std::cos(degrees / kDegrees);
        y = y1 + radius * std::sin(degrees / kDegrees);
    };
    if (cx != 9.9e100 || cy != 9.9e100) {
        double ax, ay, bx2, by2;
        at(a + b, ax, ay);
        at(b - a, bx2, by2);
        // Both candidates are calculated before cx and cy are overwritten, as the old centre is
        // what they are compared with. At equal distance the second one is taken.
        const bool first = cadDistance(ax, ay, cx, cy) < cadDistance(bx2, by2, cx, cy);
        cx = first ? ax : bx2;
        cy = first ? ay : by2;
        return;
    }
    at(cw ? b - a : b + a, cx, cy);
}

// Makes a circular arc consistent again by moving its centre until both ends are equally far from
// it. Arcs whose two radii already agree within the tolerance are not touched, so repeated calls
// do not make them drift.
void cadNormaliseArc(std::uint8_t* arc, double tolerance) {
    using L = ArcLayout;
    const double r1 = Distance(arc, L::kCentreX, L::kStartX);
    const double r2 = Distance(arc, L::kCentreX, L::kEndX);
    if (std::fabs(r1 - r2) < tolerance)
        return;
    double c = Distance(arc, L::kStartX, L::kEndX);
    // Coincident ends have no chord direction to build the centre on, so the end is shifted a
    // little along x and the chord set to match.
    if (c < tolerance) {
        cadPut(arc, L::kEndX, cadGet<double>(arc, L::kEndX) + 2 * tolerance);
        c = 2 * tolerance;
    }
    // No circle through both ends can have a radius below half the chord. Radii 5 and 7 with a
    // chord of 8 give 6.
    const double radius = std::max((r1 + r2) / 2, c / 2);
    double cx = cadGet<double>(arc, L::kCentreX), cy = cadGet<double>(arc, L::kCentreY);
    // The old centre goes in through cx and cy, so the new one stays on the same side of the
    // chord.
    cadArcCentreFromEnds(cadGet<double>(arc, L::kStartX), cadGet<double>(arc, L::kStartY),
                         cadGet<double>(arc, L::kEndX), cadGet<double>(arc, L::kEndY), radius, c,
                         cadGet<std::int16_t>(arc, L::kCw), cx, cy);
    cadPut(arc, L::kCentreX, cx);
    cadPut(arc, L::kCentreY, cy);
}

// Applies one transformation to the object header and its elements and returns how many element
// records were handled. A zero factor is refused before anything is changed, because it would
// flatten the object beyond recovery and the arc code divides by sy.
int tDrawingDocument::TransformPattern(std::uint8_t* object, double dx, double dy, double bx, double by,
                                       double c, double s, double sx, double sy, bool undo) {
    if (sx == 0 || sy == 0) {
        cadReport(tNoticeKind::Error, "Cannot scale with scale factor 0");
        return 0;
    }
    // The angle is recovered from c and s. The width factor is the geometric mean of the absolute
    // scales, so 2 and 8 widen lines by 4. Factors that differ by no more than 0.001 in size count
    // as uniform.
    tTransform t{dx,
                 dy,
                 bx,
                 by,
                 c,
                 s,
                 sx,
                 sy,
                 std::atan2(s, c) * kDegrees,
                 std::sqrt(std::fabs(sx) * std::fabs(sy)),
                 std::fabs(std::fabs(sx) - std::fabs(sy)) > 0.001,
                 sx * sy < 0,
                 sx == 1 && sy == 1};
    m_drawing->SetChanged(true);
    // The undo copy has to be taken before the first write to the object below.
    if (undo)
        PushUndo(object);
    tPatternHeader h(object);
    t.ApplyAt(object, PatternLayout::kHookX);
    h.Flags().SetClipped(true);
    h.Flags().SetVisible(true);
    cadPut(object, PatternLayout::kRotation,
           static_cast<float>(cadGet<float>(object, PatternLayout::kRotation) + static_cast<float>(t.theta)));
    ScaleFloat(object, PatternLayout::kScaleX, sx);
    ScaleFloat(object, PatternLayout::kScaleY, sy);
    int count = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = cadRecordType(e);
        // A non-zero cadSingleEntityMark restricts the work to records carrying that mark.
        // Returning true only skips the record; the walk goes on.
        if ((cadSingleEntityMark && cadRecordMark(e) != cadSingleEntityMark) || type < kFirstElementType ||
            type > kLastElementType) {
            return true;
        }
        if (cadTransformMode == kTransformLinesArcs && type != kRecLine && type != kRecArc)
            return true;
        switch (type) {
            case kRecLine:
                t.ApplyAt(e, LineLayout::kX1);
                t.ApplyAt(e, LineLayout::kX2);
                // A line of this type holds the key of a symbol block in its style field and has
                // no width scaled here; the block itself is scaled instead, and only while a list
                // of scaled keys exists.
                if (e[LineLayout::kLineType] == kSymbolLineType) {
                    std::int16_t key = cadGet<std::int16_t>(e, LineLayout::kStyle);
                    // Each symbol block is scaled once per run; the key is noted
                    // first, so a block whose lines use itself ends the recursion.
                    if (m_scaledKeys && !cadLineSymbolListHas(m_scaledKeys, key)) {
                        cadLineSymbolListAdd(m_scaledKeys, key);
                        cadScaleBlock(*this, key, sx);
                    }
                } else if (cadSystemSettings().ScaleWidth != 0) {
                    ScaleFloat(e, LineLayout::kWidth, t.k);
                }
                break;
            case kRecArrow:
                TransformArrow(e, t);
                break;
            case kRecArc:
                TransformArc(e, t, cadDrawingTolerance);
                break;
            case kRecText:
                TransformText(e, t);
                break;
            case kRecLinearDim:
                // The dimension functions also receive the object, because a changed measurement
                // replaces the text inside the record.
                TransformLinearDimension(object, e, t.dx, t.dy, t.bx, t.by, t.c, t.s, t.sx, t.sy);
                break;
            case kRecAngularDim:
                TransformAngularDimension(object, e, t.dx, t.dy, t.bx, t.by, t.c, t.s, t.sx, t.sy);
                break;
            case kRecRadialDim:
                TransformRadialDimension(object, e, t.dx, t.dy, t.bx, t.by, t.c, t.s, t.sx, t.sy);
                break;
            case kRecDataItem:
                // Items whose low five flag bits equal 3 keep their position but are still
                // counted.
                if ((cadGet<std::int16_t>(e, DataItemLayout::kItemFlags) & 0x1F) != 3)
                    t.ApplyAt(e, DataItemLayout::kX);
                break;
            case kRecPolyline:
                TransformPolyline(e, t);
                break;
            case kRecBlockInsert:
                TransformInsert(e, t);
                break;
            case kRecNewBitmap:
                TransformBitmap(e, t);
                break;
            default:
                // Leaves before the counter, so types without a case do not show up in the result.
                return true;
        }
        ++count;
        return true;
    });
    // Has to follow the walk, when the elements are at their new positions.
    UpdateObjectExtents(object);
    CheckPatternLayer(object);
    return count;
}

void tDrawingDocument::TransformLinearDimension(std::uint8_t* object, std::uint8_t* e, double dx, double dy,
                                                double bx, double by, double c, double s, double sx,
                                                double sy) {
    using L = LinearDimLayout;
    // Only the point functions, theta and identity are used here, so the width factor and the two
    // flags are filled with placeholders and must not be relied on.
    tTransform t{
        dx, dy, bx, by, c, s, sx, sy, std::atan2(s, c) * kDegrees, 0, false, false, sx == 1 && sy == 1};
    // Length of the measured span projected onto the dimension's direction. From (0,0) to
    // (300,400) it is 300 at angle 0 and 400 at angle 900.
    auto measure = [&](int tenths) {
        const double a = tenths / 10.0 / kDegrees;
        return std::fabs((cadGet<double>(e, L::kX2) - cadGet<double>(e, L::kX1)) * std::cos(a) +
                         (cadGet<double>(e, L::kY2) - cadGet<double>(e, L::kY1)) * std::sin(a));
    };
    const int before = cadGet<std::int16_t>(e, L::kAngle);
    // The old length has to be taken before the points move, since it is read from the same
    // fields.
    const double l0 = measure(before);
    for (std::int32_t p : {L::kX1, L::kX2, L::kX3, L::kP1X, L::kP2X})
        t.ApplyAt(e, p);
    // The 3600 keeps the sum positive for the remainder: 0 turned by -90 degrees gives 2700.
    int angle = static_cast<int>(before + t.theta * 10 + 3600) % 3600;
    if (sx < 0)
        angle = 1800 - angle;
    if (sy < 0)
        angle = -angle;
    cadPut(e, L::kAngle, static_cast<std::int16_t>(angle));
    const double l1 = measure(angle);
    if (DimensionTextsKept())
        return;
    // The text is rewritten only when scaling really changed the length, so a text entered by hand
    // survives a plain move or rotation.
    if (std::fabs(l0 - l1) > kMeasureChange && !t.identity) {
        ReplaceRecordText(object, e, kLinearDimMaxLength, FormatDistance(l1).c_str(), L::kText, true);
        const int dimType = e[L::kDimType];
        if (dimType != 4 && dimType != 5) {
            const double a = angle / 10.0 / kDegrees;
            // A horizontal dimension gets its third point centred between the measured ones in x,
            // a vertical one in y. At other angles the point stays where the transformation put
            // it.
            if (std::fabs(std::sin(a)) < 0.001)
                cadPut(e, L::kX3, (cadGet<double>(e, L::kX1) + cadGet<double>(e, L::kX2)) / 2);
            if (std::fabs(std::cos(a)) < 0.001)
                cadPut(e, L::kY3, (cadGet<double>(e, L::kY1) + cadGet<double>(e, L::kY2)) / 2);
        }
    }
}

void tDrawingDocument::TransformAngularDimension(std::uint8_t* object, std::uint8_t* e, double dx, double dy,
                                                 double bx, double by, double c, double s, double sx,
                                                 double sy) {
    using L = AngularDimLayout;
    tTransform t{dx, dy, bx, by, c, s, sx, sy, 0, 0, false, sx * sy < 0, sx == 1 && sy == 1};
    const double a0 = AngleBetween(e, L::kCentreX, L::kLeg1X, L::kLeg2X);
    for (std::int32_t p : {L::kCentreX, L::kLeg1X, L::kLeg2X, L::kTextX, L::kP1X, L::kP2X})
        t.ApplyAt(e, p);
    const double a1 = AngleBetween(e, L::kCentreX, L::kLeg1X, L::kLeg2X);
    // The magnitudes are compared because mirroring alone changes the sign of the angle and not
    // the value shown.
    if (!DimensionTextsKept() && std::fabs(std::fabs(a0) - std::fabs(a1)) > 0.001 &&
        !t.identity) {
        const std::size_t textLength = cadTextFieldLength(e, L::kText, cadRecordLength(e) - L::kText);
        // A text of kind 0 that contains the degree sign stays in degrees. Otherwise the text is
        // the arc length at the distance of leg 1: radius 1000 and 90 degrees give about 1570.8.
        const bool degrees = e[L::kKind] == 0 && std::memchr(e + L::kText, 0xB0, textLength) != nullptr;
        char text[64];
        if (degrees) {
            std::snprintf(text, sizeof text, "%.2f\xB0", std::fabs(a1));
        } else {
            const double r = Distance(e, L::kCentreX, L::kLeg1X);
            std::snprintf(text, sizeof text, "%s", FormatDistance(r * 2 * kPi * std::fabs(a1) / 360).c_str());
        }
        ReplaceRecordText(object, e, kAngularDimMaxLength, text, L::kText, true);
    }
    // Mirroring reverses the turn from leg 1 to leg 2, so the legs exchange directions while each
    // keeps its own length. Legs at 0 and 90 mirrored in x lie at 180 and 90; after the exchange
    // they are at 90 and 180, again 90 degrees forward.
    if (t.mirror) {
        const double cx = cadGet<double>(e, L::kCentreX), cy = cadGet<double>(e, L::kCentreY);
        const double r1 = Distance(e, L::kCentreX, L::kLeg1X), r2 = Distance(e, L::kCentreX, L::kLeg2X);
        const double d1 = Direction(e, L::kCentreX, L::kLeg1X), d2 = Direction(e, L::kCentreX, L::kLeg2X);
        // Tested before the legs are rewritten; afterwards the text point could no longer be
        // matched to the old leg 2.
        const bool textAtLeg2 = Distance(e, L::kTextX, L::kLeg2X) < kNearTextLeg;
        cadPut(e, L::kLeg1X, cx + r1 * std::cos(d2));
        cadPut(e, L::kLeg1Y, cy + r1 * std::sin(d2));
        cadPut(e, L::kLeg2X, cx + r2 * std::cos(d1));
        cadPut(e, L::kLeg2Y, cy + r2 * std::sin(d1));
        if (textAtLeg2) {
            cadPut(e, L::kTextX, cadGet<double>(e, L::kLeg2X));
            cadPut(e, L::kTextY, cadGet<double>(e, L::kLeg2Y));
        }
    }
}

void tDrawingDocument::TransformRadialDimension(std::uint8_t* object, std::uint8_t* e, double dx, double dy,
                                                double bx, double by, double c, double s, double sx,
                                                double sy) {
    using L = RadialDimLayout;
    tTransform t{dx, dy, bx, by, c, s, sx, sy, 0, 0, false, false, sx == 1 && sy == 1};
    const double r0 = Distance(e, L::kCentreX, L::kRimX);
    for (std::int32_t p : {L::kCentreX, L::kRimX, L::kX3, L::kP1X, L::kP2X})
        t.ApplyAt(e, p);
    const double r1 = Distance(e, L::kCentreX, L::kRimX);
    if (DimensionTextsKept() || std::fabs(r0 - r1) <= kMeasureChange || t.identity)
        return;
    const unsigned char first = e[L::kText];
    // The text is a radius when it begins with a printable ASCII character and flag bit 16 is set.
    // Otherwise it is a diameter, with the 0xD8 sign in front and twice the distance.
    const bool radius = first >= 32 && first < 127 && ((cadGet<std::int32_t>(e, L::kFlags) >> 16) & 1);
    std::string text = radius ? "R " + FormatDistance(r1) : std::string("\xD8 ") + FormatDistance(2 * r1);
    ReplaceRecordText(object, e, kRadialDimMaxLength, text.c_str(), L::kText, true);
}

namespace {

struct TransformWalk {
    // Must remain the first member: TransformMarked receives a pointer to it and casts that back
    // to the whole structure.
    tPatternWalk walk;
    int mark, redraw;
    double dx, dy, bx, by, c, s, sx, sy;
};

void TransformMarked(tPatternWalk* walk) {
    auto* w = reinterpret_cast<TransformWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    if (tPatternHeader(walk->object).GetMark() != w->mark)
        return;
    // Erasing needs the old position, so it comes before the transformation and drawing after it.
    // A redraw of 1 does both, 0 only draws, and a negative value leaves the screen alone.
    if (w->redraw == 1)
        engine.EraseObject(walk->object);
    // While work is limited to single entities, the filter in TransformPattern is pointed at the
    // mark of this run.
    if (cadSingleEntityMark)
        cadSingleEntityMark = static_cast<std::uint16_t>(w->mark);
    engine.TransformPattern(walk->object, w->dx, w->dy, w->bx, w->by, w->c, w->s, w->sx, w->sy, true);
    if (w->redraw >= 0)
        engine.DrawObject(walk->object);
}

}  // namespace

void tDrawingDocument::TransformMarkedPatterns(int mark, int redraw, double dx, double dy, double bx,
                                               double by, double c, double s, double sx, double sy) {
    TransformWalk w{{}, mark, redraw, dx, dy, bx, by, c, s, sx, sy};
    // TransformMarked still compares the mark of each object it is handed, so the result does not
    // depend on how finely this filter selects.
    w.walk.kindFilter = mark;
    ForEachPattern(TransformMarked, &w.walk);
}
