#include "database/points/filter_sheet.h"

#include <utility>

#include "filter_pages.h"

struct CFilterSheet::Pages {
    Pages(NAMEFILT* filter, unsigned mask)
        : summary(filter, mask), names(filter), surfaces(filter), heights(filter), position(filter) {}
    CFilterSummaryPage summary;
    CFilterNamesPage names;
    CFilterSurfacesPage surfaces;
    CFilterHeightsPage heights;
    CFilterPositionPage position;
};

CFilterSheet::CFilterSheet(const char* caption, unsigned pageMask, const NAMEFILT* filter, CWnd* parent,
                           UINT firstPage)
    : CPropertySheet(caption, parent, firstPage), m_filter(*filter) {
    m_pages = std::make_unique<Pages>(&m_filter, pageMask);
    AddPage(&m_pages->summary);
    const std::pair<unsigned, CPropertyPage*> offered[] = {
        {kFilterNamesPage, &m_pages->names},
        {kFilterSurfacesPage, &m_pages->surfaces},
        {kFilterHeightsPage, &m_pages->heights},
        {kFilterPositionPage, &m_pages->position},
    };
    for (const auto& [bit, page] : offered) {
        if (pageMask & bit) {
            AddPage(page);
        }
    }
}

CFilterSheet::~CFilterSheet() {
    DestroyWindow();  // the pages go before the objects they are
}

BOOL CFilterSheet::OnHelpInfo(void*) {
    ShowFilterHelp(m_hWnd, "");
    return TRUE;
}
