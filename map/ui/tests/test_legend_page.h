#pragma once
// The legend sheet's first page as its other pages see it: a theme's legend
// and the classification settings it shows, set by the test.

#include <string>

#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_page_link.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/ui_defs.h"

// As large as the display pages, which a resizable sheet fits to its first page.
inline const DlgTemplate kTestLegendPageTable{
    135, "Legend", {{1000, DlgKind::Static, "Classes", nullptr, 7, 7, 60, 8}}, 226, 150};

class TestLegendPage : public CPropertyPage, public CLegendPageLink {
public:
    explicit TestLegendPage(CTheme& theme) : CPropertyPage(kTestLegendPageTable), m_theme(theme) {}
    CTheme* GetTheme() const override { return &m_theme; }
    CLegend& GetLegend() override { return *m_theme.Legend; }
    std::string GetClassField() const override { return field; }
    int GetClassCount() const override { return classes; }
    int GetHistogram() const override { return histogram; }
    int GetPrecision() const override { return precision; }
    bool IsThematicTable() const override { return thematic; }

    std::string field = "Area";
    int classes = 3;
    int histogram = 0;
    int precision = 10;
    bool thematic = false;

private:
    CTheme& m_theme;
};

// The tip the page gives for its control as the mouse rests on it.
inline std::string PageTip(CWnd& page, int id) {
    TOOLTIPTEXT tip;
    tip.hdr.code = TTN_NEEDTEXT;
    tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(page.GetDlgItem(id)->m_hWnd);
    tip.uFlags = TTF_IDISHWND;
    page.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    return tip.lpszText != nullptr ? tip.lpszText : "";
}
