// The editor's scales: fit to the window, zoom to a rectangle, the zoom keys
// about the mouse and the vertical exaggeration.

#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "platform/ui/popup_menu.h"
#include "question_dlg.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"
#include "string_ls_text_view.h"

namespace {

constexpr double kTolerance = 1e-12;
// A scale or an exaggeration at or below this is refused: the picture
// would be unbounded.
constexpr double kSmallest = 1e-6;

}  // namespace

void CStringLSFrame::LayoutViews() {
    if (m_graph && m_graph->m_hWnd != nullptr) {
        m_graph->UpdateLayout();
    }
    // The text pane keeps the height it was given with the window; rows
    // added since scroll.
    if (m_text && m_text->m_hWnd != nullptr) {
        m_text->UpdateLayout(m_displayRows);
    }
}

void CStringLSFrame::FitToWindow() {
    if (!m_graph || m_graph->m_hWnd == nullptr) {
        return;
    }
    CRect client;
    m_graph->GetClientRect(&client);
    const int w = client.Width();
    // A graph no wider than its label margin leaves no room (narrower, the
    // scale would come out negative).
    if (w <= 110 || std::fabs(m_exaggeration) <= kTolerance) {
        return;
    }
    m_hScale = m_length / (w - 110);
    m_vScale = m_hScale / m_exaggeration;
    LayoutViews();
    m_graph->ScrollToPosition(CPoint(0, client.Height() / 2));
    m_fitMode = true;
}

void CStringLSFrame::ZoomToRect(const CRect& rect) {
    if (!m_graph || m_graph->m_hWnd == nullptr || rect.Width() == 0 || rect.Height() == 0) {
        return;
    }
    CRect client;
    m_graph->GetClientRect(&client);
    const double rx = static_cast<double>(client.Width()) / rect.Width();
    const double ry = static_cast<double>(client.Height()) / rect.Height();
    const double h = m_hScale / rx;
    const double v = m_vScale / ry;
    if (h <= kSmallest + kTolerance || v <= kSmallest + kTolerance) {
        return;
    }
    // Nor a picture too wide or high for the views' pixel sizes (a long
    // string zoomed far in): it would wrap round and leave nothing to scroll.
    constexpr double kLargestPicture = 2147483647.0 - 1000;
    if (m_length / h + 110 > kLargestPicture || (m_maxElevation - m_minElevation) / v > kLargestPicture) {
        return;
    }
    m_hScale = h;
    m_vScale = v;
    const int x = std::max(static_cast<int>((rect.left - 100) * rx + 100), 0);
    const int y = std::max(static_cast<int>(rect.top * ry), 0);
    LayoutViews();
    m_graph->ScrollToPosition(CPoint(x, y));
    SetPane(0, "");
    m_fitMode = false;
}

void CStringLSFrame::ZoomAboutMouse(double factor) {
    if (!m_graph || m_graph->m_hWnd == nullptr) {
        return;
    }
    CRect client;
    m_graph->GetClientRect(&client);
    POINT mouse{0, 0};
    GetCursorPos(&mouse);
    m_graph->ScreenToClient(&mouse);
    const CPoint scroll = m_graph->GetScrollPosition();
    const int width = static_cast<int>(client.Width() / factor);
    const int height = static_cast<int>(client.Height() / factor);
    const int cx = mouse.x + scroll.x;
    const int cy = mouse.y + scroll.y;
    ZoomToRect(CRect(cx - width / 2, cy - height / 2, cx - width / 2 + width, cy - height / 2 + height));
}

BOOL CStringLSFrame::PreTranslateMessage(MSG* msg) {
    if (msg->message != WM_KEYDOWN) {
        return CFrameWnd::PreTranslateMessage(msg);
    }
    switch (msg->wParam) {
        case VK_RETURN:
            return TRUE;
        case VK_ESCAPE:
            if (m_graph) {
                m_graph->CancelTool();
            }
            SetPrompt("");
            return TRUE;
        case 'M':
            ZoomAboutMouse(2);
            return TRUE;
        case 'D':
            ZoomAboutMouse(0.5);
            return TRUE;
        case 'W':
            ZoomAboutMouse(1);
            return TRUE;
        case 'R':
            FitToWindow();
            return TRUE;
        case 'S':
            Redraw();
            return TRUE;
        default:
            return CFrameWnd::PreTranslateMessage(msg);
    }
}

void CStringLSFrame::ApplyExaggeration() {
    double value = m_exaggeration;
    while (terrainAskQuestion("Vertical Exageration", "Exag. Factor", &value) == 1) {
        if (value > kSmallest) {
            m_exaggeration = value;
            m_vScale = m_hScale / m_exaggeration;
            Redraw();
            return;
        }
        ErrorMessage("The exaggeration must be greater than 0.000001", m_hWnd);
        value = m_exaggeration;
    }
}
