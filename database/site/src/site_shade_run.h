#pragma once
// The frame of a shading run, on screen and in the DXF export alike: the
// perimeter must close, then every DTM polygon among the run's points is
// traced once (the used marks stop its other corners from tracing it
// again), split into triangles and each triangle handed to the run.

#include <functional>

#include "site_shade_triangles.h"

struct SiteShadeRunSpec {
    unsigned short surface;   // a surface selection word
    bool screen;              // the view's points widened by the lines leaving it; else the plot window's
    const char* noPerimeter;  // the error box's first line
};

enum class ShadeEnd { kFinished, kEscaped, kNoPerimeter };

using tShadeTriangleSink = std::function<void(const ShadeTriangle&)>;

// Escape sets escape and ends the run before the next point.
ShadeEnd SiteShadeRun(const SiteShadeRunSpec& spec, int& escape, const tShadeTriangleSink& shade);
