#pragma once
// The import wizard over a real project in the real CAD window, driven by
// queued answers: the program defaults in a folder of the test's own, the
// files to import in another, and a wizard that lets the test look at each
// page as it is shown and after each button pressed.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "import_wizard_sheet.h"
#include "map/database/map_state.h"
#include "platform/ui/modal_answers.h"
#include "theme_walk_fixture.h"

class WatchedImportWizard : public CGisImportWizard {
public:
    WatchedImportWizard() : CGisImportWizard(mapState().frame) {}
    std::function<void(int page)> shown;
    std::function<void(int button)> pressed;

    template <class Page>
    Page& PageOf(int index) const {
        return *static_cast<Page*>(GetPage(index));
    }

protected:
    void OnPageShown(int index) override {
        if (shown)
            shown(index);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const BOOL result = CGisImportWizard::OnCommand(wParam, lParam);
        if (pressed && HIWORD(wParam) == BN_CLICKED)
            pressed(LOWORD(wParam));
        return result;
    }
};

class ImportWizardTest : public ThemeWalkTest {
public:
    void SetUp() override {
        ThemeWalkTest::SetUp();
        coreGetDefaultPath(m_savedDefaults);
        std::filesystem::create_directories(m_folder / "defaults");
        std::filesystem::create_directories(m_folder / "in");
        coreSetDefaultPath(((m_folder / "defaults").string() + "/").c_str(), FALSE);
    }
    void TearDown() override {
        coreSetDefaultPath(m_savedDefaults, FALSE);
        mapState().projectOpen = 0;
        mapState().toolTips = 1;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }
    // The project of the statements, open for the commands.
    void Open(const std::string& sql = {}) {
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
        uiClearAnswers();
    }
    // A file of the folder of files to import.
    std::string File(const std::string& name, const std::string& text = "x") const {
        const std::string path = (m_folder / "in" / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Stored(const char* key) {
        char text[300] = {};
        coreGetDefault("MAP Import", key, "", text, sizeof text);
        return text;
    }

    static std::string Press(int id) { return "press " + std::to_string(id) + ";"; }
    static std::string Next() { return Press(ID_WIZNEXT); }
    static std::string Back() { return Press(ID_WIZBACK); }
    static std::string Finish() { return Press(ID_WIZFINISH); }
    // The type page's step choosing a type by its name.
    static std::string Type(const std::string& name) { return "select 3020 " + name + ";"; }
    static std::string Typed(int id, const std::string& text) { return "type " + std::to_string(id) + " " + text + ";"; }

private:
    char m_savedDefaults[MAX_PATH] = {};
};
