#pragma once
// The runners of the edge and superelevation dialogs: each loads the edge
// module's values its dialog shows; an accepted edit of an edge point or
// its widths marks the edges changed.

#include "platform/win/windefs.h"

// The super details of an edge point, and its dual and single carriageway
// widths.
int DisplayEdgePointDetailsDlg();
int DisplayEdgeDualWidthsDlg();
int DisplayEdgeSingleWidthsDlg();
// After such an edit ended with endCode: the edges marked changed on OK.
int EdgeEditEnded(INT_PTR endCode);
// The design criteria in use ([RoadVDesign] Design); second is cleared
// before the dialog shows.
int DisplayEdgeSlaveDetailsDlg(int* second);
// The edge levels' layer (the applied one first), the layerworks depth, the
// kerbs subtracted and the range with the project's fallback; Cancel clears
// the prompt line.
int DisplayEdgeRangeDetailsDlg();
// The edge legend is drawn again whatever the answer.
int DisplayEdgeLevelLinesDlg();
