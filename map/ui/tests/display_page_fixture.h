#pragma once
// A theme display page on a legend sheet with an Apply button, beside the
// legend page; and a real project drawn in the real CAD window for it:
// Parcels, a point theme of three objects whose attribute table has a field
// named by a reserved word.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "map/themes/theme.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "test_legend_page.h"
#include "theme_walk_fixture.h"

class PageOnSheet {
public:
    ~PageOnSheet() {
        if (sheet != nullptr && sheet->m_hWnd != nullptr) {
            sheet->DestroyWindow();
        }
    }
    // The sheet made modeless with the legend page first and page second, which is shown.
    template <class Page>
    void Show(Page& page, CTheme& theme) {
        legendPage = std::make_unique<TestLegendPage>(theme);
        page.SetLegendPage(legendPage.get());
        sheet = std::make_unique<CPropertySheet>(("Legend for " + theme.Name).c_str());
        sheet->EnableApplyButton();
        sheet->AddPage(legendPage.get());
        sheet->AddPage(&page);
        ASSERT_TRUE(sheet->Create());
        sheet->ShowWindow(SW_SHOW);
        ASSERT_TRUE(sheet->SetActivePage(1));
    }
    bool ApplyEnabled() const { return sheet->GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled() != FALSE; }
    void Press(int id) {
        sheet->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(sheet->GetDlgItem(id)->m_hWnd));
    }

    std::unique_ptr<TestLegendPage> legendPage;
    std::unique_ptr<CPropertySheet> sheet;
};

// Keys typed into the page's edit, which takes the focus.
inline void TypeInto(CWnd& page, int id, const char* text) {
    page.GetDlgItem(id)->SetFocus();
    uiTypeText(page.GetDlgItem(id), text);
}
inline std::string ItemText(const CWnd& page, int id) {
    std::string text;
    page.GetDlgItemText(id, text);
    return text;
}
inline std::vector<std::string> MessagesShown() {
    std::vector<std::string> texts;
    for (const ModalRecord& record : uiModalRecords()) {
        if (record.kind == "MessageBox") {
            texts.push_back(record.text);
        }
    }
    return texts;
}

class DisplayPageTest : public ThemeWalkTest {
protected:
    void SetUp() override {
        ThemeWalkTest::SetUp();
        uiClearAnswers();
    }
    void TearDown() override {
        m_sheet.reset();
        m_theme.reset();
        uiClearAnswers();
        ThemeWalkTest::TearDown();
    }

    void OpenParcels() {
        OpenProject(ThemeTables("Parcels") + Object("Parcels", 1, 10, 20, {10, 20}) +
                    Object("Parcels", 2, -30, 5, {-30, 5}) + Object("Parcels", 3, 0, -40, {0, -40}) +
                    "ALTER TABLE Parcels_Atr ADD COLUMN [Zone] TEXT(10);"
                    "INSERT INTO Themes (Name, Type, GeographicDataTable, AttributeDataTable, TableOfRangeTables, "
                    "SQLTableIndex, AttribKeyName, MinLon, MinLat, MaxLon, MaxLat, NumAttribRows, NumCoordRows) "
                    "VALUES ('Parcels', 0, 'Parcels_Crd', 'Parcels_Atr', '', 0, 'GG_ID', 0, 0, 0, 0, 3, 6);");
        m_theme = std::make_unique<CPointTheme>("Parcels", "Parcels_Crd", "Parcels_Atr");
        m_theme->KeyName = "GG_ID";
        Index(*m_theme, {-50, -50, 50, 50});
    }
    CLegend& Legend() { return *m_theme->Legend; }
    // The texts of the theme's annotation layer, sorted.
    std::vector<std::string> AnnotationTexts() {
        std::vector<std::string> texts;
        const int layer = Window().gsGetLayerIndexFromName("PARCELS_ANN");
        for (const tDrawnPrim& p : Drawn())
            if (p.type == kRecText && p.layer == layer)
                texts.push_back(p.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    template <class Page>
    void Show(Page& page) {
        m_sheet = std::make_unique<PageOnSheet>();
        m_sheet->Show(page, *m_theme);
    }
    CPropertySheet& Sheet() { return *m_sheet->sheet; }

    std::unique_ptr<CTheme> m_theme;
    std::unique_ptr<PageOnSheet> m_sheet;
};
