#pragma once
// Inside the layer: the driving library's hook running. A hook may close the
// view and then run a modal loop (a message box) before it returns into the
// road window's handler, which still uses the window: the road frame, and the
// road window in it, are deleted only once the outermost hook call is over.

class CRoadFrame;

class tRoadHookCall {
public:
    tRoadHookCall();
    // The last call out hands the frames that waited to their deletion.
    ~tRoadHookCall();
    tRoadHookCall(const tRoadHookCall&) = delete;
    tRoadHookCall& operator=(const tRoadHookCall&) = delete;

    static bool Running();
};

// A destroyed frame waits for the hook calls under way.
void DeleteRoadFrameAfterHook(CRoadFrame* frame);
// The frame is being deleted: it waits no more.
void ForgetRoadFrameAfterHook(const CRoadFrame* frame);
