#pragma once
// The hook that draws the polygon the bank marks are given inside: each click
// a vertex, a click near the first vertex closes it and marks its points, a
// right click starts it again.

class CCadWindow;

void terrainMarkBanksPolygonHook(CCadWindow* cad, short code, double first, double second);
