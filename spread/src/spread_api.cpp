/*
 * Makes spreadsheet frames as children of one main frame, which is held in a file-level pointer
 * and has to be set before the first frame is asked for.
 */
#include "platform/ui/mdi_frame_wnd.h"
#include "spread/spread_frame.h"

namespace {

// The frame resource and the large icon of every spreadsheet frame.
constexpr UINT kFrameResource = 101;
constexpr int kFrameIcon = 17000;

CMDIFrameWnd* g_mainFrame = nullptr;

}  // namespace

void initSpreadAPI(CMDIFrameWnd* mainFrame) {
    g_mainFrame = mainFrame;
}

CSpreadFrame* createSpreadFrame(const char* title, const char* helpFile, const char* helpTopic) {
    if (g_mainFrame == nullptr) {
        return nullptr;
    }
    // The cast gives null both when no child was made and when it is of another class.
    auto* frame = dynamic_cast<CSpreadFrame*>(
        g_mainFrame->CreateNewChild(&CSpreadFrame::classCSpreadFrame, kFrameResource));
    if (frame == nullptr) {
        return nullptr;
    }
    frame->SetIcon(kFrameIcon, TRUE);
    frame->SetWindowText(title != nullptr ? title : "");
    frame->SetHelpFile(helpFile, helpTopic);
    return frame;
}
