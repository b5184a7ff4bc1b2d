#pragma once
// The section editor's measuring and construction tools: measure, polygon
// area, line intersection, grade lock and the jump to the nearest point.
// They act inside the editor through its tool hooks, set when the library
// loads.

#include "core/geometry_records.h"
#include "database/roadwindow/road_event.h"
#include "database/strings/xsection.h"

// The point of all ten section buffers nearest to the position, the first
// of equally near ones (lines 1 to 10, points in order); (0, 0) when the
// buffers hold none.
PNT_2D_record NearestSectionPoint(double offset, double level);
// The grade of the section's segment beside the position, which becomes the
// segment's mid point; the 1-based number of the segment's first point, 0
// when the section has no segment (no point, or one).
int NearestSegmentGrade(PNT_2D_record& position, const XSECTION& section, double& grade);
// The segment of any section buffer whose foot of the perpendicular from the
// position is nearest; false (with a beep) when no segment has a foot.
bool PickSectionSegment(double offset, double level, PNT_2D_record& from, PNT_2D_record& to);

// The tools' starts, as their keys and commands start them.
void StartSectionMeasure();
void StartSectionPolygon();
void StartSectionIntersection();
// Locks the cursor to the active line's grade beside the last event.
void LockSectionGrade();
// Moves the cursor onto the section point nearest to the last event.
void JumpToSectionPoint();

// The measure's texts: grade and slope of a rise dy over dx.
void SectionMeasureTexts(double dx, double dy, char* grade, char* slope, int size);
