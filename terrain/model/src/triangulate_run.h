#pragma once
// The triangulation of the family's surface, the CAD window kept out of it:
// what it shows on the way goes through the hooks, and how it ended comes
// back for the window to show.

#include <functional>
#include <string>

#include "tin_records.h"

struct TriangulateHooks {
    // The view again, once the points are prepared and lines or contours are shown.
    std::function<void()> refresh;
    // A feature line entered into the model, and a point.
    std::function<void(const TINPOINT& from, const TINPOINT& to)> line;
    std::function<void(const TINPOINT& site)> site;
    // Asked where a line or point could not go in: true to scan for duplicates.
    std::function<bool()> askScanDuplicates;
};

struct TriangulateEnd {
    bool failed = false;
    bool scanDuplicates = false;
    // The box to show around the failure: min across, min up, max across, max up.
    double box[4] = {};
    // What a complete run made of the surface; empty when it made nothing.
    std::string made;
};

// One run with the family's settings, the model freed before it returns.
TriangulateEnd terrainTriangulateMesh(const TriangulateHooks& hooks);
