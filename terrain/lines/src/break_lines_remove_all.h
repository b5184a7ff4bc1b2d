#pragma once
// Every break or every feature line of the view taken away.

struct BreakLineKind;

// The lines of the kind of every point in view on an active surface, till
// Escape; the view redrawn when lines or contours show.
void terrainRemoveAllLines(const BreakLineKind& kind);
