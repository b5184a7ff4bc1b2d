#pragma once
// CPropertySheet and CPropertyPage: a dialog of pages behind a row of tabs,
// with OK and Cancel. Each page is a dialog built from its own control table
// as a child of the sheet, made the first time it is shown. Leaving a page
// asks its OnKillActive (FALSE keeps it shown), showing one calls its
// OnSetActive; OK first asks the shown page to let go, then calls OnOK of
// every page made. Queued answers drive the sheet as a dialog: "select
// AFX_IDC_TAB_CONTROL Caption" chooses a page, and the other steps name the
// controls of the page shown (then the sheet's own). A sheet may also lie in
// a dialog of its own (Create): it then has no OK or Cancel, and what would
// end it goes to that dialog.

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

inline constexpr int AFX_IDC_TAB_CONTROL = 0x3020;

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

    CPropertySheet* GetParentSheet() const { return m_sheet; }

private:
    friend class CPropertySheet;
    BOOL CreatePage(CPropertySheet* sheet);

    CPropertySheet* m_sheet = nullptr;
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

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnDestroy() override;

protected:
    CWnd* ScriptItem(int id) const override;
    // The text of the page's tab (which "select" scripts name); its caption.
    virtual std::string TabCaption(int index) const;
    // Called each time a page has been shown, however it was chosen.
    virtual void OnPageShown(int index);
    // Hides the tabs and shows navigator, width pixels wide, left of the pages.
    void PlacePagesBeside(CWnd* navigator, int width);

private:
    // Shows the page, making it first; the shown page must have let go.
    void Show(int index);

    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    bool m_child = false;
    UINT m_selectPage;
};
