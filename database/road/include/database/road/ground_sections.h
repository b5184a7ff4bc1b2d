#pragma once
// The natural ground under a road, taken from the point database: the height
// at a plan position, cross and long sections where the terrain's lines cross
// a section line (or from the points in a band along it), the long section
// between two plan points, and the numbering of a window's points that lets
// line references be written out as point numbers.
//
// A section frame relates world (y, x) to section (u, w) coordinates: u runs
// along the section line (offset or chainage), w across it. Row 0 holds a
// reference point (u0, w0, y0, x0), row 1 a second one, row 2 the
// world-to-section coefficients (c, s, scale), row 3 the way back.
//
// The section functions return 0 when Escape stopped them (the section then
// holds what was found so far), and dbfSectionFromLines also when the cross
// section is full.

#include "database/points/survey_coord.h"

class LongSection;
struct NAMEFILT;
struct PNT_3D_record;
struct RRect;
struct XSECTION;

using tSectionFrame = double[5][5];

// The ground height at (x, y) from the surface's lines crossing the grid line
// through y within distance on either side; 0 when it cannot be found.
double dbfCalcHeight(double y, double x, unsigned short surface, double distance);
// The same height, told apart from none found (a ground at datum 0 is
// ground): false, z untouched, when it cannot be found.
bool dbfFindHeight(double y, double x, unsigned short surface, double distance, double& z);

// Crossings of the surface's lines with the frame's section line between the
// offsets left and right, identified from firstIdentifier up (at most 100).
// A name filter (the ten patterns of a point filter, or null) must pass both
// ends of a line. withEnds adds the nearest crossings beyond the limits
// (only without a name filter).
int dbfSectionFromLines(double y, double x, double search, double left, double right, int withEnds,
                        unsigned short surface, double thin, tSectionFrame frame, XSECTION* section,
                        char* nameFilter, int firstIdentifier);
// The surface's points lying within band of the section line.
int dbfSectionFromCoords(double y, double x, double search, double left, double right, double band,
                         int withEnds, unsigned short surface, double thin, tSectionFrame frame,
                         XSECTION* section);
// Long sections along the frame's u axis between the chainages start and end.
int dbfLongSectionFromLines(double y, double x, double search, double start, double end, int withEnds,
                            unsigned short surface, double thin, tSectionFrame frame, LongSection* section);
int dbfLongSectionFromCoords(double y, double x, double search, double start, double end, double band,
                             int withEnds, unsigned short surface, double thin, tSectionFrame frame,
                             LongSection* section);
// The ground from one plan point to the other, chainage 0 at from; the ends'
// ground heights go into their z. An end without ground is 0 high and coded
// kNoGroundCode. The section is emptied first; an invalid
// surface leaves it untouched.
void dbfLongExtract(PNT_3D_record& from, PNT_3D_record& to, unsigned short surface, double search,
                    LongSection* section);

// Numbers the window's points that pass the filter (all when null) 1, 2, 3 ...
// in scan order, the others 0; 1, or 0 when Escape stopped it.
int dbfNumerateCoords(RRect* window, NAMEFILT* filter);
// The numbers of the points the point's eight line references name (0 where
// none); meaningful after numbering a window that holds both ends.
void dbfNumeratedLines(const SURVCOORD& point, unsigned numbers[kOwnLines]);
unsigned dbfNumeratedCoordNumber(const SURVCOORD& point);
