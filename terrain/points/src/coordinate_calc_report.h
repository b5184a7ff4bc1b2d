#pragma once
// The report lines the coordinate calculations write to the report window.

#include <string>

struct SURVCOORD;
struct tJoinFigures;

// The point's name and its two coordinates ("%-16s  %12.3lf  %12.3lf"), x
// first when the CAD window lists northings first, else y first.
std::string terrainCalcPointColumns(const SURVCOORD& rec);
// Whole degrees (0 to 359), minutes and rounded seconds of the direction as
// a bearing ("%3d%c%02d%c%02d"), the family's separator between them.
std::string terrainCalcDms(double radians);
// The join's figures as its information box shows them, with points between
// degrees, minutes and seconds whatever the report's separator.
std::string terrainJoinBoxText(const SURVCOORD& from, const SURVCOORD& to, const tJoinFigures& figures);
// printf into one line of the report window; nothing without one.
void terrainCalcReport(const char* format, ...) __attribute__((format(printf, 1, 2)));
void terrainCalcReportBlank();
