#pragma once
// The CAD window's view as the commands search it.

#include "core/geometry_records.h"

// The view widened by margin world units on every side, so that a search
// near its edge finds what lies just outside.
RRect terrainViewWidened(double margin);
