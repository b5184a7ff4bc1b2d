#pragma once
// The drawing import over a real project in the real CAD window: the
// wizard driven by queued answers, watched as each page is shown, the
// project's file read by the sqlite3 program.

#include <functional>
#include <string>
#include <vector>

#include "cad_import_wizard.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "platform/ui/modal_answers.h"
#include "theme_walk_fixture.h"
#include "themes_row.h"

class WatchedCadImportWizard : public CCadImportWizard {
public:
    WatchedCadImportWizard() : CCadImportWizard(mapState().frame) {}
    std::function<void(int page)> shown;

    CCadImportThemePage& ThemePage() { return m_themePage; }
    CNewThemeFieldsPage& FieldsPage() { return m_fieldsPage; }
    CCadImportTypePage& TypePage() { return m_typePage; }

protected:
    void OnPageShown(int index) override {
        if (shown)
            shown(index);
    }
};

class CadImportTest : public ThemeWalkTest {
public:
    static constexpr int kThemePage = 0, kFieldsPage = 1, kTypePage = 2;

    void TearDown() override {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }
    // The project of the statements, its themes loaded, open for the commands.
    void Open(const std::string& sql = {}) {
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
        uiClearAnswers();
    }
    // A theme's tables and its THEMES row.
    static std::string Theme(const std::string& name, int type) {
        return ThemeTables(name) + ThemesRow(name, type, name + "_Crd", name + "_Atr");
    }

    static std::string Press(int id) { return "press " + std::to_string(id) + ";"; }
    static std::string Next() { return Press(ID_WIZNEXT); }
    static std::string Back() { return Press(ID_WIZBACK); }
    static std::string Finish() { return Press(ID_WIZFINISH); }
    static std::string Typed(int id, const std::string& text) {
        return "type " + std::to_string(id) + " " + text + ";";
    }
    static std::string Selected(int id, const std::string& text) {
        return "select " + std::to_string(id) + " " + text + ";";
    }
    // The theme page's steps to a new theme of that name and kind.
    static std::string NewTheme(const std::string& name, const std::string& type) {
        return Press(CCadImportThemePage::kNewTheme) + Typed(CCadImportThemePage::kThemeName, name) +
               Selected(CCadImportThemePage::kThemeType, type);
    }

    // The message boxes' texts, oldest first.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }

    static bool Enabled(const CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static bool Checked(const CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
};
