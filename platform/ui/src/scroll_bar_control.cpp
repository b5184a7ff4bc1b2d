/*
 * Makes a QScrollBar behave like a dialog's scroll bar control, where the user's actions are
 * requests and the dialog decides the position. The bar's signals become WM_HSCROLL or WM_VSCROLL
 * messages to the parent, and the thumb then returns to the position the dialog last set. That
 * position, the range's top and the page live as properties on the widget, shared by the signal
 * handlers and the CScrollBar methods.
 */
#include "scroll_bar_control.h"

#include <algorithm>

#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/ui/ui_defs.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

namespace {

// The position the dialog set, which a request leaves the thumb at; the
// range's top and the page as the dialog gave them (the thumb's highest
// position is the top less the page plus one).
const char* const kDialogScrollPos = "tvScrollPos";
// Kept apart from the bar's own maximum, which SetScrollRange lowers by the page.
const char* const kDialogScrollMax = "tvScrollMax";
const char* const kDialogScrollPage = "tvScrollPage";

QScrollBar* ScrollBarWidgetOf(const CWnd* wnd) {
    return dynamic_cast<QScrollBar*>(wnd->Data().widget.data());
}

int DialogScrollPos(const QScrollBar& bar) {
    return bar.property(kDialogScrollPos).toInt();
}

// The message is sent, not posted, so the dialog may already have set a new position when this
// returns. The position travels in 16 bits; GetScrollInfo with SIF_TRACKPOS gives it in full.
void ReportScrollRequest(QScrollBar& bar, UINT code, int pos) {
    CWnd* wnd = tvui::WndOfWidget(&bar);
    if (wnd == nullptr || wnd->GetParent() == nullptr)
        return;
    const UINT message = bar.orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    wnd->GetParent()->SendMessage(message, MAKELONG(static_cast<WORD>(code), static_cast<WORD>(pos)),
                                  reinterpret_cast<LPARAM>(wnd->m_hWnd));
}

}  // namespace

namespace tvui {

// Returns false, with code untouched, for an action that has no scroll code.
bool ScrollCodeOf(int sliderAction, UINT& code) {
    switch (sliderAction) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; return true;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; return true;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; return true;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; return true;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; return true;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; return true;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; return true;
        default: return false;
    }
}

// The dialog owns the bar as its Qt parent, and the handlers go away with the bar they capture.
QScrollBar* MakeScrollBarControl(QWidget& dialog, bool vertical) {
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, &dialog);
    bar->setRange(0, 100);
    bar->setProperty(kDialogScrollPos, 0);
    bar->setProperty(kDialogScrollMax, 100);
    bar->setProperty(kDialogScrollPage, 0);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, [bar](int action) {
        UINT code = 0;
        if (!ScrollCodeOf(action, code))
            return;
        ReportScrollRequest(*bar, code, bar->sliderPosition());
        // Qt moves the thumb after the action; it goes back to where the
        // dialog put it, which the dialog may have changed just now.
        if (code != SB_THUMBTRACK)
            bar->setSliderPosition(DialogScrollPos(*bar));
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, [bar] {
        ReportScrollRequest(*bar, SB_THUMBPOSITION, bar->sliderPosition());
        ReportScrollRequest(*bar, SB_ENDSCROLL, 0);
        const QSignalBlocker block(bar);
        bar->setValue(DialogScrollPos(*bar));
    });
    return bar;
}

}  // namespace tvui

// Clamps to the positions the thumb can reach and returns the dialog's previous position, not
// where a drag has the thumb.
int CScrollBar::SetScrollPos(int pos, BOOL /*redraw*/) {
    QScrollBar* bar = ScrollBarWidgetOf(this);
    if (bar == nullptr)
        return 0;
    const int previous = DialogScrollPos(*bar);
    const int placed = std::clamp(pos, bar->minimum(), bar->maximum());
    bar->setProperty(kDialogScrollPos, placed);
    // Keeps the bar from signalling a change that the dialog made itself.
    const QSignalBlocker block(bar);
    bar->setValue(placed);
    return previous;
}

int CScrollBar::GetScrollPos() const {
    const QScrollBar* bar = ScrollBarWidgetOf(this);
    return bar != nullptr ? DialogScrollPos(*bar) : 0;
}

// The thumb stops where the last page begins: 0 to 100 with a page of 10 gives a highest position
// of 100 - 9 = 91. A page larger than the range leaves just minPos.
void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
    QScrollBar* bar = ScrollBarWidgetOf(this);
    if (bar == nullptr)
        return;
    const int top = std::max(minPos, maxPos);
    const int page = bar->property(kDialogScrollPage).toInt();
    bar->setProperty(kDialogScrollMax, top);
    {
        const QSignalBlocker block(bar);
        bar->setRange(minPos, std::max(minPos, top - std::max(page - 1, 0)));
        if (page > 0)
            bar->setPageStep(page);
    }
    // Brings the stored position into the new range: 95 becomes 91 in the example above.
    SetScrollPos(DialogScrollPos(*bar), redraw);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    const QScrollBar* bar = ScrollBarWidgetOf(this);
    *minPos = bar != nullptr ? bar->minimum() : 0;
    *maxPos = bar != nullptr ? bar->property(kDialogScrollMax).toInt() : 0;
}

// Parts not named in fMask keep their present values. The page and position are stored first
// because SetScrollRange reads both, and it also clamps the position.
BOOL CScrollBar::SetScrollInfo(SCROLLINFO* info, BOOL redraw) {
    QScrollBar* bar = ScrollBarWidgetOf(this);
    if (bar == nullptr || info == nullptr)
        return FALSE;
    int minPos = bar->minimum();
    int maxPos = bar->property(kDialogScrollMax).toInt();
    if (info->fMask & SIF_PAGE)
        bar->setProperty(kDialogScrollPage, static_cast<int>(info->nPage));
    if (info->fMask & SIF_RANGE) {
        minPos = info->nMin;
        maxPos = info->nMax;
    }
    if (info->fMask & SIF_POS)
        bar->setProperty(kDialogScrollPos, info->nPos);
    SetScrollRange(minPos, maxPos, redraw);
    return TRUE;
}

// The mask argument decides what is filled in and overwrites the one in info. The range's top is
// the one the dialog gave, without the page taken off.
BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const {
    const QScrollBar* bar = ScrollBarWidgetOf(this);
    if (bar == nullptr || info == nullptr)
        return FALSE;
    info->fMask = mask;
    if (mask & SIF_RANGE)
        GetScrollRange(&info->nMin, &info->nMax);
    if (mask & SIF_PAGE)
        info->nPage = static_cast<UINT>(bar->property(kDialogScrollPage).toInt());
    if (mask & SIF_POS)
        info->nPos = DialogScrollPos(*bar);
    // While the thumb is dragged the dialog has not moved it yet.
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = bar->sliderPosition();
    return TRUE;
}
