#pragma once
// The point grid's settings, kept by the library between runs and read from
// the job each time the command starts, and the rectangle its hook takes.

#include <cstdint>

#include "core/geometry_records.h"
#include "point_edit_frame.h"

struct PointGridSettings {
    std::uint16_t baseSurface = 1;  // heights are interpolated from it
    std::uint16_t workSurface = 2;  // the grid's points go on it
    double horizontalSpacing = 50;
    double verticalSpacing = 50;
    double searchDistance = 100;
    int ignoreZeros = 0;
    double angle = 0;  // degrees
};

PointGridSettings& terrainPointGridSettings();

// Corners are (x vertical, y horizontal); the grid starts at the first.
struct PointGridRectangle {
    int state = 1;  // 1 waiting for the first corner, 2 for the second
    PNT_2D_record first{};
    PNT_2D_record second{};
    PNT_2D_record cursor{};  // where the rubber rectangle was last drawn to
    bool shown = false;      // the rubber rectangle is on the screen
    PointHookSnap snap;
};

PointGridRectangle& terrainPointGridRectangleState();
