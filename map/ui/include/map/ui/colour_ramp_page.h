#pragma once
// The "Color Ramps" page of a theme's legend sheet: the ends of the colour
// ramp and its mode, shown as swatches painted inside their frames and
// changed by clicking them; the outline in the inverse of each fill or one fixed
// colour; "Generate Ramp" recolours the legend's classes.

#include "platform/gdi/mfc_types.h"
#include "platform/ui/resizable_sheet.h"
#include "platform/ui/runtime_class.h"

class CLegend;
class CLegendPageLink;

class CColourRampPage : public CResizablePage {
public:
    static constexpr int IDD = 136;
    static constexpr int kStartColour = 3097, kEndColour = 3098, kRampBox = 3099, kRgbRamp = 3100,
                         kHsvRamp = 3101, kGenerateRamp = 3102, kOutlineInverse = 3103,
                         kFixedOutlineLabel = 3104, kFixedOutline = 3105;

    CColourRampPage();
    // Known by name and made by its class.
    static const CRuntimeClass kRuntimeClass;

    // The legend page of the same sheet; set before the page is shown.
    void SetLegendPage(CLegendPageLink* legendPage) { m_legendPage = legendPage; }
    // The check box's value, which the ramp takes; the legend's own
    // RampOutlineInverse is left as it is.
    int GetOutlineInverse() const { return m_outlineInverse; }
    // The swatch painted over the control, in the page's client coordinates.
    CRect GetSwatch(int id) const;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    CLegend& Legend() const;
    void EnableFixedOutline();
    // The swatches are painted over their frames each time those paint.
    void PaintOverSwatches();
    void PaintSwatch(CDC& dc, int id) const;
    void PaintRamp(CDC& dc, const CRect& box) const;
    void RedrawNow();
    void GenerateRamp();

    int m_outlineInverse = 0;
    CLegendPageLink* m_legendPage = nullptr;
};
