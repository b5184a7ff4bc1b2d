#pragma once
// The control network's least-squares adjustment by variation of
// coordinates: one orientation unknown (arc seconds) per set-up and the x
// and y corrections (metres) of each free station, iterated from the current
// coordinates until no coordinate correction exceeds the closure.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "survey/adjustments/adjustment_records.h"
#include "survey/adjustments/control_network.h"

// The most iterations before the solution is given up.
inline constexpr int kControlMaxIterations = 10;

// One row of the system: a sight's direction or its distance.
struct ControlSystemRow {
    int sight = 0;
    bool direction = false;
    double weight = 0;
};

enum class ControlSolveEnd { Converged, Cancelled, Singular, NotConverged, Coincident };

struct ControlSolution {
    ControlSolveEnd end = ControlSolveEnd::Cancelled;
    int iterations = 0;
    // Of the last iteration: the rows in sight order, direction before
    // distance; each set-up's orientation (radians); the solution and the
    // inverted normal matrix (row order).
    std::vector<ControlSystemRow> rows;
    std::vector<double> orientations;
    std::vector<double> solution;
    std::vector<double> inverse;
    // Each row's residual, arc seconds or metres.
    std::vector<double> residuals;
    // Of unit weight; with as many observations as unknowns the plain sum
    // of the weighted squares, zero up to rounding.
    double sigma0 = 0;
    // With Coincident: the two stations that lie on one point.
    std::string coincident;
};

// The first iteration's observations and misclosures (radians or metres),
// n long; false stops the adjustment.
using ControlInspection =
    std::function<bool(std::span<const AdjustMisclosure>, std::span<const AdjustObservation>)>;

// Iterates on the network's current coordinates, which it moves; on
// Converged they are the adjusted ones.
ControlSolution surveyControlSolve(ControlNetwork& network, const NetAdjustWeights& weights,
                                   const ControlInspection& inspect);
