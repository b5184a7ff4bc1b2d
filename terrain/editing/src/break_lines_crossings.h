#pragma once
// The lines a new line between two points crosses, taken away.

// Removes every line of the start point's surface that the line from start
// to end crosses. With ask set and [Terrain] FeatPrompt 1 the user is asked
// before a feature line goes; answering No takes the new line away and puts
// back the lines this call removed, and gives 0. Otherwise 1.
int terrainRemoveCrossingLines(unsigned start, unsigned end, int ask);
