#pragma once
// The report of a survey point command: its opening, the status line while
// its scan runs, one line per point it deletes or zeroes, and its close.
// Coordinates are listed y first, or x first when the drawing uses
// north-east coordinates; headings with axis letters follow that order.

#include <initializer_list>

struct SURVCOORD;

// The report window set up (its print manager shown only when the window's
// Warn setting is on), "  title", "  " and an underline of "=" as long as
// the title, a blank line, then the column headings given.
void surveyOpenPointReport(const char* title, std::initializer_list<const char*> headings = {});
// The status line while the scan runs: the status stack replaced by text,
// the standard prompt held, the wait cursor shown.
void surveyShowScanStatus(const char* text);
// A blank line ends the report; the status line is cleared, the prompt
// released and the cursor restored.
void surveyClosePointReport();

// The point's two coordinates in report order.
void surveyReportOrder(const SURVCOORD& rec, double& first, double& second);
// The point-command parameters' axis letters in report order (the first
// letter heads y, the second x), a blank for a letter the label left empty.
void surveyReportAxisLetters(char& first, char& second);

// One line for the point through the report line buffer: its name, its
// coordinates in report order, its height and its surface word as stored;
// a dot stands for a height of zero.
void surveyReportPoint(const SURVCOORD& rec);
