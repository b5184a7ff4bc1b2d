#pragma once
// The library's one road window: made in its frame by createRoadWnd and
// forgotten when the window or its frame goes (dbfCloseRoadWindow, the frame
// closed, or dbfRoadWindowClosed).

class CRoadWnd;

// The road window in its frame, made at the first call: with hidden the
// hidden Ratio view is prepared, else the frame is titled with the current
// road; show is the information bar's show command. Later calls return the
// same window. Null when the frame cannot be made.
CRoadWnd* createRoadWnd(int hidden, int show);
// The road window, null until createRoadWnd and after it went.
CRoadWnd* dbfRoadWnd();
