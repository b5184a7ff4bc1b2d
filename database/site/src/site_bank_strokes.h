#pragma once
// The lines of bank drawings, worked out once and then drawn on the screen
// or written as DXF LINEs, so both show the same ticks.

#include <vector>

#include "database/points/survey_coord.h"

class CCadWindow;
class tSiteDxfWriter;

struct BankPoint {
    double x, y, z;  // survey sense: x north, y east
};

struct BankStroke {
    BankPoint from, to;
    int pen;
    int lineType;
};

using BankStrokes = std::vector<BankStroke>;

inline BankPoint BankPointOf(const SURVCOORD& p) {
    return {p.x, p.y, p.z};
}

// The point at share t of the way from a to b, height included.
BankPoint BankLerp(const BankPoint& a, const BankPoint& b, double t);

void SiteDrawBankStrokes(CCadWindow& cad, const BankStrokes& strokes, const char* layer);
void SiteWriteBankStrokes(tSiteDxfWriter& out, const BankStrokes& strokes, const char* layer);
