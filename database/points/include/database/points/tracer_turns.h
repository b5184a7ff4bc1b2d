#pragma once
// The turns of the first polygon tracer, shared by its walk over the
// database and a pass's walk over its own copy of the points: at each point
// it takes the line of the smallest turn from the line back to the previous
// point, measured in tracer angles (dbfTracerAngle).

// The reference of the first step, which has no previous point.
inline constexpr double kTracerStartReference = 6.283185307179586;

// The reference from the tracer angle of the line back to the previous point.
double dbfTracerReference(double angleFromPrevious);
// The turn from reference to the line of the tracer angle given, 0..2π.
double dbfTracerTurn(double angle, double reference);
// Whether a turn beats the best one so far: smaller beyond the tolerance,
// so that of turns that tie the first stays.
bool dbfTracerTurnBeats(double turn, double best);
