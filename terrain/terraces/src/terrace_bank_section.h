#pragma once
// One bank section of a terrace: the ground along a direction from a terrace
// point, and where the cut or fill slope from that point meets it.

#include "database/road/ground_sections.h"

class LongSection;

enum class TerraceSectionResult {
    kFound,     // the bank ends at chainage d, height z
    kFailed,    // the extraction was stopped (Escape)
    kNoGround,  // no ground line crosses the section, or none where the bank ends: no bank here
};

struct TerraceBankEnd {
    double d = 0;  // chainage from the terrace point along the direction
    double z = 0;
    double y = 0;  // the bank position
    double x = 0;
};

// The section from (y, x), of height h, in direction a (radians from the x
// axis towards y) over the search distance w of the ground surface, with
// cut ratio c and fill ratio f (horizontal per vertical). section is emptied
// first and holds the profile after the call; frame is the section frame.
TerraceSectionResult terrainTerraceBankSection(double y, double x, double h, double a, double w, double c,
                                               double f, unsigned short ground, LongSection& section,
                                               tSectionFrame frame, TerraceBankEnd& end);
