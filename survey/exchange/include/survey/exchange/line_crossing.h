#pragma once
// Whether a new line between two points of the point database would cross
// a line already there, for the serial import that joins its points.

// True when a line from a to b would cross an own line of a point within 50
// units (on each side) of the middle of a and b, on a surface that passes
// a's, at a position that is none of the four end points (nor within a tenth
// of a millimetre of one, as rounding leaves where lines touch). Lines of a and b
// and lines to them do not count. The search is that square only: a line
// whose points both lie outside it is not met.
bool surveyLineCrossesExisting(unsigned a, unsigned b);
