#include "map/ui/legend_sheet.h"

#include <string>

#include "map/themes/theme.h"
#include "map/ui/colour_ramp_page.h"
#include "map/ui/legend_layer_page.h"
#include "map/ui/legend_page.h"
#include "map/ui/legend_text_page.h"
#include "map/ui/size_width_ramp_page.h"
#include "map/ui/zoom_limits_page.h"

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

void mapRunLegendSheet(CTheme& theme, CWnd* parent) {
    CLegendSheet sheet(("Legend for " + theme.Name).c_str(), parent);
    CLegendPage legendPage;
    CColourRampPage rampPage;
    CSizeWidthRampPage sizePage;
    CLegendTextPage textPage;
    CZoomLimitsPage zoomPage;
    CLegendLayerPage layerPage;
    legendPage.SetTheme(&theme);
    rampPage.SetLegendPage(&legendPage);
    sizePage.SetLegendPage(&legendPage);
    textPage.SetLegendPage(&legendPage);
    zoomPage.SetLegendPage(&legendPage);
    layerPage.SetLegendPage(&legendPage);
    sheet.AddPage(&legendPage);
    sheet.AddPage(&rampPage);
    sheet.AddPage(&sizePage);
    sheet.AddPage(&textPage);
    sheet.AddPage(&zoomPage);
    sheet.AddPage(&layerPage);
    sheet.DoModal();
}
