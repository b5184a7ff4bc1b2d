#pragma once
// Fences and polyfences: named closed polygons kept in the project file.
// A fence's nodes are the section of its name, listed in [Fence Names]; a
// polyfence's the section "p*" and its name, listed in [Polygon Names]; each
// node "y,x", the last repeating the first.

#include "core/geometry_records.h"
#include "platform/win/array.h"

class CCadWindow;

// The project file's lists of fence and polyfence names, and a name's length.
inline constexpr const char* kFenceNamesSection = "Fence Names";
inline constexpr const char* kPolygonNamesSection = "Polygon Names";
inline constexpr int kFenceNameLength = 80;

// The command words.
void terrainFenceDefine();
void terrainFenceRemove();
void terrainPolyFenceDefine();
void terrainPolyFenceRemove();
void terrainDisplayFences();
void terrainDisplayPolyFences();
void terrainFenceClip();

// Ask for a name (new names allowed) and write the closed polygon's nodes
// under it; nothing is saved on Cancel.
void terrainSaveFence(CArray<PNT_2D_record>& polygon);
void terrainSavePolyFence(CArray<PNT_2D_record>& polygon);

void terrainPolyFenceHook(CCadWindow* window, short code, double x, double y);
void terrainFenceDisplayHook(CCadWindow* window, short code, double x, double y);
void terrainFenceDisplayRedraw(_bsRECT* rect);
