/*
 * Lets a property sheet be resized, with its pages and their controls following. The sheet opens
 * at the size its first page asks for, which also becomes its smallest size; after that the shown
 * page fills the page area. Size changes go through FitActivePage, which places the page and sends
 * it WM_SIZE, and a CResizablePage answers by moving its anchored controls. Anchors are measured
 * against the page's size at the moment they are added.
 */
#include "platform/ui/resizable_sheet.h"

#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "sheet_rows.h"
#include "window_impl.h"

namespace {

// A page made from a placed table has that table's fixed size; a page of a
// resizable sheet takes whatever the sheet gives it.
void LetPageBeSized(CPropertyPage& page) {
    if (QWidget* widget = page.Data().widget.data()) {
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// Moves one edge by its share of the page's growth: an edge at 40 with 50 percent, on a page grown
// from 200 to 300, goes to 90. At 0 percent it stays put.
int Along(int from, int percent, int size, int sizeWas) {
    return from + static_cast<int>(std::lround(percent * (size - sizeWas) / 100.0));
}

}  // namespace

CResizablePage::CResizablePage(const DlgTemplate& pageTemplate) : CPropertyPage(pageTemplate) {}

// Records where the control is now, in the page's client coordinates, together with the page's
// size. A known id has its anchor replaced, so a control is not moved twice; an id without a
// control is ignored.
void CResizablePage::AddAnchor(int id, AnchorPoint topLeft, AnchorPoint bottomRight) {
    CWnd* control = GetDlgItem(id);
    if (control == nullptr) {
        return;
    }
    RECT from{};
    control->GetWindowRect(&from);
    ScreenToClient(&from);
    RECT page{};
    GetClientRect(&page);
    const Anchor anchor{id, topLeft, bottomRight, from, SIZE{page.right, page.bottom}};
    for (Anchor& known : m_anchors) {
        if (known.id == id) {
            known = anchor;
            return;
        }
    }
    m_anchors.push_back(anchor);
}

// Works from the recorded rectangles, not the current ones, so rounding does not add up over many
// sizes and the recorded page size brings back the recorded layout.
void CResizablePage::OnSize(UINT type, int cx, int cy) {
    CPropertyPage::OnSize(type, cx, cy);
    for (const Anchor& a : m_anchors) {
        CWnd* control = GetDlgItem(a.id);
        if (control == nullptr) {
            continue;
        }
        const int left = Along(a.from.left, a.topLeft.x, cx, a.pageWas.cx);
        const int top = Along(a.from.top, a.topLeft.y, cy, a.pageWas.cy);
        const int right = Along(a.from.right, a.bottomRight.x, cx, a.pageWas.cx);
        const int bottom = Along(a.from.bottom, a.bottomRight.y, cy, a.pageWas.cy);
        // On a small page the right edge can pass the left one; the width then stops at zero.
        control->MoveWindow(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
    }
}

CResizableSheet::CResizableSheet(const char* caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {
    // A row of tabs that scrolls lets the sheet be narrower than its tabs.
    EnableStackedTabs(FALSE);
}

BOOL CResizableSheet::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    QWidget* widget = Data().widget.data();
    // The sheet opens at the size its first page's table gives it; only then
    // may the page be sized freely.
    if (widget->layout() != nullptr) {
        widget->layout()->activate();
    }
    widget->adjustSize();
    const QSize opening = widget->size();
    // Until this is set, OnPageShown leaves a page's fixed size alone, so that adjustSize above
    // can measure it.
    m_opened = true;
    if (CPropertyPage* page = GetActivePage()) {
        LetPageBeSized(*page);
    }
    widget->resize(opening);
    m_minTrack = SIZE{opening.width(), opening.height()};
    FitActivePage();
    return result;
}

void CResizableSheet::OnPageShown(int index) {
    CPropertySheet::OnPageShown(index);
    if (m_opened) {
        LetPageBeSized(*GetPage(index));
        FitActivePage();
    }
}

void CResizableSheet::OnSize(UINT type, int cx, int cy) {
    CPropertySheet::OnSize(type, cx, cy);
    FitActivePage();
}

void CResizableSheet::FitActivePage() {
    CPropertyPage* page = GetActivePage();
    QWidget* sheet = Data().widget.data();
    QWidget* widget = page != nullptr ? page->Data().widget.data() : nullptr;
    QWidget* area = widget != nullptr ? widget->parentWidget() : nullptr;
    if (area == nullptr || sheet == nullptr) {
        return;
    }
    // A hidden sheet's layout places the page area but not yet the page in it.
    if (sheet->layout() != nullptr) {
        sheet->layout()->activate();
    }
    const QRect inside = area->contentsRect();
    page->MoveWindow(inside.x(), inside.y(), inside.width(), inside.height());
    // Sent even when the rectangle has not changed, so the page lays out its controls at each
    // call.
    page->SendMessage(WM_SIZE, SIZE_RESTORED,
                      MAKELPARAM(static_cast<WORD>(inside.width()), static_cast<WORD>(inside.height())));
}

// m_minTrack is a client size while ptMinTrackSize covers the whole window, so the frame is added:
// a client width of 400 in a window 16 wider gives 416.
void CResizableSheet::OnGetMinMaxInfo(MINMAXINFO* info) {
    CPropertySheet::OnGetMinMaxInfo(info);
    RECT outer{}, inner{};
    GetWindowRect(&outer);
    GetClientRect(&inner);
    const int frameX = (outer.right - outer.left) - (inner.right - inner.left);
    const int frameY = (outer.bottom - outer.top) - (inner.bottom - inner.top);
    info->ptMinTrackSize.x = m_minTrack.cx + frameX;
    info->ptMinTrackSize.y = m_minTrack.cy + frameY;
}

// Width the row holding the OK button needs: three buttons hinting 80 each, spacing 6 and outer
// margins of 9 make 240 + 12 + 18 = 270. Without that button or row it is 0.
int CResizableSheet::GetMinButtonsWidth() const {
    QWidget* sheet = Data().widget.data();
    CWnd* ok = GetDlgItem(IDOK);
    if (sheet == nullptr || ok == nullptr) {
        return 0;
    }
    QLayout* outer = sheet->layout();
    QLayout* row = tvui::LayoutHolding(outer, ok->Data().widget.data());
    if (row == nullptr) {
        return 0;
    }
    int width = 0;
    int shown = 0;
    for (int i = 0; i < row->count(); ++i) {
        QWidget* button = row->itemAt(i)->widget();
        // isHidden is false for a button whose sheet is merely not shown yet, so such a button
        // still counts.
        if (button != nullptr && !button->isHidden()) {
            width += button->sizeHint().width();
            ++shown;
        }
    }
    const QMargins outerMargins = outer->contentsMargins();
    const QMargins rowMargins = row->contentsMargins();
    return width + std::max(shown - 1, 0) * std::max(row->spacing(), 0) + outerMargins.left() +
           outerMargins.right() + rowMargins.left() + rowMargins.right();
}
