/*
 * Measures a trench cross-section by bands of depth and turns pairs of sections into volumes and
 * lengths. TrenchAreas fills sums.current for a station, then AccumulateTrench adds the stretch
 * since sums.previous to the leg and moves current to previous, so the two are called in that
 * order for each station. The leg sums are only added to here and firstStation is only cleared, so
 * starting a leg or segment afresh is up to the caller.
 */
#include "pipes/pipe_trench_bands.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "pipes/pipe_trench_report.h"

namespace {

// Above and AtMost are opposites with one tolerance, so a hard or rock level on the edge between
// two bands belongs to the lower band alone.
bool Above(double a, double b) {
    return a > b + coreTolerance(b);
}
bool AtMost(double a, double b) {
    return a <= b + coreTolerance(b);
}

// Hard and rock as the station can use them: a hard level under the rock
// or a rock without hard is reported and both are dropped.
void CheckLayers(TrenchStation& s, const PipeValues& settings, TrenchReport& report) {
    if (settings.hardInUse == 0 || settings.rockInUse == 0)
        return;
    const char* error = nullptr;
    if (s.hardFound && s.rockFound && AtMost(s.hard, s.rock))
        error = "  Error : Hard below Rock at %.3lf";
    else if (s.rockFound && !s.hardFound)
        error = "  Error : No Hard for Rock at %.3lf";
    if (error == nullptr)
        return;
    report.Printf(error, s.chainage);
    s.hardFound = s.rockFound = false;
}

}  // namespace

void TrenchAreas(const TrenchStation& station, const PipeValues& settings, TrenchAccumulators& sums,
                 TrenchReport& report) {
    sums.current = {};
    // The copy lets CheckLayers drop hard and rock without touching the caller's station.
    TrenchStation s = station;
    CheckLayers(s, settings, report);
    const double w = settings.trenchWidth;
    const double z = s.pipe;
    double top = s.ground;
    for (int i = 0; i < kDepthCategories && AtMost(z, top); ++i) {
        const double thickness = settings.depthCategories[i];
        const double bottom = top - thickness;
        // With ground at 100, hard at 99, rock at 98, pipe at 97 and bands of 1.5, the first band
        // holds 1 of ground and 0.5 of hard, the second 0.5 of hard and 1 of rock. A material that
        // ends above the band gives a negative thickness, which the 1e-12 tests discard.
        double ground = std::min(top - z, thickness);
        if (s.hardFound)
            ground = std::min(ground, top - s.hard);
        if (s.rockFound)
            ground = std::min(ground, top - s.rock);
        if (ground >= 1e-12)
            sums.current.ground[i] = w * ground;
        if (s.hardFound && Above(s.hard, bottom)) {
            const bool inBand = AtMost(s.hard, top);
            double hard = inBand ? s.hard - std::max(bottom, z) : std::min(thickness, top - z);
            if (s.rockFound)
                hard = std::min(hard, inBand ? s.hard - s.rock : top - s.rock);
            if (hard >= 1e-12)
                sums.current.hard[i] = w * hard;
        }
        if (s.rockFound && Above(s.rock, bottom)) {
            const double rock =
                AtMost(s.rock, top) ? s.rock - std::max(bottom, z) : std::min(thickness, top - z);
            if (rock >= 1e-12)
                sums.current.rock[i] = w * rock;
        }
        top = bottom;
    }
    double deepest = s.ground;
    for (double thickness : settings.depthCategories)
        deepest -= thickness;
    // Only the report tells of this; the areas already stored stop at the last band.
    if (z < deepest - coreTolerance(deepest))
        report.Printf("  Error : Depth exceeds categories at %.3lf", s.chainage);
}

void AccumulateTrench(double from, double to, const PipeValues& settings, TrenchAccumulators& sums) {
    if (!sums.firstStation) {
        const TrenchMaterials& p = sums.previous;
        const TrenchMaterials& c = sums.current;
        // The trench's depth at each station is what all three materials
        // fill: with hard or rock in the trench the ground alone stops short
        // of its bottom, and the bands below would lose length they are dug.
        double previousDepth = 0.0, currentDepth = 0.0;
        for (int i = 0; i < kDepthCategories; ++i) {
            previousDepth += p.ground[i] + p.hard[i] + p.rock[i];
            currentDepth += c.ground[i] + c.hard[i] + c.rock[i];
        }
        const double w = settings.trenchWidth;
        previousDepth /= w;
        currentDepth /= w;
        const double run = to - from;
        const double half = run / 2;
        double top = 0.0;
        for (int i = 0; i < kDepthCategories; ++i) {
            // The average of the two end areas times the run: 2 and 4 over 10 give 30.
            const double ground = (p.ground[i] + c.ground[i]) * half;
            const double hard = (p.hard[i] + c.hard[i]) * half;
            const double rock = (p.rock[i] + c.rock[i]) * half;
            sums.leg.ground[i] += ground;
            sums.leg.hard[i] += hard;
            sums.leg.rock[i] += rock;
            if (std::fabs(ground) > 1e-12 || std::fabs(hard) > 1e-12 || std::fabs(rock) > 1e-12) {
                // Where the trench's depth crosses the band's top between the
                // stations, only the part of the run below it counts.
                const double m = previousDepth - top;
                const double t = currentDepth - top;
                // With depths of 1 and 4, a band top at 2 and a run of 10, m is -1, t is 2 and
                // part is 3.333; the other 6.667 is counted, because the trench reaches the band
                // only after the crossing.
                if ((m >= -1e-12) == (t >= -1e-12)) {
                    sums.legLength[i] += run;
                } else {
                    const double part = run * std::fabs(m) / (std::fabs(m) + std::fabs(t));
                    sums.legLength[i] += m > 1e-12 ? part : run - part;
                }
            }
            top += settings.depthCategories[i];
        }
    }
    // Done outside the test, so that the first station becomes the start of the next stretch.
    sums.previous = sums.current;
    sums.firstStation = false;
}
