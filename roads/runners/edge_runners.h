#pragma once
// The runners of the edge and superelevation dialogs: each loads the edge
// module's values its dialog shows; an accepted edit of an edge point or
// its widths marks the edges changed. The range, level-line, development,
// curve and curve-search dialogs' runners are the edge module's own
// (edges/edge_dialog_runners.h).

#include "platform/win/windefs.h"

// The super details of an edge point, and its dual and single carriageway
// widths.
int DisplayEdgePointDetailsDlg();
int DisplayEdgeDualWidthsDlg();
int DisplayEdgeSingleWidthsDlg();
// After such an edit ended with endCode: the edges marked changed on OK.
int EdgeEditEnded(INT_PTR endCode);
