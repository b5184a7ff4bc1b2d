#pragma once
// What a Regis feature becomes in a theme: its kind, label point and
// vertices, and the extents its mask is taken from.

#include <vector>

#include "cad/base/cad_pt.h"
#include "cad/base/cad_rect.h"
#include "map/themes/theme.h"

struct RegisObjectShape {
    int kind = kLineTheme;  // kPointTheme, kLineTheme or kRegionTheme
    _CadPt label;
    std::vector<_CadPt> vertices;
    CadRect extents;
};

// More than two points, the last repeating the first exactly.
bool regisIsClosed(const std::vector<_CadPt>& points);

// points: not empty. A point object when the feature has a text, else a
// region when the theme's first feature was closed, else a line. A region
// leaves out its closing point and runs clockwise (its signed area, by the
// rule of every ring of more than three corners, not below zero).
RegisObjectShape regisObjectShape(const std::vector<_CadPt>& points, bool hasText, bool themeClosed);
