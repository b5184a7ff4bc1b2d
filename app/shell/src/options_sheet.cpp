/*
 * Runs the modal options sheet, whose pages all edit one shared settings record. The constructor
 * loads the record and builds the pages around a pointer to it, and DoModal writes it back when
 * the user confirms. OptionSettingsCommand builds a new sheet for each call, so edits dropped by a
 * cancel are gone at the next opening.
 */
#include "shell/options_sheet.h"

#include "option_pages.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/shell_host.h"

namespace {

UINT FirstPage(int page) {
    // Negative numbers count from the end: -1 becomes kPageCount - 1, the last page. Nothing is
    // clamped, so callers must stay between -kPageCount and kPageCount - 1.
    return static_cast<UINT>(page < 0 ? page + COptionsSheet::kPageCount : page);
}

}  // namespace

COptionsSheet::COptionsSheet(int firstPage, CWnd* parent)
    : CTreePropertySheet("INI File Settings", parent, FirstPage(firstPage)) {
    AddPages();
}

COptionsSheet::~COptionsSheet() = default;

void COptionsSheet::AddPages() {
    LoadOptionSettings(m_settings);
    OptionSettings* s = &m_settings;
    m_pages.push_back(std::make_unique<CGeneralPage>(s));
    m_pages.push_back(std::make_unique<CSouthLabelsPage>(s));
    m_pages.push_back(std::make_unique<CNorthLabelsPage>(s));
    m_pages.push_back(std::make_unique<CSurveyPage>(s));
    m_pages.push_back(std::make_unique<CTerrainPage>(s));
    m_pages.push_back(std::make_unique<CTerrainSpreadPage>(s));
    m_pages.push_back(std::make_unique<CTerrainPensPage>(s));
    m_pages.push_back(std::make_unique<CView3DPage>(s));
    m_pages.push_back(std::make_unique<CRoadsPage>(s));
    m_pages.push_back(std::make_unique<CRoadsSpreadPage>(s));
    m_pages.push_back(std::make_unique<CRoadPensPage>(s));
    m_pages.push_back(std::make_unique<CPlotPage>(s));
    m_pages.push_back(std::make_unique<COutputPage>(s));
    // The sheet gets raw pointers while m_pages keeps ownership, so a page must stay in m_pages
    // for as long as the sheet uses it. The order of the push_back calls is the page numbering
    // that firstPage refers to.
    for (const std::unique_ptr<COptionPage>& page : m_pages)
        AddPage(page.get());
    // Every opening starts with the tree collapsed.
    m_expandState.clear();
    SetExpandState(m_expandState);
}

INT_PTR COptionsSheet::DoModal() {
    const INT_PTR result = CTreePropertySheet::DoModal();
    if (result == IDOK)
        SaveOptionSettings(m_settings);
    return result;
}

void COptionsSheet::OnDestroy() {
    CTreePropertySheet::OnDestroy();
    m_expandState = GetExpandState();
}

BOOL COptionsSheet::OnHelpInfo(void* helpInfo) {
    CPropertyPage* page = GetActivePage();
    // Without an active page window there is nothing to send WM_HELP to, so the base class answers
    // instead.
    if (page == nullptr || page->GetSafeHwnd() == nullptr)
        return CTreePropertySheet::OnHelpInfo(helpInfo);
    return static_cast<BOOL>(page->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(helpInfo)));
}

void OptionSettingsCommand() {
    tShellHost* host = shellHost();
    COptionsSheet sheet(0, host ? host->MainWindow() : nullptr);
    sheet.DoModal();
}
