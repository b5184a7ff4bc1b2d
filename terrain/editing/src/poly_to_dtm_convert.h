#pragma once
// A CAD polyline turned into terrain points joined by break or feature
// lines, each point listed in the report: the polyline the window's prim
// buffer holds, with the name, height and surface of the template.

#include "database/points/survey_coord.h"

class CCadWindow;
struct PolylineRead;

// The polyline in the prim buffer; false when the buffer holds none.
bool polyReadPolyline(CCadWindow& cad, PolylineRead& line);

// lineType 0 break lines, 1 feature lines; spacing 0 one point per vertex.
void terrainPolylineVerticesToDTM(const SURVCOORD& pointTemplate, int lineType);
void terrainPolylineSpacedToDTM(const SURVCOORD& pointTemplate, int lineType, double spacing);
// As the polyline settings say: spaced or by vertex; the polyline in the prim
// buffer, or one read before.
void polyConvertWithSettings(const SURVCOORD& pointTemplate);
void polyConvertLine(const PolylineRead& line, const SURVCOORD& pointTemplate);

void terrainPolyListHeading(unsigned short surface);
void terrainPolyListPoint(const SURVCOORD& rec);
