#pragma once
// The road window's hook while the vertical alignment is shown: the events
// of the long section reach the current alignment through it.

struct EVENT;

void VerticalRoadHook(EVENT* event);
