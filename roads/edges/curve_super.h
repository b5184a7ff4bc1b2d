#pragma once
// A curve's superelevation worked out from the design criteria: its rate,
// its development length into the curve and runoff length out of it with
// their tangent runouts, fitted to the transitions either side. The curve
// dialog and the slaving of the curves share it.

#include <string>

class HorElement;

// The design values the working takes, read as the curve dialog opens.
struct CurveSuperCriteria {
    // The design-criteria row of the design speed; empty when the design
    // criteria are not in use.
    std::string row;
    double slopeFactor = 140.0;
    double maxRate = 10.0;
    double lanesFactor = 1.0;
    // The steps the rate and the lengths are rounded up to (0: none).
    double rateRounding = 0.0;
    double lengthRounding = 0.0;
};

// Reads the criteria and sets the edge module's state they bring: the
// normal crossfalls, the GDM flag and the design row's least runoff,
// compound curve length and broken-back tangent.
CurveSuperCriteria LoadCurveSuperCriteria();
// The rounding steps alone, as the project keeps them ([Vazuv] SuperRounding).
void LoadSuperRounding(CurveSuperCriteria& criteria);

// value rounded up to a multiple of step; value itself for a step of 0.
double RoundUpTo(double value, double step);

// The width of the lane turned about the centre line at a chainage, from
// the design file's [SuperElevation_Width] rows (a dual road's left pivot
// to the median breakpoint): interpolated between rows, held beyond the
// first and the last; blank widths skipped; 0 without a design file.
double SuperLaneWidthAt(double chainage);

// After the curve's rate and lengths were edited: the runouts they hold
// on the straights, the lengths kept whole under the TRH method when the
// development lies fully before the curve.
void SplitRunout(HorElement& curve);

// The curve's rate and lengths from the criteria, its development fitted
// to the transitions either side of it; when a transition is too short for
// the development a warning goes to the output window. True when one did.
bool RecalculateCurve(HorElement& curve, const CurveSuperCriteria& criteria);

// The heading of the warnings recalculation writes, on the output window
// made ready for them.
void StartSuperWarnings();
