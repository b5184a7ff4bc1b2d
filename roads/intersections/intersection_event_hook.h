#pragma once
// The road window's hook while it shows an intersection: every repaint
// draws the calculated intersection again.

struct EVENT;

// Repaints (kind 7) draw the current intersection while it is calculated;
// other events are ignored.
void IntersectionEventHook(EVENT* event);
