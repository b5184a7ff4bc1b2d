#pragma once
// The grid itself, apart from its report.

#include <functional>

struct SURVCOORD;

struct PointGridReport {
    std::function<void()> start;                     // the grid fits: before its first point
    std::function<void(const SURVCOORD&)> stored;    // each point stored
};

// Fills the rectangle of the corners in hand with the settings' grid; nothing
// when it does not fit (the user is told). Escape stops it between points.
void terrainStorePointGrid(const PointGridReport& report);
