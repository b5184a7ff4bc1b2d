#pragma once
// The triangulation engine fed as the triangulation command feeds it in its
// single pass: the enclosing triangle from the points' extent, then point by
// point in the given order each point's own feature lines (the points held
// near a line first), the point itself held when it has none and no line has
// reached it, and then the held points in the engine's insertion order; the
// edges read back as the command reads them to store them.

#include <string>
#include <vector>

#include "survey_points.h"
#include "tin_mesh.h"

// What the command has at hand before the engine starts: the points in the
// order given with their refs, each one's own line, the enclosing triangle's
// corners and the points' extent.
struct tEngineInput {
    std::vector<TINPOINT> points;  // in the order given
    std::vector<int> ownLine;      // index into points of the point's own line's other end, or -1
    TINPOINT corners[3];
    double minEast = 0, minNorth = 0, maxEast = 0, maxNorth = 0;  // the points' extent
};
tEngineInput EngineInputOf(const tSurvey& survey, const std::vector<int>& order);

struct tEngineRun {
    long stored = 0;        // the edges the command would add as lines
    double pagedBytes = 0;  // what the pools spilled to their paging files
    std::string error;      // empty when the run went through
};
tEngineRun TriangulateWithEngine(const tEngineInput& input);
