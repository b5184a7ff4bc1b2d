#pragma once
// Track generation along the current road's horizontal alignment, as the
// main program's command runs it.

// ROADHORIZONTALTRACKGENERATE: the track dialog on the stored alignment
// and, on OK, the track added to the drawing.
void roadHorizontalGenerateTrack();
