#pragma once
// The frame in which an elliptical arc is a circle, shared by the snips that
// cut arcs: crossings are found with the circle routines in the frame and
// taken back.

#include <cmath>
#include <cstdint>

#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"

// The frame in which an elliptical arc is a circle about the origin: the
// centre moved to the origin, turned by minus the rotation and the axis
// across the rotation stretched by the ratio. A circular arc keeps its
// coordinates about its centre.
struct ArcFrame {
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
};

// The frame of an arc element (type 4): elliptical for a finite ratio above
// 0 other than 1.
inline ArcFrame ArcFrameOf(const std::uint8_t* arc) {
    ArcFrame frame;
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
