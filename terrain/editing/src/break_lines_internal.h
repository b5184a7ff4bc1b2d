#pragma once
// The inner parts of the break and feature line commands: their CAD window
// hooks, what the removing hooks ask of a line's ends, and the conversion.

class CCadWindow;
struct SURVCOORD;

void terrainAddBreakLineHook(CCadWindow* cad, short code, double x, double y);
void terrainAddFeatureLineHook(CCadWindow* cad, short code, double x, double y);
void terrainRemoveBreakLineHook(CCadWindow* cad, short code, double x, double y);
void terrainRemoveFeatureLineHook(CCadWindow* cad, short code, double x, double y);

// 1 when the site display's filter is off or passes both ends, else 0.
int terrainLineEndsPassFilter(const SURVCOORD& p, const SURVCOORD& q);

// Turns the own lines of every point in view that the filter the user sets
// passes, to points it passes too, into feature lines (toFeature 1) or break
// lines (0).
void terrainConvertLines(int toFeature);
