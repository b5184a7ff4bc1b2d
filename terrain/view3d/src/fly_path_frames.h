#pragma once
// The frames of a fly path from its control points: along a road's route
// every speed of plan length; along a clicked route a camera steered towards
// each next point, its velocity changing by at most the acceleration a frame.

#include <cstdint>

#include "fly_element.h"

struct View3DSettings;

// Where the frames go.
class FlyPathSink {
public:
    virtual ~FlyPathSink() = default;
    // Before the frames of the segment starting at control point index
    // (0-based); false stops.
    virtual bool Segment(int index) = 0;
    // The eye level of a frame at (x, y): the ground's plus the eye height,
    // or fallback where no surface gives one.
    virtual double EyeLevel(double x, double y, double fallback) = 0;
    // A frame of the segment starting at from; false stops.
    virtual bool Frame(const FlyElement& from, const double eye[3], double distance) = 0;
};

void terrain3DPathRoadFrames(const UI_LIST& points, double speed, FlyPathSink& sink);
void terrain3DPathClickedFrames(const UI_LIST& points, double speed, double acceleration, FlyPathSink& sink);

// The most frames a clicked segment of that length (in plan and level) may
// take after its first: what a camera needs whatever velocity it comes in
// with.
std::int64_t terrain3DPathSegmentCap(double length, double speed, double acceleration);
// The most frames the route gives with the settings' motion.
std::int64_t terrain3DPathFrameBound(const UI_LIST& points, const View3DSettings& settings);
