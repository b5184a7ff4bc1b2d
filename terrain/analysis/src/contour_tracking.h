#pragma once
// Contours traced through one surface's line model, level by level. Each
// point of the surface has an 8-byte record in a work file (held in memory
// once the file is filled), one stamp byte per own line: the stamp of the
// last level whose contour crossed that line, so that a line is walked once
// per level however many points lead to it. The surface, exclusions, fence
// list, level stamp, label flags, pen and open contour file come from the
// contour family (terrain_families.h), which the caller sets before tracing.

#include <cstdio>

#include "core/geometry_records.h"
#include "core/ui_list.h"
#include "database/points/grid_contour_files.h"
#include "platform/win/array.h"
#include "tin_contour_points.h"

struct SURVCOORD;
class ContourStamps;
class tPointSource;

// A preloaded exclusion polygon: its name's index in the family's selected
// fence names and its rectangle (dbfPolyToRect's, 10 units wider all round),
// which keeps most segments clear of the point-in-polygon test.
class FenceCheck : public UI_ELEMENT {
public:
    FenceCheck() = default;
    ~FenceCheck() override;

    int m_index = 0;
    RRect m_rect;
};

// A contour or dam run under way, for as long as it lives. The runs share
// one work file and the contour settings, so a run asked for from another's
// message polls is not started.
class ContourRunning {
public:
    ContourRunning();
    ~ContourRunning();
    ContourRunning(const ContourRunning&) = delete;
    ContourRunning& operator=(const ContourRunning&) = delete;
    static bool Now();
};

// The work file in the swap folder, opened "w+b"; null after the open
// failure's message. Closing deletes it.
std::FILE* terrainOpenContourWork();
void terrainCloseContourWork(std::FILE*& work);
// Lets go of the model's read kept for the next contour run, as when the
// database it was read from closes: no run can be served by it again.
void terrainForgetKeptContourRead();

// Advances the family's level stamp: 1 to 255, then 1 again.
unsigned char terrainNextContourStamp();

// Numbers the family surface's points in visiting order (their work bytes
// 0..3) and gives each an empty record; widens minHeight/maxHeight to
// their heights (heights of zero never lower the minimum). 0 after "Unable to
// write to temporary file".
// With view, the points in view are read for the family's surface in the
// same pass (terrainContourView), and keep their numbers in that read alone:
// their records are not written.
int terrainInitContourWork(double& minHeight, double& maxHeight, std::FILE* work,
                           const RRect* view = nullptr);

// Stamps the line a-b (in whichever end's slot holds it) with the current
// stamp; 1 when it already held it. 0 when a has no work number.
int terrainMarkContourEdge(unsigned a, unsigned b, std::FILE* work);

// Traces every contour of level through the points in view, handing its
// segments to draw (when given; count segments, each as y x y x of its ends)
// and storing the lines in the family's contour file. perimeter is the
// surface's closed outer ring; points and line hold the line in hand. 1 when
// done, 0 on Escape.
int terrainTrackContourLevel(double level, const RRect& view, const CArray<unsigned>& perimeter,
                             CArray<PNT_2D_record>& points, CONTLINE& line, std::FILE* work,
                             void (*draw)(short count, const double* ends));

// The first own line of point (reference ref) not stamped at this level whose
// ends lie either side of level, directed from its end of greater y, reading
// the points from points (which the tracker keeps for a level): 1 with from
// and to, else 0. terrainMarkContourEdge the same way.
int terrainContourStartEdge(unsigned& from, unsigned& to, double level, const SURVCOORD& point, unsigned ref,
                            std::FILE* work, tPointSource& points);
int terrainMarkContourEdge(unsigned a, unsigned b, std::FILE* work, tPointSource& points);
int terrainContourPoly(const CArray<unsigned>& poly, double level, PNT_2D_record& entry, PNT_2D_record& exit,
                       unsigned& exitIndex, tPointSource& points);
// The start edges of one level among the points in view (inView's), the
// level's stamps taken already: each point's far ends kept to the nearest
// float tell most of its lines from the level without reading the ends.
class ContourStartEdges {
public:
    ContourStartEdges(double level, const ContourStamps& stamps, ContourView& inView);
    // terrainContourStartEdge of the point p.
    int Find(const ContourViewPoint& p, unsigned& from, unsigned& to) const;

private:
    double m_below;         // the crossing test's bound
    float m_under, m_over;  // a far end kept below m_under lies below it, one above m_over does not
    const ContourStamps& m_stamps;
    ContourView& m_view;
};
// The same on the polygon's corners read already (count of them, in order).
int terrainContourCut(const tContourCorner* corners, int count, double level, PNT_2D_record& entry,
                      PNT_2D_record& exit, unsigned& exitIndex);
// The same on the polygon's points as kept (null for none).
int terrainContourCut(const ContourPoints::Point* const* points, int count, double level,
                      PNT_2D_record& entry, PNT_2D_record& exit, unsigned& exitIndex);
// The points in view (read for the family's surface) of the run whose work
// file is work, read when the view or work file is new.
ContourView& terrainContourView(const RRect& view, std::FILE* work);

// Appends (x, y) to the line in hand, first starting a fresh line record of
// level when newLine is set (and clearing it).
void terrainAddContourPoint(double y, double x, double level, int& newLine, CArray<PNT_2D_record>& points,
                            CONTLINE& line, int uphill);
