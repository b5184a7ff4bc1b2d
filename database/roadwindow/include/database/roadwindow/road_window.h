#pragma once
// The library's one road window: made in its frame by createRoadWnd and
// forgotten when the frame goes (dbfCloseRoadWindow, or the frame closed).

class CRoadWnd;

// The road window in its frame, made hidden or shown at the first call; later
// calls return the same window.
CRoadWnd* createRoadWnd(int hidden, int show);
// The road window, null until createRoadWnd and after its frame went.
CRoadWnd* dbfRoadWnd();
