/*
 * Counts the hook calls under way and holds destroyed frames until the count is back at 0.
 */
#include "road_hook_call.h"

#include <vector>

#include "database/roadwindow/road_frame.h"

namespace {

int gHookCalls = 0;
std::vector<CRoadFrame*> gWaitingFrames;

}  // namespace

tRoadHookCall::tRoadHookCall() {
    ++gHookCalls;
}

tRoadHookCall::~tRoadHookCall() {
    if (--gHookCalls > 0)
        return;
    // Emptied before the loop, because a frame deleted there calls ForgetRoadFrameAfterHook, which
    // would otherwise erase from the list being walked.
    const std::vector<CRoadFrame*> frames = std::move(gWaitingFrames);
    gWaitingFrames.clear();
    // Deleted once the handler that called the hook is over, as any frame.
    for (CRoadFrame* frame : frames)
        frame->CMDIChildWnd::PostNcDestroy();
}

bool tRoadHookCall::Running() {
    return gHookCalls > 0;
}

void DeleteRoadFrameAfterHook(CRoadFrame* frame) {
    gWaitingFrames.push_back(frame);
}

void ForgetRoadFrameAfterHook(const CRoadFrame* frame) {
    std::erase(gWaitingFrames, frame);
}
