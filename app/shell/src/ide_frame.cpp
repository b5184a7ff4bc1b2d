#include "shell/ide_frame.h"

#include "shell/main_frame.h"
#include "shell/mode_commands.h"

namespace {
CIDEFrame* gDesignEnvironment = nullptr;
}

const CRuntimeClass CIDEFrame::kRuntimeClass{"CIDEFrame", &CIDEFrame::CreateObject};

CWnd* CIDEFrame::CreateObject() {
    return new CIDEFrame;
}

CIDEFrame::CIDEFrame() {
    gDesignEnvironment = this;
}

CIDEFrame::~CIDEFrame() {
    if (gDesignEnvironment == this)
        gDesignEnvironment = nullptr;
}

CIDEFrame* CIDEFrame::Current() {
    return gDesignEnvironment;
}

void CIDEFrame::OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) {
    CCADFrame::OnMDIActivate(activate, activateWnd, deactivateWnd);
    if (activate && g_mainFrame != nullptr && g_mainFrame->Mode() == kModeOrvanta)
        IdeModeCommand();
}
