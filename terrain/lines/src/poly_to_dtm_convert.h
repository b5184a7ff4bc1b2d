#pragma once
// A polyline turned into terrain points joined by break or feature lines,
// with the name, height and surface of the template.

#include "database/points/survey_coord.h"

struct PolyPlan;
struct PolylineRead;

// Told of each point stored, for the report to list it.
using PolyPointStored = void (*)(const SURVCOORD& rec);

// lineType 0 break lines, 1 feature lines. The plan's points added in order,
// each joined to the one before; a point or line the database refuses ends
// it, told. A closed plan is closed even then.
void polyStorePlan(const PolyPlan& plan, const SURVCOORD& pointTemplate, int lineType,
                   PolyPointStored stored);
// As the polyline settings say: spaced or by vertex.
void polyConvertLine(const PolylineRead& line, const SURVCOORD& pointTemplate, PolyPointStored stored);
