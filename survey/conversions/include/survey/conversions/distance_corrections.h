#pragma once
// The corrections a surveyor applies to observations made in the LO plane:
// the t-T (arc-to-chord) correction of a direction, and a measured distance
// reduced to the horizontal, to sea level, to the projection's scale and for
// the temperature.

// Seconds of arc to add to the direction observed from the base (yBase,
// xBase) to the point (yPoint, xPoint) to give the chord's direction in the
// plane; 0 along a line that keeps its x.
double surveyTTCorrection(double yBase, double xBase, double yPoint, double xPoint);

// One distance measured from a base station, as typed (angles in radians).
struct DistanceObservation {
    double yBase = 0;          // the base's Y with the constant added
    double heightBase = 0;     // the base's height with the elevation constant added
    double heightPoint = 0;    // the point's height; 0 when it is not known
    double direction = 0;      // oriented direction to the point
    double distance = 0;       // measured, possibly a slope distance
    double verticalAngle = 0;  // circle-left reading, 90 degrees level
    double temperature = 0;    // degrees Celsius
};

// The distance reduced, each correction in metres.
struct DistanceReduction {
    double slopeAngle = 0;   // radians above the horizontal
    double horizontal = 0;   // the distance reduced to the horizontal
    double heightPoint = 0;  // the point's height, estimated to the metre below when not known
    double meanHeight = 0;
    double meanY = 0;          // of the base and the point's whole-metre Y
    double seaLevel = 0;       // subtracted
    double scale = 0;          // added
    double temperature = 0;    // added
    double slope = 0;          // horizontal less measured
    double finalDistance = 0;  // horizontal, at sea level, in the plane, for the temperature
};

DistanceReduction surveyReduceDistance(const DistanceObservation& observation);
