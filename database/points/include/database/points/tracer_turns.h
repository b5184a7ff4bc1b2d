#pragma once
// The turns of the first polygon tracer, shared by its walk over the
// database and a pass's walk over its own copy of the points: at each point
// it takes the line of the smallest turn from the line back to the previous
// point, measured in tracer angles (dbfTracerAngle).

#include <cstdint>

#include "core/survey_functions.h"

// The reference of the first step, which has no previous point.
inline constexpr double kTracerStartReference = 6.283185307179586;

// The reference from the tracer angle of the line back to the previous point.
double dbfTracerReference(double angleFromPrevious);
// The turn from reference to the line of the tracer angle given, 0..2π.
double dbfTracerTurn(double angle, double reference);
// Whether a turn beats the best one so far: smaller beyond the tolerance,
// so that of turns that tie the first stays.
bool dbfTracerTurnBeats(double turn, double best);

// The direction of a tracer angle (dbfTracerAngle) as a vector, from the
// far point to the point the tracer stands on (coreAngleDirection).
struct tTracerDirection {
    double x, y;
};
// Inline, as the tracers ask it for every line at every step.
inline tTracerDirection dbfTracerDirection(double atX, double atY, double fromX, double fromY) {
    tTracerDirection d{atX - fromX, atY - fromY};
    coreAngleDirection(d.x, d.y);
    return d;
}
// The direction of kTracerStartReference.
inline constexpr tTracerDirection kTracerStartDirection{-1.0, 0.0};

// Whether two directions lie too near the same or the opposite way for their
// cross product to order them as their angles would; so too when either is
// too long to square or no number.
bool dbfTracerNearLine(const tTracerDirection& a, const tTracerDirection& b);

// Of count (> 0) lines, the one the tracer turns to from reference, as the
// turns choose it, found by half-turn and cross product alone; -1 when a
// line lies too near the reference's direction, or near the chosen one's,
// or a direction is too long to square or no number, for these to be sure
// of agreeing with the turns, which then decide.
int dbfTracerSmallestTurn(const tTracerDirection& reference, const tTracerDirection* lines, int count);

// Of count lines out of one point, for each line i the one
// dbfTracerSmallestTurn chooses among the others with lines[i] as the
// reference, which it then always decides: the next line anticlockwise, into
// next[i]. Worked out once for all the steps that stand on the point. False
// (next then holds nothing) when there are more than 64 lines, two lines lie
// near the same way, or a direction is too long to square or no number, where
// the turns may decide a step instead.
bool dbfTracerNextLines(const tTracerDirection* lines, int count, std::uint8_t* next);
