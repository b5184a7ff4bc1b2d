#include "platform/ui/frame_wnd.h"

#include "frame_private.h"

CFrameWnd::CFrameWnd() : m_docking(std::make_unique<DockData>()) {}

CFrameWnd::~CFrameWnd() = default;

void CFrameWnd::RecalcLayout(BOOL /*notify*/) {}
