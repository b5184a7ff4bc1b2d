#pragma once
// The lines a new line between two points crosses, taken away.

struct SURVCOORD;

// What the removal asks and tells on its way; the window's side gives them.
struct CrossingLineCalls {
    // True when the user keeps a feature line the new line crosses.
    bool (*keepFeatureLine)();
    // A crossed line p-q about to go, for the window to erase it.
    void (*lineRemoved)(const SURVCOORD& p, const SURVCOORD& q, int feature);
};

// Removes every line of the start point's surface that the line from start
// to end crosses. With ask set and [Terrain] FeatPrompt 1 keepFeatureLine is
// asked before a feature line goes; keeping it takes the new line away and
// puts back the lines this call removed, and gives 0. Otherwise 1.
int terrainRemoveCrossingLines(unsigned start, unsigned end, int ask, const CrossingLineCalls& calls);
