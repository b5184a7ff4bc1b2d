#pragma once
// CFilterSheet: the property sheet in which the user edits a point filter:
// a summary page, then the names, surfaces, heights and position pages the
// calling command offers. The pages edit the sheet's own copy of the filter,
// which the caller reads after OK.

#include <memory>

#include "database/points/name_filter.h"
#include "platform/ui/property_sheet.h"

// Page mask bits: which pages beside the summary the sheet offers.
inline constexpr unsigned kFilterNamesPage = 1;
inline constexpr unsigned kFilterSurfacesPage = 2;
inline constexpr unsigned kFilterHeightsPage = 4;
inline constexpr unsigned kFilterPositionPage = 8;

class CFilterSheet : public CPropertySheet {
public:
    // firstPage: the index among the pages offered of the one shown first.
    CFilterSheet(const char* caption, unsigned pageMask, const NAMEFILT* filter, CWnd* parent,
                 UINT firstPage = 0);
    ~CFilterSheet() override;

    const NAMEFILT& Filter() const { return m_filter; }
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    NAMEFILT m_filter;
    struct Pages;
    std::unique_ptr<Pages> m_pages;
};
