#pragma once
// The "CAD Layer" page of a theme's legend sheet: the layer the legend is
// placed on when the theme is plotted, a name of at most 32 characters
// without blanks.

#include <string>

#include "platform/ui/resizable_sheet.h"
#include "platform/ui/runtime_class.h"

class CLegendPageLink;

class CLegendLayerPage : public CResizablePage {
public:
    static constexpr int IDD = 153;
    static constexpr int kLayer = 3137, kNote = 3138;
    static constexpr int kLongestName = 32;

    CLegendLayerPage();
    // Known by name and made by its class.
    static const CRuntimeClass kRuntimeClass;

    // The legend page of the same sheet; set before the page is shown.
    void SetLegendPage(CLegendPageLink* legendPage) { m_legendPage = legendPage; }

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void JoinBlanks();

    std::string m_layerName;
    CLegendPageLink* m_legendPage = nullptr;
};
