#include "pipes/pipe_generate_lengths.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kTiny = 1e-12;
constexpr double kNudge = 1e-21;
// Road chainages are held to 0.001: a start within half of that is at one.
constexpr double kSameStation = 0.0005;

double Hair(double value) {
    return std::fabs(value) * 1e-12 + 1e-12;
}

PIPE_NODE Row(const std::string& name, double chainage, double invertIn, double invertOut, int type) {
    return PIPE_NODE{name, chainage, invertIn, invertOut, type};
}

}  // namespace

std::optional<PipePoint> PlaceNextPipe(double length, PipePoint current, PipePoint a, PipePoint b, double cap) {
    const double span = std::hypot(b.chainage - a.chainage, b.level - a.level);
    if (span <= kTiny)
        return std::nullopt;
    const double g = (b.chainage - a.chainage) / span;
    const double l = (b.level - a.level) / span;
    const double t = g * (current.level - a.level) - l * (current.chainage - a.chainage);
    const double u = length * length - t * t;
    if (u < -kTiny)
        return std::nullopt;
    const double o = g * (current.chainage - a.chainage) + l * (current.level - a.level);
    double along = o;
    if (std::fabs(u) > kTiny) {
        const double s = std::sqrt(u);
        along = g * (o + s) + Hair(g * (o - s)) > g * (o - s) ? o + s : o - s;
    }
    const PipePoint meeting{a.chainage + along * g, a.level + along * l};
    if (meeting.chainage - b.chainage > Hair(b.chainage))
        return std::nullopt;
    // A pipe held down by the cap may already have passed the segment: both
    // crossings then lie behind it, and a pipe aimed back at one would be
    // laid forward at a grade that means nothing.
    if (current.chainage - meeting.chainage > Hair(meeting.chainage))
        return std::nullopt;
    double run = meeting.chainage - current.chainage;
    if (std::fabs(run) <= kTiny)
        run += kNudge;
    double grade = (meeting.level - current.level) / run;
    if (!(cap - Hair(grade) > grade))
        grade = cap;
    const double angle = std::atan(grade);
    return PipePoint{current.chainage + length * std::cos(angle), current.level + length * std::sin(angle)};
}

AutoLengthsWalk::AutoLengthsWalk(double length, double minDepth, Start start, Append append)
    : m_length(length), m_minDepth(minDepth), m_start(start), m_append(std::move(append)),
      m_current(start.point), m_pipeFrom(start.point) {}

void AutoLengthsWalk::AppendStart(const PipeRoadStation& station, bool atStation) {
    const double z = m_start.point.level;
    if (station.manhole && atStation)
        m_append(Row(station.name, m_start.point.chainage, z, z, 1));
    else
        m_append(Row({}, m_start.point.chainage, z, 0.0, 0));
}

// The pipe's level at a chainage the last pipe reached or passed.
double AutoLengthsWalk::LevelAt(double chainage) const {
    const double run = m_current.chainage - m_pipeFrom.chainage;
    if (std::fabs(run) <= kTiny)
        return m_current.level;
    return m_pipeFrom.level + (chainage - m_pipeFrom.chainage) * (m_current.level - m_pipeFrom.level) / run;
}

double AutoLengthsWalk::CapAhead() const {
    double cap = kNoGradeCap;
    for (const PipePoint& p : m_ahead)
        if (p.chainage - m_current.chainage > Hair(m_current.chainage))
            cap = std::min(cap, (p.level - m_current.level) / (p.chainage - m_current.chainage + kNudge));
    return cap;
}

void AutoLengthsWalk::Visit(const PipeRoadStation& station) {
    const double r = station.chainage;
    const PipePoint cover{r, station.ground - m_minDepth};
    // The first chainage's manhole is the start point's only when the start
    // stands at it; one further on gets its own row, as later manholes do.
    const bool atStart = std::fabs(r - m_start.point.chainage) <= kSameStation;
    if (m_first) {
        if (m_start.atChainage)
            AppendStart(station, atStart);
        m_cover = {r - 100.0 * m_length, cover.level};
        m_cap = kNoGradeCap;
    }
    const bool endsAtManhole = station.manhole && !(m_first && atStart);
    // A pipe held down by the cap may reach past the next chainage; when
    // that is a manhole's, the manhole ends it, so its bend beyond would
    // stand before the manhole's row.
    if (m_pending && !(endsAtManhole && m_pending->chainage - r > Hair(r)))
        m_append(*m_pending);
    m_pending.reset();
    while (const std::optional<PipePoint> end = PlaceNextPipe(m_length, m_current, m_cover, cover, m_cap)) {
        m_pipeFrom = m_current;
        m_current = *end;
        const PIPE_NODE bend = Row({}, end->chainage, end->level, 0.0, 0);
        if (m_pending)
            m_append(*std::exchange(m_pending, std::nullopt));
        if (end->chainage - r > Hair(r))
            m_pending = bend;
        else
            m_append(bend);
        // A pipe held down by the cap may end short of chainages already
        // visited; the next one stays under the cover line there too.
        std::erase_if(m_ahead, [this](const PipePoint& p) {
            return p.chainage - m_current.chainage <= Hair(m_current.chainage);
        });
        m_cap = CapAhead();
    }
    // The same when the pipe laid here reaches past this manhole.
    if (endsAtManhole && m_pending && m_pending->chainage - r > Hair(r))
        m_pending.reset();
    double level = LevelAt(r);
    if (r - m_current.chainage > Hair(m_current.chainage)) {
        m_cap = std::min(m_cap, (cover.level - m_current.level) / (r - m_current.chainage + kNudge));
        level = m_current.level + (r - m_current.chainage) * m_cap;
        m_ahead.push_back(cover);
    }
    if (endsAtManhole) {
        m_append(Row(station.name, r, level, level, 1));
        m_current = m_pipeFrom = {r, level};
        m_cap = kNoGradeCap;
        m_ahead.clear();
    }
    m_cover = cover;
    m_first = false;
}

void AutoLengthsWalk::Finish() {
    if (m_pending)
        m_append(*m_pending);
    m_pending.reset();
}
