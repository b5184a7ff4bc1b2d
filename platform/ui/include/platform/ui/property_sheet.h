#pragma once
// CPropertySheet and CPropertyPage: a dialog of pages behind a row of tabs,
// with OK and Cancel. Each page is a dialog built from its own control table
// as a child of the sheet, made the first time it is shown. Leaving a page
// asks its OnKillActive (FALSE keeps it shown), showing one calls its
// OnSetActive; OK first asks the shown page to let go, then calls OnOK of
// every page made. A sheet given an Apply button (EnableApplyButton) applies
// instead: OK and Apply both call OnApply of every page made (a page that
// refuses keeps the sheet open), OK then ends the sheet; the page can ask
// which of the two it was (LastApplyForm). Queued answers drive the sheet as a dialog: "select
// AFX_IDC_TAB_CONTROL Caption" chooses a page, and the other steps name the
// controls of the page shown (then the sheet's own). A sheet may also lie in
// a dialog of its own (Create): it then has no OK or Cancel, and what would
// end it goes to that dialog. In wizard mode (SetWizardMode before DoModal)
// the tabs and OK give way to Back, Next and Finish, which the shown page
// enables (SetWizardButtons); Finish ends the sheet with ID_WIZFINISH. A
// wizard in a dialog of its own keeps Back, Next, Finish and Cancel: each
// goes to the shown page, which tells the dialog what to do (Cancel to its
// OnCancel); a Finish the page accepts reaches the dialog as OK.

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

inline constexpr int AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr int ID_WIZBACK = 12323, ID_WIZNEXT = 12324, ID_WIZFINISH = 12325;
inline constexpr DWORD PSWIZB_BACK = 1, PSWIZB_NEXT = 2, PSWIZB_FINISH = 4;
inline constexpr int ID_APPLY_NOW = 0x3021;

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(const DlgTemplate& pageTemplate);

    // Filled from the page's values when shown; TRUE.
    virtual BOOL OnSetActive();
    // Values back from the controls when left; FALSE keeps the page shown.
    virtual BOOL OnKillActive();
    // The sheet ends with OK or Cancel; pages do not end it themselves.
    void OnOK() override;
    void OnCancel() override;
    // Wizard buttons: 0 moves to the page before or after, -1 stays.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // TRUE lets Finish end the wizard.
    virtual BOOL OnWizardFinish();
    // A sheet with an Apply button: the page's values take effect; FALSE
    // keeps the sheet open. By default the page's OnOK.
    virtual BOOL OnApply();
    // Enables the sheet's Apply button while any page is modified.
    void SetModified(BOOL changed = TRUE);
    bool IsModified() const { return m_modified; }

    // How the page's last OnApply was reached.
    enum class ApplyForm { None, OK, Apply };
    ApplyForm LastApplyForm() const { return m_applyForm; }

    CPropertySheet* GetParentSheet() const { return m_sheet; }

private:
    friend class CPropertySheet;
    BOOL CreatePage(CPropertySheet* sheet);

    CPropertySheet* m_sheet = nullptr;
    bool m_modified = false;
    ApplyForm m_applyForm = ApplyForm::None;
};

namespace tvui {
// A sheet's own control table (tabs, OK, Cancel), made before the dialog
// that refers to it.
struct SheetTable {
    explicit SheetTable(const char* caption);
    std::string caption;
    DlgTemplate table;
};
}  // namespace tvui

class CPropertySheet : private tvui::SheetTable, public CDialog {
public:
    // selectPage: the index of the page shown first.
    explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    // Pages are the caller's; add them before DoModal, in tab order.
    void AddPage(CPropertyPage* page);
    using CDialog::Create;
    // Builds the sheet as a child window of parent at parent's top-left corner,
    // sized to its pages, and shows its first page; WS_VISIBLE in style shows it.
    BOOL Create(CWnd* parent, DWORD style, DWORD exStyle = 0);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    // Leaves the shown page (which may refuse) and shows the page at index.
    BOOL SetActivePage(int index);
    void SetWizardMode() { m_wizard = true; }
    // Before the sheet is made. Tabs that do not stack keep their whole texts
    // in one row that scrolls; stacked tabs (the default) take the row as the
    // style lays it out, as the layer has no rows of tabs above each other.
    void EnableStackedTabs(BOOL stacked) { m_stackedTabs = stacked != FALSE; }
    bool IsWizard() const { return m_wizard; }
    // PSWIZB_BACK enables Back; PSWIZB_FINISH shows Finish in place of Next.
    void SetWizardButtons(DWORD flags);
    // Before the sheet is made: an Apply button (ID_APPLY_NOW) right of
    // Cancel, enabled while a page is modified.
    void EnableApplyButton();
    bool HasApplyButton() const { return m_applyButton; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnDestroy() override;

protected:
    CWnd* ScriptItem(int id) const override;
    // The text of the page's tab (which "select" scripts name); its caption.
    virtual std::string TabCaption(int index) const;
    // Called each time a page has been shown, however it was chosen.
    virtual void OnPageShown(int index);
    // Hides the tabs and shows navigator, width pixels wide, 4 pixels from the
    // top and left and 6 left of the pages; separator (a line 2 pixels high,
    // 4 from either side) lies 6 pixels below them, the buttons 12 below.
    void PlacePagesBeside(CWnd* navigator, int width, CWnd* separator);

private:
    friend class CPropertyPage;  // its SetModified updates Apply
    // Shows the page, making it first; the shown page must have let go.
    void Show(int index);
    // A sheet in a dialog of its own: the button id clicked on that dialog.
    void EndParent(int id);
    // OnApply of every page made, each told the form; false when one refused
    // (it is then shown).
    bool ApplyPages(CPropertyPage::ApplyForm form);
    void EnableApplyForModified();

    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    bool m_child = false;
    bool m_wizard = false;
    bool m_stackedTabs = true;
    bool m_applyButton = false;
    UINT m_selectPage;
};
