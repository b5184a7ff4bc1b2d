#pragma once
// The long section run's side in the windows, apart from its computations:
// the report window's lines, the plan's lines and the questions it asks.

// The CAD window's command ended and its abort flag cleared, the report
// window set up for a fresh report.
void terrainLongSectionReadyWindows();
// A line to the report window, when there is one; a break the report's own
// empty line.
void terrainLongSectionReport(const char* line);
void terrainLongSectionReportBreak();
// A line on the plan in the long section's perimeter pen.
void terrainLongSectionDrawLine(double y1, double x1, double y2, double x2);
// Whether the user answers Yes to the question.
bool terrainLongSectionAgrees(const char* question, const char* caption);
