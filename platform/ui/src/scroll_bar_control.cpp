#include "scroll_bar_control.h"

#include <algorithm>

#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/ui/ui_defs.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

namespace {

// The position the dialog set, which a request leaves the thumb at.
const char* const kDialogScrollPos = "tvScrollPos";

QScrollBar* ScrollBarWidgetOf(const CWnd* wnd) {
    return dynamic_cast<QScrollBar*>(wnd->Data().widget.data());
}

int DialogScrollPos(const QScrollBar& bar) {
    return bar.property(kDialogScrollPos).toInt();
}

void ReportScrollRequest(QScrollBar& bar, UINT code, int pos) {
    CWnd* wnd = tvui::WndOfWidget(&bar);
    if (wnd == nullptr || wnd->GetParent() == nullptr)
        return;
    wnd->GetParent()->SendMessage(WM_HSCROLL, MAKELONG(static_cast<WORD>(code), static_cast<WORD>(pos)),
                                  reinterpret_cast<LPARAM>(wnd->m_hWnd));
}

}  // namespace

namespace tvui {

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

QScrollBar* MakeScrollBarControl(QWidget& dialog) {
    auto* bar = new QScrollBar(Qt::Horizontal, &dialog);
    bar->setRange(0, 100);
    bar->setProperty(kDialogScrollPos, 0);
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

int CScrollBar::SetScrollPos(int pos, BOOL /*redraw*/) {
    QScrollBar* bar = ScrollBarWidgetOf(this);
    if (bar == nullptr)
        return 0;
    const int previous = DialogScrollPos(*bar);
    const int placed = std::clamp(pos, bar->minimum(), bar->maximum());
    bar->setProperty(kDialogScrollPos, placed);
    const QSignalBlocker block(bar);
    bar->setValue(placed);
    return previous;
}

int CScrollBar::GetScrollPos() const {
    const QScrollBar* bar = ScrollBarWidgetOf(this);
    return bar != nullptr ? DialogScrollPos(*bar) : 0;
}

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
    QScrollBar* bar = ScrollBarWidgetOf(this);
    if (bar == nullptr)
        return;
    {
        const QSignalBlocker block(bar);
        bar->setRange(minPos, std::max(minPos, maxPos));
    }
    SetScrollPos(DialogScrollPos(*bar), redraw);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    const QScrollBar* bar = ScrollBarWidgetOf(this);
    *minPos = bar != nullptr ? bar->minimum() : 0;
    *maxPos = bar != nullptr ? bar->maximum() : 0;
}
