#pragma once
// The triangulation command's family: its settings (the job's [Terrain]
// keys, held for the run), the run's Escape latch and the place of the last
// failure, and the steps of the run.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "tin_records.h"

struct TriangulateSettings {
    unsigned short surface = 1;  // BaseSurf: only its points are triangulated
    double maxLength = 30;       // Search: the longest edge stored while lengths are checked
    int retain = 0;              // TriRetain: edges of any length, then the outside thinned
    int singlePass = 1;          // TriPass: lines and points together; 0 lines first
};

struct TriangulateFamily {
    TriangulateSettings settings;
    int escape = 0;
    // Where the last run failed, in the CAD window's order (across, up).
    double errorX = 0;
    double errorY = 0;
};

TriangulateFamily& terrainTriangulateFamily();

// Clears the Escape latch.
void terrainInitTriangulateCommand();
// One run with the family's settings.
void terrainTriangulateRun();

// What the edge store counts while the edges are written: the points walked,
// the lines stored, and the lines the points' slots could not take, with the points that had
// no slot left for them.
struct TriangulateEdgeCount {
    int count = 0;
    long stored = 0;
    long unstored = 0;
    long triangles = 0;  // the model's: database points at every corner, every side kept
    long tooLong = 0;    // lines left out for the length limit
    std::set<unsigned> fullPoints;
};
// The model's edges stored as plain lines in an order the model and the
// database's order alone decide, never the order the engine made them in: the
// points are taken in the database's order, and each point's lines to the
// points before it are stored then, owned by those points (the nearest before
// it first), as if the points had gone in one by one in that order. So a
// point's own lines follow their other ends' order, and what reads the slots
// (contours, DXF lines) comes out the same however the engine inserted.
class TriangulateLineStore {
public:
    // order: every database point, in the order a walk of the database gives them.
    TriangulateLineStore(std::vector<unsigned> order, TriangulateEdgeCount& count);
    // The edge walk's visitor (userData the store): counts the model's
    // triangles and notes an edge at each database point.
    static void Visit(void* userData, TINEDGE edge, int constrained);
    // After the walk: each unconstrained edge between two database points
    // becomes a plain line, unless lengths are checked and it is too long. A
    // line the ends' slots cannot take is counted.
    void Store();

private:
    // The point's place in the database's order; none for a reference the walk did not give.
    static constexpr std::uint32_t kNoPlace = 0xffffffffu;
    std::uint32_t PlaceOf(std::int32_t ref) const;

    std::vector<unsigned> m_order;
    std::vector<std::uint32_t> m_places;  // by reference
    std::vector<std::int32_t> m_edges;    // by place: an edge out of the point, 0 for none
    TriangulateEdgeCount& m_count;
};
// The message for the lines count holds as not stored; nothing when none.
void terrainTriangulateTellUnstored(const TriangulateEdgeCount& count);
// What a complete run made of the surface, for the prompt line.
std::string terrainTriangulateMadeText(unsigned short surface, long points, const TriangulateEdgeCount& count);

// The site display's error hook: "ERROR" beside the place of the failure.
void terrainTriangulateErrorMarker(_bsRECT* rect);
// Removes the duplicate points of the triangulation surface, telling how many.
void terrainTriangulateRemoveDuplicates();
// Deletes the stored lines along the model's outside that close triangles
// thinner than 20 degrees, until none is left; how many it deleted.
long terrainTriangulateRefinePerimeter();
