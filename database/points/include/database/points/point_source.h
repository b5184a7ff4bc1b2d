#pragma once
// Where polygon tracing and contour cuts read their points: the database
// itself, or a pass's own copy of the points it reads again and again.

#include <functional>
#include <optional>
#include <span>

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"
#include "database/points/tracer_turns.h"

// The first tracer's view of the lines at one point, slot by slot (own, then
// shadow): whether the slot's partner is a point the source finds, and then
// the angle the tracer turns by from it.
struct tLineAngles {
    static constexpr int kSlots = kOwnLines + kShadowLines;
    bool found[kSlots];
    double angle[kSlots];
};

class tPointSource {
public:
    virtual ~tPointSource() = default;
    // The point of ref, good until the next call; null when ref names no
    // point of the file (a damaged line).
    virtual const SURVCOORD* Find(unsigned ref) = 0;
    // visit(ref, point) for each point a walk of the database over window
    // (dbfStartCoord) takes, in its order, until visit gives false; the
    // point is good for that call.
    using tVisit = std::function<bool(unsigned ref, const SURVCOORD& point)>;
    virtual void Walk(const RRect& window, const tVisit& visit);
    // The position and height of ref's point, all a contour cut reads of it;
    // false when ref names no point.
    virtual bool Position(unsigned ref, double& x, double& y, double& z);
    // Position of each of refs into out, in one call, as a polygon's corners
    // are read; false when one names no point (out then holds no more).
    virtual bool Positions(std::span<const unsigned> refs, PNT_3D_record* out);
    // The angle (coreGetAngle) of the line into the point at (reference atRef)
    // from partner, a point Find finds, as the first polygon tracer turns by it.
    virtual double Angle(unsigned atRef, const SURVCOORD& at, unsigned partner);
    // Angle for every line slot of at that Find finds, at each step of a trace.
    virtual void LineAngles(unsigned atRef, const SURVCOORD& at, tLineAngles& out);
    // Bearing in place of the angle, for the polygon tracer.
    virtual void LineBearings(unsigned atRef, const SURVCOORD& at, tLineAngles& out);
    // The partners of the line slots of atRef's point that Find finds, in
    // slot order, each with the direction (dbfTracerDirection) of the line
    // into the point from it, which the polygon tracer turns by unless two
    // lie too near to be told apart so; their count, -1 when atRef names no
    // point. Both arrays have room for every slot.
    virtual int LineDirections(unsigned atRef, unsigned* partners, tTracerDirection* directions);
    // The partner the polygon tracer steps to from the line previousRef ->
    // atRef (0 at a dead end) where a source that keeps each point's lines
    // in their order round it knows it; none where it does not, or the turns
    // have to decide. A source that keeps nothing knows none.
    virtual std::optional<unsigned> KnownStep(unsigned atRef, unsigned previousRef);
    // The direction (coreSurvJoin) from the point at (reference atRef) to
    // partner, a point Find finds, as the polygon tracer turns by it.
    virtual double Bearing(unsigned atRef, const SURVCOORD& at, unsigned partner);
    // The longest line from a point of window whose surface word passes the
    // selection word surface to a point Find finds outside view; 0 for none.
    virtual double LongestLineOut(const RRect& window, const RRect& view, unsigned short surface);
};

// The angle (coreGetAngle) of the line into (atX, atY) from (fromX, fromY),
// as the first polygon tracer turns by it.
double dbfTracerAngle(double atX, double atY, double fromX, double fromY);

// Reads each point from the database afresh.
tPointSource& dbfDatabasePoints();
