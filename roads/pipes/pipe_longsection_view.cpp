/*
 * Draws the pipe long section and sets up its window. SetPipeView walks the road's chainages to
 * find the extent of the ground, then binds the window to PipeViewEvent, which calls DrawPipeView
 * on a paint. Levels come from the road's section file through CentreLevel, so a PipeRoadOpen must
 * be open around each walk. The pipes and nodes come from the control's sheet instead.
 */
#include "pipes/pipe_longsection_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/geometry_numeric.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/section_points.h"
#include "pipes/pipe_control.h"
#include "pipes/pipe_longsection_hook.h"
#include "pipes/pipe_longsection_walk.h"
#include "pipes/pipe_view_state.h"
#include "shell/module_values.h"

namespace {

constexpr double kNoBound = 2147483647.0;
// Tolerance for taking a chainage as the one asked for: 100.0004 matches 100, 100.0006 does not.
constexpr double kSameChainage = 0.0005;
// A manhole's line from the ground without a road to read it from.
constexpr int kNoGroundPixels = 5000;
constexpr int kTickPixels = 2;

PipeValues& Pipes() {
    return roadModules().pipe;
}

int PipePen() {
    return Pipes().pens[0];
}

void Plot(int pen, double x1, double y1, double x2, double y2) {
    dbfRoadPlotLine(pen, 1, x1, y1, x2, y2, 0);
}

// The level at offset 0 of the layer's section at the chainage.
std::optional<double> CentreLevel(CPipeControl& control, double chainage, short layer) {
    // The control's one section is the buffer for each read, so it is emptied first and its points
    // last only until the next call.
    control.section.count = 0;
    double level = 0.0;
    if (dbfGrabSect(chainage, layer, &control.section) > 0 && dbfSectElevation(0.0, &control.section, level) != 0)
        return level;
    return std::nullopt;
}

// Starts inside out, so the first value taken becomes both bounds. With no value high - low is
// negative, and with a single value it is 0; Wide is false for both.
struct Extent {
    double low = kNoBound;
    double high = -kNoBound;
    void Take(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool Wide() const { return high - low > 1e-12; }
};

void DrawGroundLines(CPipeControl& control, const _bsRECT& view) {
    const PipeRoadOpen road(control);
    if (!road.Open())
        return;
    const PipeValues& v = Pipes();
    for (std::size_t n = 0; n < v.lines.size(); ++n) {
        const PipeLine& line = v.lines[n];
        if (line.shown == 0)
            continue;
        // The last chainage that gave a level. One without a level is passed over, so the line
        // runs straight across the gap. The walk begins one chainage before the view and ends one
        // beyond it, which carries the line to both edges.
        std::optional<PipePosition> earlier;
        pipeWalkChainages(view.left, view.right, [&](double chainage) {
            const std::optional<double> level = CentreLevel(control, chainage, static_cast<short>(std::abs(line.layer)));
            if (!level)
                return true;
            if (earlier) {
                Plot(line.pen, earlier->chainage, earlier->level, chainage, *level);
                // The cover line goes with the first ground line and is missing when that one is
                // not shown. With a minDepth of 1.2, a ground level of 52.0 puts it at 50.8.
                if (n == 0)
                    Plot(v.pens[2], earlier->chainage, earlier->level - v.minDepth, chainage, *level - v.minDepth);
            }
            earlier = PipePosition{chainage, *level};
            return true;
        });
    }
}

void DrawNodeMarker(CPipeControl& control, const PIPE_NODE& node, int pen) {
    // A manhole's line must reach its lower invert: with 10.0 in and 9.7 out it ends at 9.7. A
    // bend point has a tick about its invert in.
    const double level = node.type != 0 ? std::min(node.invertIn, node.invertOut) : node.invertIn;
    const CPoint at = dbfRoadWindowCoords(node.chainage, level);
    if (node.type == 0) {
        dbfRoadDrawLine(pen, 0, CPoint(at.x, at.y - kTickPixels), CPoint(at.x, at.y + kTickPixels), 0);
        return;
    }
    // Window coordinates grow downwards, so the subtraction puts this end above the node.
    CPoint ground(at.x, at.y - kNoGroundPixels);
    {
        const PipeRoadOpen road(control);
        if (road.Open())
            ground = dbfRoadWindowCoords(node.chainage, GroundLevelAt(control, node.chainage));
    }
    dbfRoadDrawLine(pen, 0, ground, at, 0);
}

}  // namespace

PipeRoadOpen::PipeRoadOpen(CPipeControl& control) {
    if (control.roadOpen) {
        m_open = true;
        return;
    }
    // m_opened records that this object opened the file, and the destructor closes on that alone;
    // a file the control already holds open stays open.
    m_opened = m_open = dbfRoadOpen() != 0;
}

PipeRoadOpen::~PipeRoadOpen() {
    if (m_opened)
        dbfRoadClose();
}

double GroundLevelAt(CPipeControl& control, double x) {
    const PipeRoadOpen road(control);
    if (!road.Open())
        return 0.0;
    const short layer = Pipes().groundLayer;
    std::optional<PipePosition> earlier;
    double found = 0.0;
    // With both bounds at x the walk runs from the chainage before x to the first beyond it.
    // Levels of 50 at 100 and 52 at 120 give 50 + 2 * 5 / 20 = 50.5 at 105.
    pipeWalkChainages(x, x, [&](double c) {
        const std::optional<double> level = CentreLevel(control, c, layer);
        if (level && std::fabs(x - c) < kSameChainage) {
            found = *level;
            return false;
        }
        const double rounded = dbfRoundChg(c);
        if (level && earlier && dbfRoundChg(earlier->chainage) < x && x < rounded) {
            found = earlier->level + (*level - earlier->level) * (x - earlier->chainage) / (c - earlier->chainage);
            return false;
        }
        // Past x with nothing to interpolate to or from: before the road's start, or where the
        // chainage beyond x has no level, the result stays 0.
        if (rounded > x)
            return false;
        if (level)
            earlier = PipePosition{c, *level};
        return true;
    });
    return found;
}

void SetPipeView(CPipeControl& control) {
    pipeViewState() = PipeViewState{};
    Extent across;
    Extent up;
    {
        // Lives only in this block, so a file opened here is closed again before the window is set
        // up.
        const PipeRoadOpen road(control);
        if (road.Open())
            pipeWalkChainages(-kNoBound, kNoBound, [&](double chainage) {
                across.Take(chainage);
                if (const std::optional<double> level = CentreLevel(control, chainage, Pipes().groundLayer))
                    up.Take(*level);
                return true;
            });
    }
    // No readable road, a single chainage or ground all at one level leaves no extent to scale by,
    // so a fixed view is used.
    if (!across.Wide() || !up.Wide()) {
        dbfRoadUserInit(0, 100, 100, 0, 1, &PipeViewEvent, 0);
        return;
    }
    const double span = up.high - up.low;
    // A quarter of the height, but at least 5. Ground from 40 to 80 gets a margin of 10 and a view
    // from 30 to 90; a span of 12 gets 5, not 3.
    const double margin = span / 4.0 > 5.0 ? span / 4.0 : 5.0;
    _bsRECT view{across.low - 5.0, across.high + 5.0, up.high + margin, up.low - margin};
    dbfRoadInitView(&view, 1, &PipeViewEvent, "Pipe", 1, 0);
}

void DrawNodePipes(CPipeControl& control, const PIPE_NODE& node, int row, int pen) {
    // The neighbours are read from the sheet but the node itself from the caller, so a node can be
    // drawn at a place its row does not hold yet. The first node has no pipe before it and the
    // last none after it.
    const std::vector<PipeSheetNode> nodes = control.Nodes();
    const auto at = std::find_if(nodes.begin(), nodes.end(), [row](const PipeSheetNode& n) { return n.row == row; });
    if (at == nodes.end())
        return;
    if (at != nodes.begin()) {
        const PIPE_NODE& previous = std::prev(at)->node;
        Plot(pen, previous.chainage, PipeLeavingLevel(previous), node.chainage, node.invertIn);
    }
    if (std::next(at) != nodes.end()) {
        const PIPE_NODE& next = std::next(at)->node;
        Plot(pen, node.chainage, PipeLeavingLevel(node), next.chainage, next.invertIn);
    }
}

void DrawPipeView(CPipeControl& control) {
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    DrawGroundLines(control, view);
    const int pen = PipePen();
    const PIPE_NODE* previous = nullptr;
    // Must outlive the loop, as previous points into it.
    const std::vector<PipeSheetNode> nodes = control.Nodes();
    for (const PipeSheetNode& n : nodes) {
        if (previous != nullptr)
            Plot(pen, previous->chainage, PipeLeavingLevel(*previous), n.node.chainage, n.node.invertIn);
        DrawNodeMarker(control, n.node, pen);
        previous = &n.node;
    }
    if (const char* prompt = pipeViewPrompt(pipeViewState()))
        pipeShowPrompt(prompt);
}

namespace {

[[maybe_unused]] const bool kViewSet = (roadSetPipeViewCalls({&SetPipeView, &DrawPipeView}), true);

}  // namespace
