#pragma once
// The test grid stored: side (as typed, rounded to whole points) squared
// points one unit apart from the top left corner (left, top). Nothing for a
// side of no points or a grid too big (the user is told).

void terrainStoreDebugGrid(double side, double left, double top);
