#pragma once
// Auto Lengths: pipes of one length laid from a start point along the road,
// each as steep as it must be to meet the cover line (the ground less the
// minimum depth), never above the cover line at a road chainage it passes,
// with a manhole node at every manhole chainage after the first.

#include <functional>
#include <optional>
#include <vector>

#include "pipes/pipe_generate_road.h"
#include "pipes/pipe_node.h"

struct PipePoint {
    double chainage = 0.0;
    double level = 0.0;
};

// A grade cap that caps nothing.
inline constexpr double kNoGradeCap = 2147483647.0;

// The end of a pipe of the length from current that meets the segment a-b
// of the cover line (the crossing further along the chainage), its grade no
// steeper upwards than cap; none when no pipe of that length reaches the
// segment or it meets it beyond b.
std::optional<PipePoint> PlaceNextPipe(double length, PipePoint current, PipePoint a, PipePoint b, double cap);

class AutoLengthsWalk {
public:
    struct Start {
        PipePoint point;       // where the first pipe leaves
        bool atChainage = false;  // a start row is appended first
    };
    using Append = std::function<void(const PIPE_NODE&)>;

    AutoLengthsWalk(double length, double minDepth, Start start, Append append);
    // One road chainage, in chainage order from the start point's.
    void Visit(const PipeRoadStation& station);
    // The walk's end: a last bend held back appended.
    void Finish();

private:
    // The start row, named after the station's manhole when it stands there.
    void AppendStart(const PipeRoadStation& station, bool atStation);
    double LevelAt(double chainage) const;
    // The grade cap of a pipe leaving the current point: the steepest that
    // keeps it under the cover line at the chainages already visited ahead
    // of that point.
    double CapAhead() const;

    double m_length;
    double m_minDepth;
    Start m_start;
    Append m_append;
    bool m_first = true;
    PipePoint m_current;
    PipePoint m_pipeFrom;  // where the pipe ending at m_current began
    PipePoint m_cover;     // the cover line at the previous chainage
    double m_cap = kNoGradeCap;
    // The cover line at the chainages visited since the current point.
    std::vector<PipePoint> m_ahead;
    // A bend beyond the chainage visited, appended unless a manhole before
    // it ends its pipe.
    std::optional<PIPE_NODE> m_pending;
};
