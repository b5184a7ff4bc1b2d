#pragma once
// The runners of the edge and superelevation dialogs: each loads the edge
// module's values its dialog shows; an accepted edit of an edge point or
// its widths marks the edges changed. The range, level-line, development,
// curve, curve-search, point, width and lane dialogs' runners are the edge
// module's own (edges/edge_dialog_runners.h, edges/edge_point_runners.h).

#include "platform/win/windefs.h"

// After an edit of an edge point or its widths (edges/edge_point_runners.h)
// ended with endCode: the edges marked changed on OK.
int EdgeEditEnded(INT_PTR endCode);
