#pragma once
// What other road functions take from the horizontal alignment: the ground
// cross sections of the current road and the insertion of a skew cross
// section into its chainage index.

// The ground cross sections extracted along the stored alignment; 1 when
// the extraction succeeded. Without a stored alignment or chainages, a
// message and 0.
int ExtractCrossSections();

// A value of a point given to DoSkewSectionInsert; both of a point's values
// at it leave the point unset.
constexpr double kSkewPointUnset = 2147483647.0;
// DoSkewSectionInsert's result when nothing was inserted.
constexpr double kNoSkewSection = -2147483647.0;

// A chainage inserted into the current road's index with its skew, and the
// coordinates of the chainages around it computed again. The points are
// (Y, X); with both unset the user indicates them on the CAD window and
// confirms the insertion. Mode 1: one point, at the skew angle given in
// whole degrees; any other mode: the section line from the first point
// (left of the centre line) to the second (right), crossing the alignment.
// status: 0 done or nothing to do, 1 stopped (cancelled, no terrain, road or
// alignment), 2 the insertion declined. firstCall heads the report's list of
// insertions. The chainage inserted (as shown), or kNoSkewSection.
double DoSkewSectionInsert(const double first[2], const double second[2], int mode, int skewDegrees,
                           short& status, int firstCall);
