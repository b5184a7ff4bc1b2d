#pragma once
// The area, boundary length, average centre and centroid of the region the
// lines and arcs of one object bound (a hatch perimeter or any object).

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// The tolerance within which two perimeter points are the same (drawing
// units; 10 when the library starts).
extern CAD_EXPORT double cadPerimeterTolerance;

struct tPerimeterMeasures {
    double area = 0;                  // world square units
    double length = 0;                // world units
    double centreX = 0, centreY = 0;  // average centre, world coordinates
    // The centroid, world coordinates; 9.9e100 each when not available.
    double centroidX = 9.9e100, centroidY = 9.9e100;
};

// tCadEngine::MeasurePerimeter on an object (its header).
CAD_EXPORT tPerimeterMeasures cadMeasurePerimeter(tDrawingDocument& engine, std::uint8_t* object);
