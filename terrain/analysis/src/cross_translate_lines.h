#pragma once
// The terrain lines a new line between two translated points crosses, taken
// away so that the line model does not cross itself.

// After a new line between a and b: every line of a point of a's surface in
// the line's extent widened by 50 (whichever end holds it) that crosses it at
// a point none of the lines' ends is erased from the screen, its contour
// pieces wiped, deleted, and the contour pieces drawn again.
void terrainCutCrossingLines(unsigned a, unsigned b);
