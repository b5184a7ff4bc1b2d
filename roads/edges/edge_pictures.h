#pragma once
// The sketches of the edge dialogs, drawn by the program and registered as
// bitmap resources: the cross sections the width dialogs place their edits
// around, and the plan sketches of an auxiliary lane (taper in, lane, taper
// out) at a dual road's shoulder or median and on a single road.

class CBitmap;

struct EdgePicture {
    // A dual carriageway: shoulder and median breaks, pivots, centre line;
    // a single one: the centre line and the two shoulder breaks.
    static constexpr int kDualWidths = 249, kSingleWidths = 251;
    // The lane widening a dual road into the median, at the shoulder, and a
    // single road.
    static constexpr int kMedianLane = 329, kShoulderLane = 330, kSingleLane = 331;
};

// The registered picture into an empty bitmap, every picture registered
// first unless it is there; false when it cannot be drawn.
bool LoadEdgePicture(int id, CBitmap& picture);
