#pragma once
// The ground along the bank sections, kept while the level optimisation's
// passes run: between passes only the terrace's heights and its banks
// change, so a section from the same plan point in the same direction meets
// the same ground lines. Nothing is kept outside such a scope.

#include "database/road/ground_sections.h"

class LongSection;

// While one lives, sections of the ground surface are kept, when no point
// of the terrace surface (its banks and edges too) can be one of the
// ground's; what was kept goes with the scope. A scope inside another
// keeps its own, and the outer one's serve again once it ends.
class CTerraceKeptSections {
public:
    CTerraceKeptSections(unsigned short ground, unsigned short terrace);
    ~CTerraceKeptSections();
    CTerraceKeptSections(const CTerraceKeptSections&) = delete;
    CTerraceKeptSections& operator=(const CTerraceKeptSections&) = delete;
};

// The ground along direction a from (y, x) over w through frame into
// section, as dbfLongSectionFromLines gives it, or as it gave it to the
// same section earlier in the scope; 0 when the extraction was stopped.
int terrainTerraceGroundSection(double y, double x, double a, double w, unsigned short ground,
                                tSectionFrame frame, LongSection& section);
