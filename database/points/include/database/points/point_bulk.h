#pragma once
// Operations over the whole point database: marking duplicate points, copying
// one surface onto another, and where a contour height crosses a chain of
// points. The work bytes (140 to 143) of the records carry a reference or a
// sequence number during these operations.

#include <cmath>
#include <span>

#include "core/geometry_records.h"
#include "platform/win/array.h"

struct NAMEFILT;
struct SURVCOORD;
class tPointSource;

// Gives every duplicate the reference of the point it repeats in its work
// reference (the first point met of a group is kept); 1 when any were found.
// A null filter means the site display's filter and switch; the fence is used
// when it has more than two nodes.
int dbfRemoveDuplicates(int compareHeights, NAMEFILT* filter, int useFilter, CArray<PNT_2D_record>& fence);
// Copies the points and lines of one surface onto another, replacing what the
// other held after asking; 1 on success. A surface is never copied onto itself.
int dbfDuplicateSurface(unsigned short from, unsigned short to);
void dbfContourPoly(CArray<unsigned>& refs, double h, PNT_3D_record& start, PNT_3D_record& end,
                    unsigned& endIndex);
// The same, reading the points from points.
void dbfContourPoly(const CArray<unsigned>& refs, double h, PNT_3D_record& start, PNT_3D_record& end,
                    unsigned& endIndex, tPointSource& points);
// std::fmin and std::fmax inline, as contours take them at every corner: a
// height that is no number gives way to one that is (which of two zeros is
// kept makes no odds to a range or a tolerance).
inline double dbfLowerHeight(double a, double b) {
    return std::isnan(a) || b < a ? b : a;
}
inline double dbfHigherHeight(double a, double b) {
    return std::isnan(a) || b > a ? b : a;
}

// A corner of the chain as the cut reads its point: its position and
// height, found false (and all zero) when its reference names no point.
struct tContourCorner {
    double x = 0, y = 0, z = 0;
    bool found = false;
};
// The corners of refs as a cut reads them from points, good until the next
// call.
std::span<const tContourCorner> dbfReadContourCorners(const CArray<unsigned>& refs, tPointSource& points);
// The same cut on the chain's corners read already, count of them, in order.
void dbfContourCorners(const tContourCorner* corners, int count, double h, PNT_3D_record& start,
                       PNT_3D_record& end, unsigned& endIndex);

// The work reference (bytes 140 to 143) of a record.
unsigned dbfWorkRef(const SURVCOORD& rec);
void dbfSetWorkRef(SURVCOORD& rec, unsigned value);
// For each own line of rec, the partner's work reference (0 for an empty slot).
void dbfNumeratedLines(SURVCOORD rec, unsigned* numbers);
