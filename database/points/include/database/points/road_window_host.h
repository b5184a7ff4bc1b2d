#pragma once
// The road window and its frame belong to a layer above the road code, which
// still titles the frame, hides the view and closes the window when a road
// opens, closes or a new command starts. That layer registers these
// functions at load with a namespace-scope tRoadWindowHostRegistrar; without
// a host there is never a road window, so the calls below do nothing.

class CWnd;

struct tRoadWindowHost {
    // The road window's frame, null while there is no road window.
    CWnd* (*frame)() = nullptr;
    // Back to the hidden Ratio view the window starts with.
    void (*hideView)() = nullptr;
    // Ends the view and closes the window with its frame.
    void (*close)() = nullptr;
};

void dbfSetRoadWindowHost(const tRoadWindowHost& host);

struct tRoadWindowHostRegistrar {
    explicit tRoadWindowHostRegistrar(const tRoadWindowHost& host) { dbfSetRoadWindowHost(host); }
};

// The road window's frame, null when there is none (or no host).
CWnd* dbfRoadFrame();
void dbfHideRoadView();
void dbfCloseRoadWindow();
