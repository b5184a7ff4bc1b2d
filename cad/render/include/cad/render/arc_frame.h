#pragma once
// The frame in which an elliptical arc is a circle: the arc renderer draws
// ellipses in it, the snips find an ellipse's crossings with the circle
// routines in it and take them back.

#include <cmath>
#include <cstdint>

#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"

// The frame in which an elliptical arc is a circle about the origin: the
// centre moved to the origin, turned by minus the rotation and the axis
// across the rotation stretched by the ratio. A circular arc keeps its
// coordinates about its centre.
struct tArcFrame {
    double cx = 0, cy = 0, c = 1, s = 0, ratio = 1;
    bool elliptical = false;

    void To(double x, double y, double& u, double& v) const {
        const double dx = x - cx, dy = y - cy;
        u = dx * c + dy * s;
        v = (-dx * s + dy * c) * ratio;
    }
    void From(double u, double v, double& x, double& y) const {
        v /= ratio;
        x = cx + u * c - v * s;
        y = cy + u * s + v * c;
    }
    // The point of the frame's circle of that radius at the angle (degrees).
    void AtAngle(double radius, double degrees, double& x, double& y) const {
        const double a = degrees * (3.14159265358979323846 / 180);
        From(radius * std::cos(a), radius * std::sin(a), x, y);
    }
};

// The frame of an arc element (type 4): elliptical for a finite ratio above
// 0 other than 1.
inline tArcFrame cadArcFrameOf(const std::uint8_t* arc) {
    tArcFrame frame;
    frame.cx = cadGet<double>(arc, ArcLayout::kCentreX);
    frame.cy = cadGet<double>(arc, ArcLayout::kCentreY);
    const double ratio = cadGet<float>(arc, ArcLayout::kAspect);
    if (std::isfinite(ratio) && ratio > 0 && ratio != 1.0) {
        frame.elliptical = true;
        frame.ratio = ratio;
        const double rotation = cadGet<float>(arc, ArcLayout::kAngle) * (3.14159265358979323846 / 180);
        frame.c = std::cos(rotation);
        frame.s = std::sin(rotation);
    }
    return frame;
}
