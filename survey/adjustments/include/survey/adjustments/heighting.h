#pragma once
// Heights found from vertical angles and measured height differences on the
// points of the point database, listed in the output window: forward and
// simultaneous heighting only list; mean heighting and the height traverse
// may store the heights they find.

#include <span>

// Each press of "Process": the height difference from the base to the
// target of one pair of zenith readings, with the curvature and refraction
// of their plan distance.
void surveyHeightingForward();
// Each press of "Process": the height difference between two stations
// observed from each other, from the slope distance and both ends' angles,
// and each end's single-ended difference.
void surveyHeightingSimultaneous();
// The base station's height as the mean of the known stations' heights less
// the differences measured to them, each weighed by the inverse of its
// distance; stored in the base on request.
void surveyHeightingMean();
// A chain of measured height differences from a start point to a last point
// of known height: the misclosure listed and, on request, spread by
// distance and the heights stored.
void surveyHeightingTraverse();

// One leg of a height traverse as reduced: its point (0 when not found), the
// height difference measured to it from the point before and their plan
// distance.
struct HeightTraverseLeg {
    unsigned ref = 0;
    double difference = 0;
    double distance = 0;
};

// legs[0] holds the start, legs[1] on the legs; misclosure spread over them
// in proportion to their distances of totalDistance, each point's height
// stored and listed. A totalDistance of 0 has no proportion to spread by:
// the caller refuses the adjustment.
void surveyHeightTraverseAdjust(std::span<const HeightTraverseLeg> legs, double totalDistance,
                                double misclosure);
