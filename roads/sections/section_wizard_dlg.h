#pragma once
// "Section Wizard": the sheet of the process page and the six details pages,
// shown in wizard mode. The pages move the sheet themselves (Next on the
// process page goes to the operation's page, Back always to the process
// page), so the sheet's own page order is never used.

#include <array>
#include <memory>

#include "platform/ui/property_sheet.h"
#include "sections/section_wizard.h"

class CSectionWizardDlg : public CPropertySheet {
public:
    // The pages set in sectionWizardPages() are made and added in page order;
    // startPage is a SectionWizardPage. The sheet is the library's current
    // one while it lives.
    CSectionWizardDlg(const char* caption, CWnd* parent, int startPage);
    ~CSectionWizardDlg() override;

    BOOL OnInitDialog() override;

    // The sheet's index of the page; -1 when it is not there.
    int SheetIndex(int page) const { return page >= 0 && page < kSectionWizardPageCount ? m_index[page] : -1; }
    CPropertyPage* Page(int page) const;

    static CSectionWizardDlg* Current();

private:
    std::array<std::unique_ptr<CPropertyPage>, kSectionWizardPageCount> m_pages;
    std::array<int, kSectionWizardPageCount> m_index{};
    CSectionWizardDlg* m_previous = nullptr;
};

// The wizard shown over the main frame at the page: its end code, IDCANCEL
// without showing anything when the page is not there.
std::intptr_t RunSectionWizardSheet(int startPage);
