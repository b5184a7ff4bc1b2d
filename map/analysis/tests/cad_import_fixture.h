#pragma once
// The drawing import over a real project in the real CAD window: the
// wizard driven by queued answers, watched as each page is shown, the
// project's file read by the sqlite3 program.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad_import_wizard.h"
#include "click_feeder.h"
#include "core/data_folders.h"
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

// The host's frame while it lives: the prompts the CAD window showed, and
// the test's step run as the one named first appears.
class HostPromptFrame : public PromptFrame {
public:
    HostPromptFrame() : m_host(std::exchange(cadLibrary().frame, this)) {}
    ~HostPromptFrame() override { cadLibrary().frame = m_host; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const LRESULT result = PromptFrame::WindowProc(message, wParam, lParam);
        if (message == kCadPromptMessage && step && !m_stepped && prompts.back() == stepAt) {
            m_stepped = true;
            step();
        }
        return result;
    }
    // The prompts, one put up again while it stood counted once.
    std::vector<std::string> Distinct() const {
        std::vector<std::string> distinct;
        for (const std::string& prompt : prompts)
            if (distinct.empty() || distinct.back() != prompt)
                distinct.push_back(prompt);
        return distinct;
    }
    std::string stepAt;
    std::function<void()> step;

private:
    CWnd* m_host;
    bool m_stepped = false;
};

class CadImportTest : public ThemeWalkTest {
public:
    static constexpr int kThemePage = 0, kFieldsPage = 1, kTypePage = 2;

    void SetUp() override {
        ThemeWalkTest::SetUp();
        // The program's datums beside the user's settings, as it ships them:
        // a projection that reads its datums finds them.
        char defaults[MAX_PATH] = {};
        coreGetDefaultPath(defaults);
        std::filesystem::copy_file(TV_SOURCE_DIR "/data/Vellmora Software/Users/Guest/Datums.INI",
                                   std::string(defaults) + "Datums.INI",
                                   std::filesystem::copy_options::overwrite_existing);
    }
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
    // A field typed into row 1 of the fields page's grid: its name, then its
    // type chosen in the type list by its first letter.
    static std::string FirstRowTyped(const std::string& name, const std::string& type) {
        return "click 3008 5 5; key 3008 " + name.substr(0, 1) + "; type 8 " + name +
               "; key 3008 Tab; key 3008 " + type.substr(0, 1) + "; key 8 Enter; ";
    }
    // The theme page's steps to a new theme of that name and kind.
    static std::string NewTheme(const std::string& name, const std::string& type) {
        return Press(CCadImportThemePage::kNewTheme) + Typed(CCadImportThemePage::kThemeName, name) +
               Selected(CCadImportThemePage::kThemeType, type);
    }

    static bool Enabled(const CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static bool Checked(const CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
};
