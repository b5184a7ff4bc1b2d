#pragma once
// SURVEYROTATEPOINTS: every point the current filter passes turned about a
// named point through an angle, either in the database or into an ASCII
// point file that keeps the lines as the sequence numbers of their points.
//
// The points to turn are numbered 1, 2, 3 ... in the database's order first
// (a point at y = x = 0 never is), each number kept in the point's status
// bytes. Turned in place, a point loses its number as it is written; the one
// walk goes on after the last point met that stayed where it was, so it also
// meets the point a move to another block put in the turned one's place: a
// point with a number is one still to turn, so each is turned once. An export leaves the points as they are; with "Delete
// rotated points" they are taken out of the database once the whole file is
// in place, so each line is written as it stands before any point goes.

#include <cstdint>

struct SURVCOORD;

void surveyPointRotate();

// The point at the same distance from centre in the direction increased by
// angle (radians); a point at centre stays where it is. Only y and x change.
void surveyRotateAbout(const SURVCOORD& centre, double angle, SURVCOORD& point);
// One line of the ASCII rotation file: name, y, x, height, plain surface and
// the sequence numbers at the far end of the 8 own line slots.
int surveyFormatRotatedPoint(char* line, int size, const SURVCOORD& point, const unsigned (&numbers)[8]);
