#include "database/points/tracer_turns.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

double Tolerance(double v) {
    return 1e-12 * std::fabs(v) + 1e-12;
}

// fmod(x, 2π) without its cost where the turns lie: below 2π it is x, and
// from 2π to 4π x − 2π, which a subtraction gives exactly.
double ReducedTurn(double x) {
    if (x > -kTracerStartReference && x < 2 * kTracerStartReference)
        return x >= kTracerStartReference ? x - kTracerStartReference : x;
    return std::fmod(x, kTracerStartReference);
}

}  // namespace

double dbfTracerReference(double angleFromPrevious) {
    return ReducedTurn(angleFromPrevious + kPi);
}

double dbfTracerTurn(double angle, double reference) {
    const double d = ReducedTurn(angle + kPi - reference);
    return d < 0 ? d + kTracerStartReference : d;
}

bool dbfTracerTurnBeats(double turn, double best) {
    return turn < best - Tolerance(best);
}
