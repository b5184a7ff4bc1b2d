#pragma once
// The strip between two consecutive cross sections, walked outwards from
// the centre line (or a median break point) on each side in step, so that
// the points emitted in turn from the two sections make its triangles. Each
// section waits at its shoulder break points (and on a dual carriageway at
// its median) until the other has reached them too.

#include <vector>

class CTinPnt;
class tTinEmitter;
class UI_LIST;

// One section of the strip: its points and where its passes start.
struct tTinSection {
    explicit tTinSection(const UI_LIST& list);

    std::vector<const CTinPnt*> points;
    // The median: p -1 and q 1 with a right median break point on the left
    // half, p 1 and q -1 with a left one further on, else 0.
    int p = 0, q = 0;
    int start = -1;  // no point to start from
};

// The start of each section; a's first, as b's depends on it.
void dbfChooseTinStarts(tTinSection& a, tTinSection& b);

// The left pass, then the right one. false when the triangle file could not
// be written.
bool dbfEmitTinStrip(const tTinSection& a, const tTinSection& b, bool dual, tTinEmitter& out);
