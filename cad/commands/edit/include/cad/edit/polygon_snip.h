#pragma once
// POLYSNIP and the polygon cut it runs: the drawing is cut along a closed
// polygon and what lies inside it (or outside it) is removed. Lines and arcs
// are cut at their crossings with the polygon's edges and keep their pieces
// on the kept side in their own object; texts, dimensions and arrows go or
// stay whole by their points. The same cut serves the symbol insertion and
// the clip of imported elements (only the selected elements of each object).

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"
#include "cad/store/pattern_walk.h"

class tCadEngine;
class tDrawingDocument;
struct tPolygon;
struct tLineArcDefaults;
class UI_LIST;

// A clip polygon, closed by the edge from its last point to its first, with
// its edges indexed so that a point or a short element is compared with the
// edges near it only: the cut of a large drawing by a polygon of many points
// stays in proportion to the drawing.
class CAD_EXPORT tClipPolygon {
public:
    explicit tClipPolygon(std::vector<tPolygonPoint> points);

    const std::vector<tPolygonPoint>& Points() const { return m_points; }
    double MinX() const { return m_minX; }
    double MinY() const { return m_minY; }
    double MaxX() const { return m_maxX; }
    double MaxY() const { return m_maxY; }
    int EdgeCount() const { return static_cast<int>(m_points.size()); }
    // Edge i runs from point i to point i + 1 (the last to point 0).
    void Edge(int i, double& x1, double& y1, double& x2, double& y2) const;

    // The same answer as cadPointInPolygon over the points.
    bool Inside(double x, double y) const;
    // The edges whose boxes meet the box (minX, minY)-(maxX, maxY), in
    // ascending order; edges only near it may be among them.
    void EdgesNear(double minX, double minY, double maxX, double maxY, std::vector<int>& edges) const;

private:
    void BuildBands();
    void BuildGrid();
    void AddTouching(int cellX0, int cellY0, int cellX1, int cellY1, std::vector<int>& edges) const;

    std::vector<tPolygonPoint> m_points;
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    // Horizontal bands of the inside test: the edges whose y span meets each.
    int m_bandCount = 0;
    double m_bandHeight = 1;
    std::vector<int> m_bandStart;
    std::vector<int> m_bandEdges;
    bool m_closingEdgeCounts = true;  // a last point on the first closes by its own edge
    // A square grid of cells over the box: the edges whose box meets each.
    int m_gridSize = 0;
    double m_cellWidth = 1, m_cellHeight = 1;
    std::vector<int> m_cellStart;
    std::vector<int> m_cellEdges;
    mutable std::vector<std::uint32_t> m_seen;
    mutable std::uint32_t m_stamp = 0;
};

// The walk record handed to cadPolygonClipVisit for every object.
struct tClipWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    std::int32_t removeInside = 1;  // 1 removes what lies inside, 0 what lies outside
    std::int32_t noPretest = 0;     // 1 skips the extents pre-tests
    std::int16_t mark = 0;          // only objects of this mark byte are cut
    bool selectedOnly = false;      // only elements with a selection mark are looked at
    tPolygon* polygon = nullptr;
    const tClipPolygon* clip = nullptr;
    UI_LIST* made = nullptr;  // sequence numbers of the objects this run made
};

// The per-object step of the cut (continue code -1 once Escape waits).
CAD_EXPORT void cadPolygonClipVisit(tPatternWalk* walk);

// Cuts the elements of one ordinary object; false when a line or arc met the
// polygon too often or a piece found no room (the rest of the object, its
// bitmaps included, left as it is).
CAD_EXPORT bool cadClipObjectElements(tClipWalk& walk, std::uint8_t* object);

// Cuts every object whose mark byte equals mark; pieces and new objects carry
// mark 2. False when the walk was stopped with Escape.
CAD_EXPORT bool cadClipByPolygon(tCadEngine& engine, std::int32_t removeInside, tPolygon& polygon,
                                 std::int32_t noPretest, std::int16_t mark);
// The same, looking only at the elements whose selection mark is not 0.
CAD_EXPORT bool cadClipByPolygonFlagged(tCadEngine& engine, std::int32_t removeInside, tPolygon& polygon,
                                        std::int32_t noPretest, std::int16_t mark);

// One line per edge of the polygon added to the current object with the
// pen, line type, width and symbol of the line-and-arc defaults; closed adds
// the edge from the last point to the first.
CAD_EXPORT void cadAddPolygonLines(tDrawingDocument& engine, const tPolygon& polygon,
                                   const tLineArcDefaults& defaults, bool closed);

// POLYSNIP: -1 when the polygon entry is cancelled, else 0.
CAD_EXPORT std::int32_t cadPolySnip(tCadEngine& engine);
