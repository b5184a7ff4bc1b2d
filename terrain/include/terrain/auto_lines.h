#pragma once
// Intelli-lines: like-named points of a surface joined into terrain lines by
// themselves, in up to four passes, each point to its nearest partner in
// each of eight directions, leaving out links that would cross a line.

// TERRAININTELLILINES: asks its passes in "Intelli-Line Details", then joins
// the points of the view (or of a fence).
void terrainAutoLines();
