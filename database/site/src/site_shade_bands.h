#pragma once
// Height shading of one triangle: cut along the band heights into strips,
// each piece in the colour of its band, so that the colour changes exactly
// at the band boundaries.

#include "site_shade_triangles.h"

struct ShadeLimits;
class tShadeJoins;

// Where the pieces go: filled on screen or written as faces.
class tShadePieces {
public:
    virtual ~tShadePieces() = default;
    // 3 or 4 corners; colourIndex 0..63 a band or class, 64 and 65 the extra colours.
    virtual void Piece(const ShadeCorner* corners, int count, int colourIndex) = 0;
};

// The shaded area in space by colour index, and in all.
struct ShadeAreas {
    double byIndex[66] = {};
    double total = 0;
    void Add(int index, double area) {
        byIndex[index] += area;
        total += area;
    }
};

// By the mean height: the band 1..64, 65 below band 1, 66 above the rest.
int dbfHeightClass(const ShadeTriangle& t, const ShadeLimits& s);
// joins keeps the edges' joins from triangle to triangle of a run.
void dbfShadeHeightTriangle(const ShadeTriangle& t, const ShadeLimits& s, tShadePieces& out,
                            ShadeAreas& areas, tShadeJoins& joins);

struct BandStep {
    double dz;  // to the strip's far boundary
    int band;   // its colour index, 0..65
};
// The strip that starts at height z on the way to the apex height: a height
// on a boundary belongs to the band in the direction of travel.
BandStep dbfBandStep(double z, double zApex, const ShadeLimits& s);
// The point dz above a on the edge to the apex t (in plan by the share of
// the height), or t itself; true when that is the apex.
bool dbfStepToHeight(const ShadeCorner& a, const ShadeCorner& t, double dz, ShadeCorner& point,
                     tShadeJoins& joins);
