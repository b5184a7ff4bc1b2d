#pragma once
// The import wizard over a real project in the real CAD window, driven by
// queued answers: the program defaults in a folder of the test's own, the
// files to import in another, and a wizard that lets the test look at each
// page as it is shown and after each button pressed.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "command_output.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "import_wizard_sheet.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "platform/ui/modal_answers.h"
#include "theme_walk_fixture.h"

// A shapefile made by ogr2ogr from a GeoJSON text, and whether its extents
// as ogrinfo reports them have a corner within 180 degrees.
struct OgrShapefile {
    std::string path;
    bool geographic = false;
};

inline OgrShapefile MakeShapefile(const std::string& folder, const std::string& name, const std::string& geojson) {
    const std::string json = folder + "/" + name + ".geojson", shp = folder + "/" + name + ".shp";
    std::ofstream(json, std::ios::binary) << geojson;
    CommandOutput("ogr2ogr -f 'ESRI Shapefile' '" + shp + "' '" + json + "'");
    const std::string info = CommandOutput("ogrinfo -ro -so -al '" + shp + "'");
    OgrShapefile made{shp};
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const std::size_t at = info.find("Extent: ");
    EXPECT_NE(at, std::string::npos) << info;
    if (at != std::string::npos &&
        std::sscanf(info.c_str() + at, "Extent: (%lf, %lf) - (%lf, %lf)", &x1, &y1, &x2, &y2) == 4) {
        auto within = [](double x, double y) { return std::fabs(x) <= 180 && std::fabs(y) <= 180; };
        made.geographic = within(x1, y1) || within(x2, y2);
    }
    return made;
}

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
    // The rows of a SELECT over the open project, fields joined by "|", one
    // row a line.
    static std::string Query(const std::string& sql) {
        CVLTableGeneric rows("Themes", &mapGetDatabase()->Connection(), CRecordset::dynaset);
        std::string text;
        try {
            rows.Open();
            if (rows.DoSQLQuery(sql) != 1)
                return "refused: " + sql;
            for (; !rows.IsEOF(); rows.MoveNext()) {
                for (int i = 0; i < rows.GetFieldCount(); ++i)
                    text += (i > 0 ? "|" : "") + rows.GetFieldValue(i);
                text += "\n";
            }
        } catch (const CDBException& failure) {
            text = "failed: " + sql;
        }
        rows.Close();
        return text;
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
