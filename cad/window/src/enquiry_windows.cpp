// What ENQUIRE reads of the windows: the titles of the drawing windows in the
// multiple-document frame that holds the engine's window.

#include <string>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/enquiry.h"
#include "cad/window/cad_window.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

// The frame that holds the drawing windows: the parent of the engine's window frame.
CMDIFrameWnd* HoldingFrame(tCadEngine& engine) {
    auto* window = dynamic_cast<CCadWindow*>(cadViewOf(engine));
    CWnd* frame = window != nullptr ? window->GetParentFrame() : nullptr;
    if (frame == nullptr)
        return nullptr;
    if (auto* holder = dynamic_cast<CMDIFrameWnd*>(frame->GetParent()))
        return holder;
    auto* child = dynamic_cast<CMDIChildWnd*>(frame);
    return child != nullptr ? child->GetMDIFrame() : nullptr;
}

bool WindowTitle(tCadEngine& engine, int number, std::string& title) {
    CMDIFrameWnd* holder = HoldingFrame(engine);
    if (holder == nullptr || number < 0)
        return false;
    const std::vector<CMDIChildWnd*> children = holder->MDIGetChildren();
    if (static_cast<std::size_t>(number) >= children.size())
        return false;
    children[static_cast<std::size_t>(number)]->GetWindowText(title);
    return true;
}

bool ActiveWindowTitle(tCadEngine& engine, std::string& title) {
    CMDIFrameWnd* holder = HoldingFrame(engine);
    CMDIChildWnd* active = holder != nullptr ? holder->MDIGetActive() : nullptr;
    if (active == nullptr)
        return false;
    active->GetWindowText(title);
    return true;
}

const bool kRegistered = [] {
    tEnquiryServices& services = cadEnquiryServices();
    services.windowTitle = WindowTitle;
    services.activeWindowTitle = ActiveWindowTitle;
    return true;
}();

}  // namespace
