#pragma once
// The pass's points as its polygon tracer reads them, with the tracer's steps
// from each point worked out once. A pass traces every polygon round a
// point, so the tracer stands on each point once for each of its lines, and
// the lines' directions alone mostly tell every step from it
// (dbfTracerNextLines); where they do not, the tracer turns as it would.

#include <cstdint>
#include <optional>
#include <vector>

#include "tin_contour_points.h"

class SurfacePassSteps final : public tPointSource {
public:
    explicit SurfacePassSteps(ContourPoints& points);
    SurfacePassSteps(const SurfacePassSteps&) = delete;
    SurfacePassSteps& operator=(const SurfacePassSteps&) = delete;

    const SURVCOORD* Find(unsigned ref) override { return m_points.Find(ref); }
    void Walk(const RRect& window, const tVisit& visit) override { m_points.Walk(window, visit); }
    bool Position(unsigned ref, double& x, double& y, double& z) override {
        return m_points.Position(ref, x, y, z);
    }
    bool Positions(std::span<const unsigned> refs, PNT_3D_record* out) override {
        return m_points.Positions(refs, out);
    }
    int LineDirections(unsigned atRef, unsigned* partners, tTracerDirection* directions) override {
        return m_points.LineDirections(atRef, partners, directions);
    }
    std::optional<unsigned> KnownStep(unsigned atRef, unsigned previousRef) override;
    // Works out the steps of the point numbered n (one of those in view),
    // as the pass first walks the view: the points a few numbers on are
    // asked of the memory first, whose lines' far ends they will read.
    void Prepare(std::uint32_t n);
    // Asks the memory for what the traces from the point numbered n will
    // read: the polygons round a point are traced from it in a row, their
    // steps stand on its lines' far ends and their corners are those ends.
    void Ahead(std::uint32_t n);

private:
    // What the tracer keeps of a point, in one cache line: the lines that
    // lead to a point, in slot order, and for each the place among them of
    // the line a step in along it turns to.
    static constexpr int kKeptLines = 12;
    enum class Known : std::uint8_t { kNotWorkedOut, kSteps, kTurnsDecide };
    struct alignas(64) Steps {
        unsigned partners[kKeptLines];
        std::uint8_t next[kKeptLines];
        std::uint8_t count;
        Known known;
    };
    static_assert(sizeof(Steps) == 64);
    void WorkOut(unsigned ref, Steps& steps);

    ContourPoints& m_points;
    std::vector<Steps> m_steps;  // by the points' numbers
};
