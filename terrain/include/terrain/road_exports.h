#pragma once
// What the road library calls of the terrain library: the road cursor, and
// the intersection-point edits it offers but the terrain library does not do.

// A cross of half-length 10 world units at (x, y), drawn exclusive-or in pen,
// so a second call with the same arguments takes it away. The last argument
// is not used.
void terrainShowRoadCursor(short pen, double x, double y, int unused);

// Each tells the user "Function not implemented" and does nothing else.
void terrainRoadInsertPI();
void terrainRoadDeletePI();
void terrainRoadEditPI();
void terrainRoadMovePI();
