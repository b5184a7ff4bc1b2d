#include "platform/ui/sizable_property_sheet.h"

#include <QLayout>
#include <QWidget>

#include <string>

#include "platform/ui/string_table.h"
#include "platform/ui/tab_ctrl.h"
#include "window_impl.h"

namespace {

std::string CaptionOf(UINT id) {
    std::string caption;
    AfxLoadString(id, caption);
    return caption;
}

// The window's outer rectangle in the sheet's client coordinates.
RECT RectInSheet(const CWnd& window, const CWnd& sheet) {
    RECT rect{};
    window.GetWindowRect(&rect);
    sheet.ScreenToClient(&rect);
    return rect;
}

}  // namespace

CSizablePropertySheet::CSizablePropertySheet() : CPropertySheet("") {}

CSizablePropertySheet::CSizablePropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CPropertySheet(CaptionOf(captionId).c_str(), parent, selectPage) {}

CSizablePropertySheet::CSizablePropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {}

CSizablePropertySheet::~CSizablePropertySheet() = default;

void CSizablePropertySheet::SetSheetSize(int width, int height) {
    m_width = width;
    m_height = height;
}

BOOL CSizablePropertySheet::OnInitDialog() {
    EnableStackedTabs(FALSE);
    const BOOL result = CPropertySheet::OnInitDialog();
    // The sheet's natural size, its pages' and tabs' laid out, is what the
    // wanted size is taken against.
    if (QWidget* widget = Data().widget.data()) {
        widget->adjustSize();
        if (widget->layout() != nullptr) {
            widget->layout()->activate();
        }
    }
    // The sheet keeps its place; a child's is in its parent's client coordinates.
    RECT outer{};
    GetWindowRect(&outer);
    if (CWnd* parent = GetParent(); parent != nullptr && (GetStyle() & WS_CHILD)) {
        parent->ScreenToClient(&outer);
    }
    const int dx = m_width - (outer.right - outer.left);
    const int dy = m_height - (outer.bottom - outer.top);
    CPropertyPage* page = GetActivePage();
    const RECT natural = page != nullptr && page->m_hWnd != nullptr ? RectInSheet(*page, *this) : RECT{};
    outer.right += dx;
    outer.bottom += dy;
    // The sheet's layout stretches the row of tabs and the page area with it.
    MoveWindow(&outer);
    m_pageRect = RECT{natural.left, natural.top, natural.right + dx, natural.bottom + dy};
    PlaceActivePage();
    return result;
}

BOOL CSizablePropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == TCN_SELCHANGE) {
        PostMessage(kResizePageMessage);
    }
    return CPropertySheet::OnNotify(wParam, lParam, result);
}

LRESULT CSizablePropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kResizePageMessage) {
        return OnResizePage();
    }
    return CPropertySheet::WindowProc(message, wParam, lParam);
}

LRESULT CSizablePropertySheet::OnResizePage() {
    PlaceActivePage();
    return 0;
}

void CSizablePropertySheet::PlaceActivePage() {
    CPropertyPage* page = GetActivePage();
    QWidget* widget = page != nullptr ? page->Data().widget.data() : nullptr;
    QWidget* holder = widget != nullptr ? widget->parentWidget() : nullptr;
    QWidget* sheet = Data().widget.data();
    if (holder == nullptr || sheet == nullptr) {
        return;
    }
    // A page is as large as its table makes it until the sheet sizes it.
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The pages lie in a holder of the sheet's, which places them by its own corner.
    const QPoint corner = holder->mapFrom(sheet, QPoint(m_pageRect.left, m_pageRect.top));
    page->MoveWindow(corner.x(), corner.y(), m_pageRect.right - m_pageRect.left,
                     m_pageRect.bottom - m_pageRect.top);
}
