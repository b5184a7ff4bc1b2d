#pragma once
// The first pass of the layout imports: the file read once for the square
// its points need and their count, before the database is widened for
// them. A record of zeros (Y, X and height within 1e-12) is no point. Every
// hundredth point is checked against the LO band of a projected project
// (of the geographic scan, of any project).
// Each scan gives false, the command ending, when the file cannot be
// opened, Escape was pressed or a point lay outside the LO band. It starts
// the import's site limits and widens them by each point.

#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/import_rescale.h"

struct SURVCOORD;

// Y, X and height all within 1e-12 of 0: a line that holds no point (a
// heading, a blank line), which still counts as a record of the file.
bool surveyIsZeroRecord(const SURVCOORD& rec);

struct PointScan {
    // Minima floored, maxima floored plus one; the centre their middle, the
    // size the larger width.
    ImportSquare square;
    long count = 0;
};

// Lines read by surveyReadLayoutPoint; marks the surfaces (flags stripped)
// the points use in the import's surfaces-seen flags.
bool ScanPointLimits(const ASCII_LAYOUT& layout, const char* path, PointScan& scan);
// Lines read by surveyReadLayoutBreakPoint, empty lines passed over.
bool ScanBreaklineLimits(const ASCII_LAYOUT& layout, const char* path, PointScan& scan);
// Lines read by surveyReadLayoutGeoPoint (projected onto the LO), empty
// lines passed over; the band checked on the projection in use, the
// built-in LO in a project without one, and a position the projection gave
// no number for outside it wherever it comes.
bool ScanGeoLimits(const ASCII_LAYOUT& layout, const char* path, PointScan& scan);

// The message of a point outside the LO band.
inline constexpr char kOutsideLoBand[] =
    "Data is outside LO band!\nImport cancelled due to possible problems.";
