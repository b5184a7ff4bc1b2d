/*
 * Tells the polygon tracer which line to take next from a point, out of a table worked out once
 * per point. Prepare fills it during the walk over the view, and KnownStep fills in any point a
 * trace reaches without an entry. An empty optional leaves the choice to the tracer's own turning.
 */
#include "surface_pass_steps.h"

SurfacePassSteps::SurfacePassSteps(ContourPoints& points) : m_points(points) {
    // The points in view, and a few beyond it that their lines reach.
    m_steps.reserve(points.ViewCount() + points.ViewCount() / 16);
}

void SurfacePassSteps::Prepare(std::uint32_t n) {
    constexpr std::uint32_t kAhead = 8;
    // With 100 points in view, point 91 looks ahead to point 99 and point 92 to none.
    if (n + kAhead < m_points.ViewCount())
        m_points.ForEachLine(m_points.Numbered(n + kAhead), [&](int, unsigned partner) {
            const std::uint32_t far = m_points.NumberOf(partner);
            if (far != ContourPoints::kMissing)
                __builtin_prefetch(&m_points.Numbered(far));
            return true;
        });
    if (n >= m_steps.size())
        m_steps.resize(n + 1);
    if (m_steps[n].known == Known::kNotWorkedOut)
        WorkOut(m_points.RefOf(n), m_steps[n]);
}

void SurfacePassSteps::Ahead(std::uint32_t n) {
    m_points.ForEachLine(m_points.Numbered(n), [&](int, unsigned partner) {
        const std::uint32_t far = m_points.NumberOf(partner);
        if (far == ContourPoints::kMissing)
            return true;
        // And the far ends themselves, whose positions the polygons take.
        __builtin_prefetch(&m_points.Numbered(far));
        // The table grows on demand, so a far end may have no entry yet.
        if (far < m_steps.size())
            __builtin_prefetch(&m_steps[far]);
        return true;
    });
}

std::optional<unsigned> SurfacePassSteps::KnownStep(unsigned atRef, unsigned previousRef) {
    if (previousRef == 0)
        return std::nullopt;
    const std::uint32_t n = m_points.NumberOf(atRef);
    if (n == ContourPoints::kMissing)
        return std::nullopt;
    if (n >= m_steps.size())
        m_steps.resize(n + 1);  // kNotWorkedOut
    // Taken only after the resize, which may move the entries.
    Steps& steps = m_steps[n];
    if (steps.known == Known::kNotWorkedOut)
        WorkOut(atRef, steps);
    if (steps.known == Known::kTurnsDecide)
        return std::nullopt;
    for (int i = 0; i < steps.count; ++i) {
        if (steps.partners[i] != previousRef)
            continue;
        // The line back alone: a dead end.
        if (steps.count == 1)
            return 0u;
        // next holds places in partners, not point references: with partners 5, 8, 9 and next 1,
        // 2, 0, coming from 9 gives place 0, so the step leads to 5.
        return steps.partners[steps.next[i]];
    }
    // The line in is none of the point's own: its direction is the turns'.
    return std::nullopt;
}

void SurfacePassSteps::WorkOut(unsigned ref, Steps& steps) {
    unsigned partners[tLineAngles::kSlots];
    tTracerDirection directions[tLineAngles::kSlots];
    const int count = m_points.LineDirections(ref, partners, directions);
    // Set before the early return, so that a point with too many lines or undecided directions is
    // not worked out again at the next visit.
    steps.known = Known::kTurnsDecide;
    if (count <= 0 || count > kKeptLines || !dbfTracerNextLines(directions, count, steps.next))
        return;
    std::copy(partners, partners + count, steps.partners);
    steps.count = static_cast<std::uint8_t>(count);
    steps.known = Known::kSteps;
}
