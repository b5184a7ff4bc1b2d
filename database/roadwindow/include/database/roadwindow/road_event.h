#pragma once
// What the road window hands its driving library's hook: one record, kept
// by the window and reused for every event.

// EVENT::kind
enum tRoadEventKind : int {
    kRoadLeftDown = 0,
    kRoadButtonUp = 1,
    kRoadCursorMoved = 2,
    kRoadRightDown = 4,
    kRoadAbort = 5,
    kRoadKey = 6,
    kRoadPaint = 7,
    kRoadHookReplaced = 8,
    kRoadClosed = 9,
};

struct EVENT {
    int kind = 0;
    // World position of the cursor (after a fixed grade) for button and move
    // events; 0 for paint and close.
    double x = 0.0;
    double y = 0.0;
    int shift = 0;
    int control = 0;
    // A typed character or key (plus 64 with Control), or a command code.
    int key = 0;
    // 1 left, 2 right.
    int button = 0;
};

// ZoomBox's input.
enum ZOOM_EVENT : int { kZoomMouseMoved = 0, kZoomLeftDown = 1, kZoomEscape = 2, kZoomRightDown = 3 };
