#pragma once
// The "Size/Width Ramp" page of a theme's legend sheet: the first and last
// class's symbol size or line width; "Generate size ramp" spreads the sizes
// over the classes of the thematic table and classifies the objects again.

#include "core/number_edit.h"
#include "platform/ui/resizable_sheet.h"
#include "platform/ui/runtime_class.h"

class CLegendPageLink;

class CSizeWidthRampPage : public CResizablePage {
public:
    static constexpr int IDD = 138;
    static constexpr int kStart = 3109, kEnd = 3110, kGenerate = 3111;

    CSizeWidthRampPage();
    // Known by name and made by its class.
    static const CRuntimeClass kRuntimeClass;

    // The legend page of the same sheet; set before the page is shown.
    void SetLegendPage(CLegendPageLink* legendPage) { m_legendPage = legendPage; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void GenerateRamp();

    CFloatEdit m_start;
    CFloatEdit m_end;
    CLegendPageLink* m_legendPage = nullptr;
};
