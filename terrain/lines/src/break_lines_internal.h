#pragma once
// The inner parts of the break and feature line commands: their CAD window
// hooks, and the conversion's command.

class CCadWindow;

void terrainAddBreakLineHook(CCadWindow* cad, short code, double x, double y);
void terrainAddFeatureLineHook(CCadWindow* cad, short code, double x, double y);
void terrainRemoveBreakLineHook(CCadWindow* cad, short code, double x, double y);
void terrainRemoveFeatureLineHook(CCadWindow* cad, short code, double x, double y);

// Turns the own lines of every point in view that the filter the user sets
// passes, to points it passes too, into feature lines (toFeature 1) or break
// lines (0).
void terrainConvertLines(int toFeature);
