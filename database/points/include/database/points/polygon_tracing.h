#pragma once
// Closed polygons traced along the lines of the point database (terrain
// boundaries, fences, platforms), the network of points joined to a point,
// and the limits of traced polygons. A traced polygon lists point references
// from the start point and, when closed, ends with the start point again.

#include <vector>

#include "core/geometry_records.h"
#include "platform/win/array.h"

class CMemFile;
class tPointSource;

// Tracing status.
constexpr unsigned kPolyClosed = 0;
constexpr unsigned kPolyDeadEnd = 1;
constexpr unsigned kPolyRevisit = 5;
constexpr unsigned kPolyTooLong = 9;

// Why a trace failed, as the perimeter messages say it; "" for a status
// with no reason of its own.
const char* dbfPolyFailureText(unsigned status);

void dbfPolyStart(unsigned& start, unsigned& next, unsigned short surface, RRect* window);
// The same walking the points of points.
void dbfPolyStart(unsigned& start, unsigned& next, unsigned short surface, RRect* window,
                  tPointSource& points);
void dbfFindPoly(unsigned start, unsigned second, CArray<unsigned>& poly, unsigned& status, int draw,
                 int showError);
// The same into path, which a pass reuses from polygon to polygon, reading
// the points from points; returns the status. A failure is marked when
// showError is set; the lines walked are drawn when draw is.
unsigned dbfFindPoly(unsigned start, unsigned second, std::vector<unsigned>& path, tPointSource& points,
                     int showError, bool draw = false);
// The lines of path drawn as a trace with draw set draws them when it ends:
// a pass that keeps a closed trace draws it again without walking it.
void dbfDrawPolygonPath(const std::vector<unsigned>& path, tPointSource& points);
// The first tracer: at most 9 points.
void dbfOldFindPoly(unsigned start, unsigned second, CArray<unsigned>& poly, unsigned& status, int draw,
                    int showError);
// The same, reading the points from points, without drawing or an error marker.
void dbfOldFindPoly(unsigned start, unsigned second, CArray<unsigned>& poly, unsigned& status,
                    tPointSource& points);
// poly receives 4-byte references; count is the most points on entry and the
// points walked on return. Returns the status.
int dbfFindPolyEx(unsigned start, unsigned second, unsigned& count, int draw, CMemFile* poly);
// Collects the points joined to ref into network; ref becomes the one of the
// smallest y (then x) on surface (0: any). The number collected, 0 on failure.
unsigned dbfFindLeftMost(unsigned& ref, unsigned short surface, CMemFile* network);
void dbfPolyLimitsEx(RRect* limits, unsigned count, CMemFile* poly);
void dbfPolyToRect(CArray<PNT_2D_record>& poly, RRect* limits);
// Sets the error marker at pos (y, x); dbfSetErrorHook shows it.
void dbfSetShowableError(PNT_3D_record pos);
