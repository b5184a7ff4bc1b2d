/*
 * Puts a tab control's calls onto a Qt tab bar and turns the bar's events back into messages to
 * the parent. The calls find the bar through the window's widget and have to cope with there being
 * none. A new current tab travels from currentChanged to a TCN_SELCHANGE notice, and calls that
 * must stay silent block that signal. Owner-drawn tabs get their frames from the style and their
 * insides through WM_DRAWITEM. Bar and style settle the padding together, so that a slightly too
 * long row fits without scrolling.
 */
#include "platform/ui/tab_ctrl.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>
#include <algorithm>
#include <cstring>

#include "gdi_private.h"
#include "platform/ui/controls.h"
#include "tab_bar.h"
#include "window_impl.h"

namespace {

void TellSelectionChanged(QTabBar* bar) {
    CWnd* wnd = tvui::WndOfWidget(bar);
    if (wnd == nullptr || wnd->m_hWnd == nullptr) {
        return;
    }
    // The header lives on the stack, so a handler must not keep the pointer after the call.
    NMHDR header{wnd->m_hWnd, static_cast<UINT_PTR>(wnd->GetDlgCtrlID()), TCN_SELCHANGE};
    tvui::NotifyParent(*wnd, WM_NOTIFY, static_cast<WPARAM>(wnd->GetDlgCtrlID()),
                       reinterpret_cast<LPARAM>(&header));
}

class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    // The padding beside each caption: the style's, less where a row that
    // would otherwise scroll fits with less, but never below an average
    // character of the font, so a caption is never squeezed against its frame.
    int Padding(int styled) const {
        const bool across = shape() == RoundedNorth || shape() == RoundedSouth;
        // Measuring makes Qt ask the style for the padding, which leads back here. While
        // m_measuring is set the styled value is returned, which stops the recursion and gives the
        // widths before narrowing. An empty bar has to leave here too, because the count is a
        // divisor below.
        if (m_measuring || count() == 0 || !usesScrollButtons() || !across)
            return styled;
        m_measuring = true;
        int natural = 0;
        for (int i = 0; i < count(); ++i)
            natural += QTabBar::tabSizeHint(i).width();
        m_measuring = false;
        if (natural <= width())
            return styled;
        // What the tabs need without padding. Five tabs 400 wide in all, with a styled padding of
        // 24, have 400 - 120 = 280 fixed, so in a bar of 350 each gets 70 / 5 = 14. In a bar of
        // 300 it would be 4; with an average character of 7 that is too little, so the styled 24
        // stays and the row scrolls. The division rounds down, which keeps the row within the bar.
        const int fixed = natural - count() * styled;
        const int padding = (width() - fixed) / count();
        return padding >= fontMetrics().averageCharWidth() ? padding : styled;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        auto* tabs = dynamic_cast<CTabCtrl*>(tvui::WndOfWidget(this));
        if (tabs == nullptr || tabs->m_hWnd == nullptr || !(tabs->GetStyle() & TCS_OWNERDRAWFIXED)) {
            QTabBar::paintEvent(event);
            return;
        }
        // The control draws the tabs' frames; what is inside them is the owner's.
        QImage surface(size(), QImage::Format_RGB32);
        surface.fill(QtColorOf(GetSysColor(COLOR_BTNFACE)));
        {
            // An image takes one painter at a time, so this one ends with its block, before the
            // owner's drawing reaches the surface.
            QPainter painter(&surface);
            for (int i = 0; i < count(); ++i) {
                QStyleOptionTab option;
                initStyleOption(&option, i);
                option.text.clear();
                option.icon = QIcon();
                style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
            }
        }
        for (int i = 0; i < count(); ++i) {
            CDC dc;
            tvgdi::AttachSurface(dc, &surface, nullptr);
            // Two pixels on each side are left to the frame. QRect's right and bottom are the last
            // pixels inside, RECT's lie one past them: a tab 60 wide at 0 gives 2 to 57 here and 2
            // to 58 in rcItem.
            const QRect inside = tabRect(i).adjusted(2, 2, -2, -2);
            DRAWITEMSTRUCT item;
            item.CtlType = ODT_TAB;
            item.CtlID = static_cast<UINT>(tabs->GetDlgCtrlID());
            item.itemID = static_cast<UINT>(i);
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = i == currentIndex() ? ODS_SELECTED : 0;
            item.hwndItem = tabs->m_hWnd;
            item.hDC = dc.GetSafeHdc();
            item.rcItem = RECT{inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1};
            tvui::NotifyParent(*tabs, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        }
        QPainter(this).drawImage(0, 0, surface);
    }

private:
    // Mutable because the style reaches Padding through a const bar.
    mutable bool m_measuring = false;
};

// The tab bars' style: the application's, with the padding of tabs that a
// bar narrows to fit its row (above).
class TabPadding : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int styled = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_TabBarTabHSpace)
            if (const auto* bar = dynamic_cast<const TabBar*>(widget))
                return bar->Padding(styled);
        return styled;
    }
};

// A widget doesn't own the style set on it, so the bars share one that belongs to the application
// object. The QPointer turns null when that object deletes the style, and the next call then makes
// another.
QStyle* TabStyle() {
    static QPointer<QStyle> style;
    if (style == nullptr) {
        // Without a style of that name the proxy takes the desktop's, which the application's is.
        style = new TabPadding(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

// Null when the window has no widget or one that is not a tab bar, which is why callers check it.
QTabBar* BarOf(const CWnd* wnd) {
    return qobject_cast<QTabBar*>(wnd->Data().widget.data());
}

}  // namespace

namespace tvui {

QWidget* MakeTabBar(const DlgControl& control, QWidget& parent) {
    auto* bar = new TabBar(&parent);
    if (QStyle* style = TabStyle())
        bar->setStyle(style);
    bar->setShape((control.style & TCS_BOTTOM) ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    bar->setDrawBase(false);
    // Program changes block the signal, so only the user's choice is told.
    QObject::connect(bar, &QTabBar::currentChanged, [bar] { TellSelectionChanged(bar); });
    return bar;
}

}  // namespace tvui

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::TabControl, nullptr, style, rect, parent, id);
}

int CTabCtrl::InsertItem(int item, LPCSTR text, int image) {
    QTabBar* bar = BarOf(this);
    if (bar == nullptr) {
        return -1;
    }
    // The first tab put into an empty bar becomes current, and without the block the parent would
    // hear of it as a user's choice.
    const QSignalBlocker block(bar);
    // Qt appends the tab when item is out of range, so the image is stored at the index returned,
    // not at item.
    const int at = bar->insertTab(item, QString::fromUtf8(text != nullptr ? text : ""));
    bar->setTabData(at, image);
    return at;
}

BOOL CTabCtrl::GetItem(int item, TCITEM* tabItem) const {
    QTabBar* bar = BarOf(this);
    if (bar == nullptr || tabItem == nullptr || item < 0 || item >= bar->count()) {
        return FALSE;
    }
    // cchTextMax includes the terminator: "General" with a cchTextMax of 5 gives "Gene". A buffer
    // without room is skipped, and the call still succeeds.
    if ((tabItem->mask & TCIF_TEXT) && tabItem->pszText != nullptr && tabItem->cchTextMax > 0) {
        const QByteArray text = bar->tabText(item).toUtf8();
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(text.size()),
                                                 static_cast<std::size_t>(tabItem->cchTextMax - 1));
        std::memcpy(tabItem->pszText, text.constData(), count);
        tabItem->pszText[count] = '\0';
    }
    if (tabItem->mask & TCIF_IMAGE) {
        const QVariant image = bar->tabData(item);
        tabItem->iImage = image.isValid() ? image.toInt() : -1;
    }
    return TRUE;
}

int CTabCtrl::GetItemCount() const {
    QTabBar* bar = BarOf(this);
    return bar != nullptr ? bar->count() : 0;
}

BOOL CTabCtrl::GetItemRect(int item, RECT* rect) const {
    QTabBar* bar = BarOf(this);
    if (bar == nullptr || rect == nullptr || item < 0 || item >= bar->count()) {
        return FALSE;
    }
    const QRect r = bar->tabRect(item);
    *rect = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return TRUE;
}

int CTabCtrl::GetCurSel() const {
    QTabBar* bar = BarOf(this);
    return bar != nullptr ? bar->currentIndex() : -1;
}

// Changes the tab without telling the parent, unlike SetCurFocus. A result of -1 means either that
// the call was refused or that no tab was current before.
int CTabCtrl::SetCurSel(int item) {
    QTabBar* bar = BarOf(this);
    if (bar == nullptr || item < 0 || item >= bar->count()) {
        return -1;
    }
    const int previous = bar->currentIndex();
    const QSignalBlocker block(bar);
    bar->setCurrentIndex(item);
    bar->update();
    return previous;
}

// The signal is left unblocked on purpose of the notice; choosing the tab that is already current
// changes nothing and so sends none.
void CTabCtrl::SetCurFocus(int item) {
    QTabBar* bar = BarOf(this);
    if (bar != nullptr && item >= 0 && item < bar->count()) {
        bar->setCurrentIndex(item);  // a change tells the parent
    }
}

// The bar has no focused tab apart from the selected one.
int CTabCtrl::GetCurFocus() const {
    return GetCurSel();
}

BOOL CTabCtrl::DeleteAllItems() {
    QTabBar* bar = BarOf(this);
    if (bar == nullptr) {
        return FALSE;
    }
    // Removing the current tab makes another one current, so without the block the parent would
    // get notices while the bar empties.
    const QSignalBlocker block(bar);
    while (bar->count() > 0) {
        bar->removeTab(0);
    }
    return TRUE;
}

// Keeps the pointer, not a copy, so the list has to live as long as it is set here.
CImageList* CTabCtrl::SetImageList(CImageList* images) {
    CImageList* previous = m_images;
    m_images = images;
    if (QTabBar* bar = BarOf(this)) {
        bar->update();
    }
    return previous;
}

// Draws nothing, so a tab whose WM_DRAWITEM ends here shows just its frame.
void CTabCtrl::DrawItem(DRAWITEMSTRUCT* /*item*/) {}

// A WM_DRAWITEM handed back to the control ends in DrawItem and counts as handled; other messages
// go on to the base class.
BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        if (result != nullptr) {
            *result = TRUE;
        }
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
