#pragma once
// The fast cross sections' input hook and the road it lays along the picked
// line.

class CCadWindow;

void terrainFastSectionHook(CCadWindow* cad, short code, double y, double x);
// The current road rebuilt as the straight line between the picks, with a
// chainage every interval and one on the end point, then extracted.
void terrainFastSectionRoad();
