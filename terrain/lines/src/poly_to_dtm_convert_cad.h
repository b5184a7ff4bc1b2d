#pragma once
// The CAD window's polyline, the one its prim buffer holds, read and turned
// into terrain points and lines, each point listed in the report.

class CCadWindow;
struct PolylineRead;
struct SURVCOORD;

// The polyline in the prim buffer; false when the buffer holds none.
bool polyReadPolyline(CCadWindow& cad, PolylineRead& line);

// lineType 0 break lines, 1 feature lines; spacing 0 one point per vertex.
void terrainPolylineVerticesToDTM(const SURVCOORD& pointTemplate, int lineType);
void terrainPolylineSpacedToDTM(const SURVCOORD& pointTemplate, int lineType, double spacing);
// As the polyline settings say: spaced or by vertex.
void polyConvertWithSettings(const SURVCOORD& pointTemplate);
