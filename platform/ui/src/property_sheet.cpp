/*
 * Runs a set of dialog pages as a tabbed sheet or a wizard, either as a dialog of its own or as a
 * child of another. The button table is built first, OnInitDialog then adapts the buttons to the
 * mode and puts in a page stack, and Show creates a page's window the first time the page is
 * wanted. Tabs and wizard buttons change pages through SetActivePage, where the page being left
 * may refuse. OK, Apply and Cancel reach only pages whose window exists, and a child sheet passes
 * its ending on to the parent dialog.
 */
#include "platform/ui/property_sheet.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <span>

#include "platform/ui/tab_ctrl.h"
#include "sheet_rows.h"
#include "window_impl.h"

namespace {

// Searching direct children only keeps a stacked widget inside a page from being taken for the
// sheet's. The stack stays a direct child when PlacePagesBeside moves it to a row, since a layout
// is never a widget's parent.
QStackedWidget* PageStackOf(const CWnd& sheet) {
    QWidget* widget = sheet.Data().widget.data();
    return widget != nullptr ? widget->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)
                             : nullptr;
}

}  // namespace

// Searches depth first for the layout that holds the widget itself, not one further out. An item
// that is no layout gives null here, which ends that branch.
QLayout* tvui::LayoutHolding(QLayout* layout, QWidget* widget) {
    if (layout == nullptr || layout->indexOf(widget) >= 0) {
        return layout;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* found = LayoutHolding(layout->itemAt(i)->layout(), widget)) {
            return found;
        }
    }
    return nullptr;
}

CPropertyPage::CPropertyPage(const DlgTemplate& pageTemplate) : CDialog(pageTemplate) {}

BOOL CPropertyPage::OnSetActive() {
    return TRUE;
}
// FALSE keeps this page shown and stops the page change, OK or Apply that asked.
BOOL CPropertyPage::OnKillActive() {
    return TRUE;
}
// Both are empty, so a page that does not override them does nothing on OK or Cancel; ending the
// dialog is left to the sheet.
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
// 0 lets the sheet go to the neighbouring page; any other value stays on this one. OnWizardNext
// answers the same way.
LRESULT CPropertyPage::OnWizardBack() {
    return 0;
}
LRESULT CPropertyPage::OnWizardNext() {
    return 0;
}
BOOL CPropertyPage::OnWizardFinish() {
    return TRUE;
}
// A page that saves in OnOK therefore needs no OnApply of its own. FALSE from an override stops
// the round over the pages and keeps the sheet open.
BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::SetModified(BOOL changed) {
    m_modified = changed != FALSE;
    if (m_sheet != nullptr) {
        m_sheet->EnableApplyForModified();
    }
}

BOOL CPropertyPage::CreatePage(CPropertySheet* sheet) {
    // Set before the window is made, so that SetModified can reach the sheet while the page
    // initialises.
    m_sheet = sheet;
    return CreateAsChild(sheet);
}

tvui::SheetTable::SheetTable(const char* caption_) : caption(caption_ != nullptr ? caption_ : "") {
    table.id = 0;
    table.controls = {
        {AFX_IDC_TAB_CONTROL, DlgKind::TabControl},
        // The row takes each push button in front of the ones before it.
        {ID_WIZFINISH, DlgKind::PushButton, "Finish"},
        {ID_WIZNEXT, DlgKind::PushButton, "&Next >"},
        {ID_WIZBACK, DlgKind::PushButton, "< &Back"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    };
    // Points into the caption member, which must live unchanged as long as the table is in use.
    table.caption = caption.c_str();
}

// The table base has to be complete before CDialog, which is handed the table.
CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : tvui::SheetTable(caption), CDialog(table, parent), m_selectPage(selectPage) {}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::EnableApplyButton() {
    // The button comes from the table when the window is made, so it can be added only before
    // that, and only once. It starts disabled until a page reports a change.
    if (m_applyButton || m_hWnd != nullptr) {
        return;
    }
    m_applyButton = true;
    table.controls.push_back({ID_APPLY_NOW, DlgKind::PushButton, "&Apply", nullptr, 0, 0, 0, 0, WS_DISABLED});
}

// The sheet keeps the pointer and does not delete the page, so the page must outlive its use here.
// Tabs are inserted in OnInitDialog, so pages are added before the window is created.
void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
}

// Any index out of range gives null, which also makes GetActivePage null while m_active is -1.
CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_active);
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD /*exStyle*/) {
    // OnInitDialog reads this to hide OK and Cancel, so it is set before creation and taken back
    // on failure.
    m_child = true;
    if (!CreateAsChild(parent)) {
        m_child = false;
        return FALSE;
    }
    QWidget* widget = Data().widget.data();
    // A sheet its initialisation gave a size of its own keeps it.
    if (!widget->testAttribute(Qt::WA_Resized)) {
        widget->adjustSize();
    }
    if (style & WS_VISIBLE) {
        widget->show();
    }
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog() {
    auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL));
    for (int i = 0; i < GetPageCount(); ++i) {
        tabs->InsertItem(i, TabCaption(i).c_str());
    }
    // A wizard walks its pages with Back, Next and Finish; a sheet has tabs and OK.
    const int wizardOnly[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH};
    const int sheetOnly[] = {AFX_IDC_TAB_CONTROL, IDOK};
    // Cancel is in neither list: it stays in both modes, unless the sheet is a child with tabs.
    for (int id : m_wizard ? std::span<const int>(sheetOnly) : std::span<const int>(wizardOnly)) {
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    if (m_child && !m_wizard) {
        // What would end the sheet is the dialog's it lies in.
        for (int id : {IDOK, IDCANCEL}) {
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        }
    }
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) {
        // The row puts push buttons before OK; Apply belongs after Cancel.
        QWidget* button = apply->Data().widget.data();
        if (QLayout* row = tvui::LayoutHolding(Data().widget.data()->layout(), button)) {
            row->removeWidget(button);
            row->addWidget(button);
        }
        if (m_wizard) {
            apply->ShowWindow(SW_HIDE);
        }
    }
    if (!m_stackedTabs) {
        if (auto* bar = qobject_cast<QTabBar*>(tabs->Data().widget.data())) {
            bar->setUsesScrollButtons(true);
            bar->setElideMode(Qt::ElideNone);
        }
    }
    // The pages lie under the tabs, above the buttons.
    QWidget* widget = Data().widget.data();
    auto* stack = new QStackedWidget(widget);
    if (auto* layout = qobject_cast<QVBoxLayout*>(widget->layout())) {
        // The stretch of 1 gives the pages the spare height.
        layout->insertWidget(1, stack, 1);
    }
    m_active = -1;
    // A start page out of range falls back to the first.
    Show(GetPage(static_cast<int>(m_selectPage)) != nullptr ? static_cast<int>(m_selectPage) : 0);
    return TRUE;
}

// Does not ask the page being left; SetActivePage does that first. If the new page cannot be
// created, the old one stays shown and m_active is unchanged.
void CPropertySheet::Show(int index) {
    CPropertyPage* page = GetPage(index);
    QStackedWidget* stack = PageStackOf(*this);
    if (page == nullptr || stack == nullptr) {
        return;
    }
    if (page->m_hWnd == nullptr && !page->CreatePage(this)) {
        return;
    }
    stack->addWidget(page->Data().widget.data());
    stack->setCurrentWidget(page->Data().widget.data());
    // Set before the tab and the page hear of the change, so that GetActivePage already gives the
    // new page in their handlers.
    m_active = index;
    static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL))->SetCurSel(index);
    page->OnSetActive();
    OnPageShown(index);
}

// The index is not checked; it must lie within the pages added.
std::string CPropertySheet::TabCaption(int index) const {
    const char* caption = m_pages[static_cast<std::size_t>(index)]->GetTemplate().caption;
    return caption != nullptr ? caption : "";
}

void CPropertySheet::OnPageShown(int /*index*/) {}

// Needs the stack OnInitDialog makes, and does nothing without it or a navigator. The stack moves
// into a row beside the navigator, and the row takes its old place.
void CPropertySheet::PlacePagesBeside(CWnd* navigator, int width, CWnd* separator) {
    QStackedWidget* stack = PageStackOf(*this);
    auto* layout = qobject_cast<QVBoxLayout*>(Data().widget.data()->layout());
    QWidget* side = navigator != nullptr ? navigator->Data().widget.data() : nullptr;
    QWidget* line = separator != nullptr ? separator->Data().widget.data() : nullptr;
    if (stack == nullptr || layout == nullptr || side == nullptr) {
        return;
    }
    if (CWnd* tabs = GetDlgItem(AFX_IDC_TAB_CONTROL)) {
        tabs->ShowWindow(SW_HIDE);
    }
    constexpr int kMargin = 4, kPageGap = 6, kLineGap = 6, kLineHeight = 2, kButtonGap = 12;
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(kMargin, kMargin, kMargin, margins.bottom());
    // With no spacing of its own, the layout leaves just the gaps inserted below: 6 + 2 + 4 = 12
    // above the buttons with a line, and 12 without.
    layout->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(kPageGap);
    int at = layout->indexOf(stack);
    layout->removeWidget(stack);
    side->setFixedWidth(width);
    row->addWidget(side);
    row->addWidget(stack, 1);
    layout->insertLayout(at++, row, 1);
    if (line != nullptr) {
        layout->insertSpacing(at++, kLineGap);
        line->setFixedHeight(kLineHeight);
        layout->insertWidget(at++, line);
        layout->insertSpacing(at++, kButtonGap - kLineGap - kLineHeight);
        line->show();
    } else {
        layout->insertSpacing(at++, kButtonGap);
    }
    side->show();
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (GetPage(index) == nullptr) {
        return FALSE;
    }
    if (index != m_active) {
        // The page already shown is not asked to let go of itself; choosing it again simply
        // succeeds.
        if (CPropertyPage* shown = GetActivePage(); shown != nullptr && !shown->OnKillActive()) {
            return FALSE;
        }
        Show(index);
    }
    return TRUE;
}

void CPropertySheet::SetWizardButtons(DWORD flags) {
    CWnd* back = GetDlgItem(ID_WIZBACK);
    CWnd* next = GetDlgItem(ID_WIZNEXT);
    CWnd* finish = GetDlgItem(ID_WIZFINISH);
    if (!m_wizard || back == nullptr || next == nullptr || finish == nullptr) {
        return;
    }
    back->EnableWindow((flags & PSWIZB_BACK) != 0 ? TRUE : FALSE);
    const bool last = (flags & PSWIZB_FINISH) != 0;
    // Next and Finish take turns: PSWIZB_BACK with PSWIZB_FINISH enables Back, hides Next and
    // shows Finish enabled.
    next->ShowWindow(last ? SW_HIDE : SW_SHOW);
    next->EnableWindow((flags & PSWIZB_NEXT) != 0 ? TRUE : FALSE);
    finish->ShowWindow(last ? SW_SHOW : SW_HIDE);
    finish->EnableWindow(last ? TRUE : FALSE);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    CPropertyPage* shown = GetActivePage();
    if (id == ID_APPLY_NOW && HIWORD(wParam) == BN_CLICKED && m_applyButton) {
        // The shown page must let go before any page applies. The change marks are cleared only
        // when every created page accepted, so after a refusal Apply stays as it was.
        if ((shown == nullptr || shown->OnKillActive()) && ApplyPages(CPropertyPage::ApplyForm::Apply)) {
            for (CPropertyPage* page : m_pages) {
                page->m_modified = false;
            }
            EnableApplyForModified();
        }
        return TRUE;
    }
    if (!m_wizard || HIWORD(wParam) != BN_CLICKED || shown == nullptr ||
        (id != ID_WIZBACK && id != ID_WIZNEXT && id != ID_WIZFINISH)) {
        return CDialog::OnCommand(wParam, lParam);
    }
    if (id == ID_WIZFINISH) {
        if (shown->OnWizardFinish()) {
            if (m_child) {
                // A child sheet has no dialog of its own to end, so the parent gets a click on OK
                // instead.
                EndParent(IDOK);
            } else {
                EndDialog(ID_WIZFINISH);
            }
        }
        return TRUE;
    }
    const bool back = id == ID_WIZBACK;
    if ((back ? shown->OnWizardBack() : shown->OnWizardNext()) == 0) {
        // Back on page 0 asks for -1, which SetActivePage turns down, so the page stays; Next on
        // the last page does the same.
        SetActivePage(m_active + (back ? -1 : 1));
    }
    return TRUE;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == AFX_IDC_TAB_CONTROL && header->code == TCN_SELCHANGE) {
        auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL));
        // The tab control has moved its selection by now, so its current tab is the page wanted,
        // while m_active is still the page shown.
        if (!SetActivePage(tabs->GetCurSel())) {
            tabs->SetCurSel(m_active);  // the shown page would not let go
        }
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CPropertySheet::EndParent(int id) {
    if (CWnd* parent = GetParent()) {
        // Sent, not posted: the parent has handled it by the time this returns.
        parent->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
    }
}

void CPropertySheet::OnOK() {
    if (m_child) {
        // The dialog the sheet lies in decides.
        EndParent(IDOK);
        return;
    }
    if (CPropertyPage* shown = GetActivePage(); shown != nullptr && !shown->OnKillActive()) {
        return;
    }
    if (m_applyButton) {
        if (!ApplyPages(CPropertyPage::ApplyForm::OK)) {
            return;
        }
    } else {
        for (CPropertyPage* page : m_pages) {
            // A page never shown has no window and nothing the user could have changed, so it is
            // passed over.
            if (page->m_hWnd != nullptr) {
                page->OnOK();
            }
        }
    }
    EndDialog(IDOK);
}

// Stops at the first page that refuses and tries to bring it up. Pages before it have already
// applied: with pages 0 and 2 created and 2 refusing, 0 has applied and 1 was skipped.
bool CPropertySheet::ApplyPages(CPropertyPage::ApplyForm form) {
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[static_cast<std::size_t>(i)];
        if (page->m_hWnd == nullptr) {
            continue;
        }
        // Set before the call, so that OnApply can tell OK from Apply.
        page->m_applyForm = form;
        if (!page->OnApply()) {
            SetActivePage(i);
            return false;
        }
    }
    return true;
}

void CPropertySheet::EnableApplyForModified() {
    CWnd* apply = GetDlgItem(ID_APPLY_NOW);
    if (apply == nullptr) {
        return;
    }
    // One changed page is enough to enable Apply.
    bool modified = false;
    for (const CPropertyPage* page : m_pages) {
        modified = modified || page->m_modified;
    }
    apply->EnableWindow(modified ? TRUE : FALSE);
}

void CPropertySheet::OnCancel() {
    if (m_child && m_wizard) {
        // The pages of a wizard in a dialog tell the dialog what to do.
        if (CPropertyPage* shown = GetActivePage()) {
            shown->OnCancel();
        }
        return;
    }
    if (m_child) {
        EndParent(IDCANCEL);
        return;
    }
    // Cancel asks no page for leave: each created page is told, then the dialog ends.
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd != nullptr) {
            page->OnCancel();
        }
    }
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnDestroy() {
    for (CPropertyPage* page : m_pages) {
        // The pages' windows go before the sheet's own teardown in the base class. With m_active
        // at -1, GetActivePage then gives null.
        page->DestroyWindow();
    }
    m_active = -1;
    CDialog::OnDestroy();
}

// An item of the shown page wins over one of the sheet with the same id; items on other pages are
// not found.
CWnd* CPropertySheet::ScriptItem(int id) const {
    if (CPropertyPage* shown = GetActivePage(); shown != nullptr && shown->m_hWnd != nullptr) {
        if (CWnd* item = shown->GetDlgItem(id)) {
            return item;
        }
    }
    return GetDlgItem(id);
}
