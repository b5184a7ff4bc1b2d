#pragma once
// The report of the point listings: the heading every listing opens with
// (the projection, the columns of the listing type and the constants) and
// the line of one point. The listing state (listCommandSettings) gives the
// type, the constants, the axis letters and the page numbers. Coordinates
// are listed y first, or x first when the drawing uses north-east
// coordinates, the headings and constants in the same order; the listed
// coordinates are the stored ones.

struct SURVCOORD;

// The listing types the commands set.
inline constexpr int kListAutoYX = 1, kListAutoYXZ = 2, kListYX = 3, kListYXZ = 4, kListYXC = 5,
                     kListYXZC = 6, kListYXPC = 7, kListYXZPC = 9;

// The heading, on a report already set up: the system line and its
// underline, a blank line, the column heading and its underline, a blank
// line, the constants line and a blank line.
void surveyListHeading();

// An automatic listing's line: name, coordinates and surface, with the
// height for type 2 ("." for a height of zero).
void surveyListAutoPoint(const SURVCOORD& rec);

// A manual listing's line: name and coordinates, then as the type asks the
// height, the two page numbers and the comment (cut to 24 characters, or to
// 9 beside the page numbers).
void surveyListManualPoint(const SURVCOORD& rec, const char* comment);
