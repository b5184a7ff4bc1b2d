/*
 * Builds the wizard sheet from the page factories that are set, runs it modally, and lets the
 * pages steer it through a pointer to the current sheet. Page numbers and sheet indexes differ
 * once a factory is missing, so moves go through the index table filled by the constructor.
 */
#include "sections/section_wizard_dlg.h"

#include "runners/dialog_runner.h"
#include "runners/section_runners.h"

namespace {

CSectionWizardDlg*& CurrentSheet() {
    static CSectionWizardDlg* sheet = nullptr;
    return sheet;
}

// The sheet's index the start page will have.
UINT StartIndex(int startPage) {
    UINT index = 0;
    for (int page = 0; page < startPage && page < kSectionWizardPageCount; ++page)
        if (sectionWizardPages()[page] != nullptr)
            ++index;
    return index;
}

[[maybe_unused]] const bool kWizardSet = (roadSetSectionWizard(&RunSectionWizardSheet), true);

}  // namespace

CSectionWizardDlg::CSectionWizardDlg(const char* caption, CWnd* parent, int startPage)
    : CPropertySheet(caption, parent, StartIndex(startPage)) {
    int index = 0;
    for (int page = 0; page < kSectionWizardPageCount; ++page) {
        m_index[page] = -1;
        if (SectionWizardPageFactory factory = sectionWizardPages()[page]) {
            m_pages[page] = factory();
            AddPage(m_pages[page].get());
            m_index[page] = index++;
        }
    }
    // The sheet before is remembered and put back by the destructor, so sheets must end in the
    // reverse order of their making.
    m_previous = CurrentSheet();
    CurrentSheet() = this;
}

CSectionWizardDlg::~CSectionWizardDlg() {
    CurrentSheet() = m_previous;
}

BOOL CSectionWizardDlg::OnInitDialog() {
    return CPropertySheet::OnInitDialog();
}

CPropertyPage* CSectionWizardDlg::Page(int page) const {
    return page >= 0 && page < kSectionWizardPageCount ? m_pages[page].get() : nullptr;
}

CSectionWizardDlg* CSectionWizardDlg::Current() {
    return CurrentSheet();
}

void SectionWizardGoTo(int page) {
    CSectionWizardDlg* sheet = CSectionWizardDlg::Current();
    if (sheet != nullptr && sheet->SheetIndex(page) >= 0)
        sheet->SetActivePage(sheet->SheetIndex(page));
}

void SectionWizardButtons(unsigned long flags) {
    if (CSectionWizardDlg* sheet = CSectionWizardDlg::Current())
        sheet->SetWizardButtons(flags);
}

std::intptr_t RunSectionWizardSheet(int startPage) {
    // Without this check StartIndex would return the index of a different page, or one past the
    // last.
    if (startPage < 0 || startPage >= kSectionWizardPageCount || sectionWizardPages()[startPage] == nullptr)
        return IDCANCEL;
    // Declared before the sheet, so it is destroyed after it and covers the sheet's whole life.
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CSectionWizardDlg sheet("Section Wizard", roadState().frame, startPage);
    sheet.SetWizardMode();
    return sheet.DoModal();
}
