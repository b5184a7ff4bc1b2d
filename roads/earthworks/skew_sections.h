#pragma once
// Skew sections rebuilt from the square sections either side: every design
// point moved to where the string joining the matching points of the square
// sections crosses the skew line, its level taken along that string, and the
// two end points carried down their batters onto the ground.

#include <vector>

#include "core/geometry_records.h"
#include "database/road/road_records.h"
#include "database/strings/xsection.h"

class COutputWnd;

struct SkewPass {
    double start = 0;
    double stop = 0;
    short batterLayer = 2;
    short baseLayer = 1;
    bool dual = false;            // the main template's median hinges match too
    COutputWnd* report = nullptr;  // where sections left as they were are listed
};

// The pass over the range; 0 when it ended at a skew section without a square
// one on either side (told in an error box). unchanged receives the skew
// chainages left as they were for lack of a centre-line point with a point
// right of it.
int roadUpdateSkewSections(const SkewPass& pass, std::vector<double>* unchanged = nullptr);

// The index in t of point n of s (both indexes from 0); -1 when t is empty.
int roadMatchPointIndex(const XSECTION& s, const XSECTION& t, int n, bool dual);

// Where the end batter of design section d (side -1 left, 1 right) meets the
// ground g as (offset, elevation); false, and nothing set, when it meets it
// nowhere.
bool roadBatterEndOnGround(const XSECTION& g, const XSECTION& d, int side, PNT_2D_record& where);

// -1, 0 or 1; 0 within 1e-12.
int roadSignOf(double x);
