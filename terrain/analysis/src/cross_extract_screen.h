#pragma once
// The cross section runs' side in the windows, apart from their computations:
// the report window's lines and the sections' traces on the plan.

// The report window set up for a fresh report.
void terrainCrossSectionReportStart();
// A line to the report window, when there is one.
void terrainCrossSectionReport(const char* line);
// A line on the plan in the cross sections' perimeter pen.
void terrainCrossSectionDrawLine(double y1, double x1, double y2, double x2);
