#pragma once
// The "Zoom Limits" page of a theme's legend sheet: the widths of the view
// beyond which the theme is not drawn, zero for no limit.

#include "core/number_edit.h"
#include "platform/ui/resizable_sheet.h"
#include "platform/ui/runtime_class.h"

class CLegendPageLink;

class CZoomLimitsPage : public CResizablePage {
public:
    static constexpr int IDD = 139;
    static constexpr int kUpper = 3112, kLower = 3113, kUpperNote = 3114, kLowerNote = 3115;

    CZoomLimitsPage();
    // Known by name and made by its class.
    static const CRuntimeClass kRuntimeClass;

    // The legend page of the same sheet; set before the page is shown.
    void SetLegendPage(CLegendPageLink* legendPage) { m_legendPage = legendPage; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    CFloatEdit m_lower;
    CFloatEdit m_upper;
    CLegendPageLink* m_legendPage = nullptr;
};
