#pragma once
// The walk of the break and feature line commands over the points of a
// window of the site.

#include <functional>

#include "core/geometry_records.h"

struct SURVCOORD;

// Visits each point of the window with its reference until the visitor gives
// false. The visitor may change lines of the database, but must not start a
// walk of its own.
void terrainWalkPoints(RRect window, const std::function<bool(unsigned ref, const SURVCOORD& rec)>& visit);
