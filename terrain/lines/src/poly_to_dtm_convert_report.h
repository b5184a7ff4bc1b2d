#pragma once
// The report of the polyline conversions: its heading and a line for each
// point made.

struct SURVCOORD;

void terrainPolyListHeading(unsigned short surface);
void terrainPolyListPoint(const SURVCOORD& rec);
