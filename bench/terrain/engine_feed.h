#pragma once
// The triangulation engine fed as the triangulation command feeds it in its
// single pass: the enclosing triangle from the points' extent, then point by
// point in the database's order each point's own feature lines, or the point
// itself when it has none and no line has reached it; the edges read back
// as the command reads them to store them.

#include <string>
#include <vector>

#include "survey_points.h"
#include "tin_mesh.h"

// What the command has at hand before the engine starts: the points in the
// database's order with their refs, each one's own line, and the enclosing
// triangle's corners.
struct tEngineInput {
    std::vector<TINPOINT> points;  // in the database's order
    std::vector<int> ownLine;      // index into points of the point's own line's other end, or -1
    TINPOINT corners[3];
};
tEngineInput EngineInputOf(const tSurvey& survey, const std::vector<int>& order);

struct tEngineRun {
    long stored = 0;        // the edges the command would add as lines
    double pagedBytes = 0;  // what the pools spilled to their paging files
    std::string error;      // empty when the run went through
};
tEngineRun TriangulateWithEngine(const tEngineInput& input);
