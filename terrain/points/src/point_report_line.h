#pragma once
// The report line of a new point that the point grid and the polyline
// conversions share: its name, its two coordinates in the order the CAD
// window shows them, and its height.

struct SURVCOORD;

void terrainReportPointLine(const SURVCOORD& rec, bool northEast);
