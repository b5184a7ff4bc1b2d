/*
 * Turns a survey and a point order into engine input, then runs one triangulation over it and
 * returns the outcome. EngineInputOf maps survey indices to positions in the order, and Feed
 * relies on those positions to find a line's other end. A failure travels back as text in
 * tEngineRun, and the edges are counted only after Feed has placed every point. The pools are
 * reached through global accessors, not through the mesh.
 */
#include "engine_feed.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tin_pool.h"
#include "tin_records.h"
#include "tin_site_batch.h"

namespace {

constexpr double kMargin = 0.1;
// Taking the larger extent as 100, the corner lies 10 below the minimum and the legs are 235 long.
// The extent's far corner is then at 110 + 110 = 220 from it, short of 235, so it stays inside the
// sloping side.
constexpr double kLeg = 2.35;
constexpr double kTolerance = 1e-6;

// The edges the command stores: live, unconstrained, between two points of
// the database.
void CountEdge(void* userData, TINEDGE edge, int constrained) {
    if (constrained != 0 || edge.deleted != 0)
        return;
    // The enclosing triangle's corners carry ref 0, so edges that touch them drop out here.
    if (tinOrg(edge).ref != 0 && tinDest(edge).ref != 0)
        ++static_cast<tEngineRun*>(userData)->stored;
}

double PagedBytes() {
    return static_cast<double>(tinPointPool().nextFileOffset + tinEdgePool().nextFileOffset +
                               tinQuadEdgePool().nextFileOffset);
}

bool InsertSite(TINMESH& mesh, const TINPOINT& p, tEngineRun& run) {
    if (tinInsertSite(mesh, p, kTolerance).self != -1)
        return true;
    run.error = "a point could not be placed";
    return false;
}

bool Feed(TINMESH& mesh, const tEngineInput& input, tEngineRun& run) {
    TinSiteBatch held(input.minEast, input.minNorth, input.maxEast, input.maxNorth, input.points.size());
    std::vector<char> reached(input.points.size(), 0);
    for (std::size_t i = 0; i < input.points.size(); ++i) {
        const TINPOINT& p = input.points[i];
        if (const int other = input.ownLine[i]; other >= 0) {
            const TINPOINT& to = input.points[static_cast<std::size_t>(other)];
            for (const TINPOINT& site : held.TakeNear(p, to))
                if (!InsertSite(mesh, site, run))
                    return false;
            if (tinInsertLine(mesh, p, to) == 0) {
                run.error = "a feature line was refused";
                return false;
            }
            // The line has already brought its other end into the mesh, so that point must not be
            // held when its own turn comes.
            reached[static_cast<std::size_t>(other)] = 1;
        } else if (reached[i] == 0) {
            held.Add(p);
        }
    }
    for (const TINPOINT& site : held.TakeHeldInOrder(kTolerance))
        if (!InsertSite(mesh, site, run))
            return false;
    return true;
}

}  // namespace

tEngineInput EngineInputOf(const tSurvey& survey, const std::vector<int>& order) {
    tEngineInput input;
    std::vector<int> position(survey.points.size());
    double minEast = INFINITY, maxEast = -INFINITY, minNorth = INFINITY, maxNorth = -INFINITY;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const tSurveyPoint& p = survey.points[static_cast<std::size_t>(order[k])];
        position[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
        // Refs start at 1 because 0 marks the corners: with order {2, 0, 1} the first point gets
        // ref 3.
        input.points.push_back({p.east, p.north, static_cast<std::int32_t>(order[k] + 1), 0});
        minEast = std::min(minEast, p.east), maxEast = std::max(maxEast, p.east);
        minNorth = std::min(minNorth, p.north), maxNorth = std::max(maxNorth, p.north);
    }
    input.ownLine.assign(order.size(), -1);
    // Each point has one slot, so of several lines from the same point the last one stands.
    for (const tFeatureLine& line : survey.lines)
        input.ownLine[static_cast<std::size_t>(position[static_cast<std::size_t>(line.from)])] =
            position[static_cast<std::size_t>(line.to)];
    const double s = std::max(maxEast - minEast, maxNorth - minNorth);
    const double x0 = minEast - kMargin * s;
    const double y0 = minNorth - kMargin * s;
    input.corners[0] = {x0, y0, 0, 0};
    input.corners[1] = {x0 + kLeg * s, y0, 0, 0};
    input.corners[2] = {x0, y0 + kLeg * s, 0, 0};
    input.minEast = minEast, input.minNorth = minNorth, input.maxEast = maxEast, input.maxNorth = maxNorth;
    return input;
}

tEngineRun TriangulateWithEngine(const tEngineInput& input) {
    tEngineRun run;
    TINMESH mesh;
    if (tinInit(mesh, input.corners[0], input.corners[1], input.corners[2]) == 0) {
        run.error = "the pools could not be opened";
        return run;
    }
    try {
        // An abort thrown inside the engine is caught here so that the paging figure is still read
        // and tinFree still runs.
        if (Feed(mesh, input, run))
            tinWalkEdges(mesh, CountEdge, &run);
    } catch (const TinRunAborted&) {
        run.error = "the pools' capacity was exceeded";
    }
    run.pagedBytes = PagedBytes();
    tinFree(mesh);
    return run;
}
