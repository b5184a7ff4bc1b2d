#include "map/ui/legend_sheet.h"

#include <string>

#include "map/themes/theme.h"

const CRuntimeClass CLegendSheet::kRuntimeClass{"CLegendSheet", nullptr};

CLegendSheet::CLegendSheet(const char* caption, CWnd* parent) : CResizableSheet(caption, parent) {
    EnableApplyButton();
}

BOOL CLegendSheet::OnInitDialog() {
    const BOOL result = CResizableSheet::OnInitDialog();
    // Wider than the buttons need is the user's choice; lower than it opened is not.
    SetMinTrackSize(SIZE{GetMinButtonsWidth(), GetMinTrackSize().cy});
    return result;
}

CThemeLegendSheet::CThemeLegendSheet(CTheme& theme, CWnd* parent)
    : m_sheet(("Legend for " + theme.Name).c_str(), parent) {
    m_legendPage.SetTheme(&theme);
    m_rampPage.SetLegendPage(&m_legendPage);
    m_sizePage.SetLegendPage(&m_legendPage);
    m_textPage.SetLegendPage(&m_legendPage);
    m_zoomPage.SetLegendPage(&m_legendPage);
    m_layerPage.SetLegendPage(&m_legendPage);
    m_sheet.AddPage(&m_legendPage);
    m_sheet.AddPage(&m_rampPage);
    m_sheet.AddPage(&m_sizePage);
    m_sheet.AddPage(&m_textPage);
    m_sheet.AddPage(&m_zoomPage);
    m_sheet.AddPage(&m_layerPage);
}

void mapRunLegendSheet(CTheme& theme, CWnd* parent) {
    CThemeLegendSheet(theme, parent).Sheet().DoModal();
}
