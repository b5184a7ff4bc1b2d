#pragma once
// The legend sheet of one theme: "Legend for <theme>", the legend page and
// the pages that reach the theme through it, sized by its frame but never
// lower than it opened nor narrower than its buttons. OK and Apply store
// what the pages changed; Cancel leaves the legend as the pages left it in
// memory.

#include "map/ui/colour_ramp_page.h"
#include "map/ui/legend_layer_page.h"
#include "map/ui/legend_page.h"
#include "map/ui/legend_text_page.h"
#include "map/ui/size_width_ramp_page.h"
#include "map/ui/zoom_limits_page.h"
#include "platform/ui/resizable_sheet.h"
#include "platform/ui/runtime_class.h"

class CTheme;

class CLegendSheet : public CResizableSheet {
public:
    // caption: "Legend for " and the theme's name.
    explicit CLegendSheet(const char* caption, CWnd* parent = nullptr);
    // Known by name; made only with its caption.
    static const CRuntimeClass kRuntimeClass;

    BOOL OnInitDialog() override;
};

// A theme's legend sheet with its six pages in tab order, the legend page
// given the theme and every other page the legend page.
class CThemeLegendSheet {
public:
    CThemeLegendSheet(CTheme& theme, CWnd* parent);
    CThemeLegendSheet(const CThemeLegendSheet&) = delete;
    CThemeLegendSheet& operator=(const CThemeLegendSheet&) = delete;

    CLegendSheet& Sheet() { return m_sheet; }
    CLegendPage& LegendPage() { return m_legendPage; }

private:
    CLegendSheet m_sheet;
    CLegendPage m_legendPage;
    CColourRampPage m_rampPage;
    CSizeWidthRampPage m_sizePage;
    CLegendTextPage m_textPage;
    CZoomLimitsPage m_zoomPage;
    CLegendLayerPage m_layerPage;
};

// The theme's legend sheet run modally over parent; whatever closes it, the
// caller shows the legend as it now is.
void mapRunLegendSheet(CTheme& theme, CWnd* parent);
