#pragma once
// The coordinate transforms over a real project: themes drawn in the real
// CAD window (one world unit a pixel) from a project database opened through
// unixODBC, a project file of the test's own for the projection's settings
// and the saved pairs, the theme list and the questions answered ahead,
// clicks played at map points; what sqlite3 then reads.

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "command_output.h"
#include "core/defaults.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/gindex.h"
#include "map_project_fixture.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "theme_walk_fixture.h"
#include "themes_row.h"

class ThemeTransformTest : public ThemeWalkTest {
public:
    struct tRow {
        int id, sequence;
        double longitude, latitude;
        int startMask, endMask;
    };

protected:
    void SetUp() override {
        ThemeWalkTest::SetUp();
        m_files = std::make_unique<MapProjectFiles>();
        Window().Cursor().SetSnapLetter('F');
    }
    void TearDown() override {
        uiClearAnswers();
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        // The project's per-user files are written while its folder is there.
        mapGetDatabase()->Close();
        m_files.reset();
        ThemeWalkTest::TearDown();
        projSetSettingsSource({});
        projInitGlobalConstants();
    }

    // The project file's [Global] keys (the projection reads them), before
    // the project's rows are made.
    void Settings(const MapProjectFiles::Keys& keys) { m_files->Open(keys); }

    // The project of the statements (ThemeTables, Object) with each named
    // theme registered (name, kind), loaded and indexed as an import leaves it.
    void Open(const std::string& sql, const std::vector<std::pair<std::string, int>>& themes) {
        std::string all = sql;
        for (const auto& [name, type] : themes)
            all += ThemesRow(name, type, name + "_Crd", name + "_Atr");
        OpenProject(all);
        mapGetDatabase()->LoadThemes();
        mapGetDatabase()->m_pIndex->Reindex();
        mapState().projectOpen = 1;
        uiClearAnswers();
    }

    // The theme list's answer: these themes checked, then OK.
    static void Choose(const std::vector<std::string>& names) {
        std::string script;
        for (const std::string& name : names)
            script += "check 3031 " + name + "; ";
        uiQueueAnswer(IDOK, script + "press 1");
    }

    // The command run with the clicks at map points; every wait after them
    // ends as Escape ends it. The prompts the command asked with, in order.
    std::vector<std::string> Run(void (*command)(),
                                 const std::vector<std::pair<double, double>>& clicks = {}) {
        PromptFrame frame;
        CWnd* host = std::exchange(cadLibrary().frame, &frame);
        std::vector<CPoint> pixels;
        for (const auto& [x, y] : clicks) {
            long px = 0, py = 0;
            Window().gsWorldToScreenPixel(x, y, &px, &py);
            pixels.emplace_back(static_cast<int>(px), static_cast<int>(py));
        }
        {
            ClickFeeder feed(Window(), pixels);
            command();
        }
        cadLibrary().frame = host;
        std::vector<std::string> asked;
        for (const std::string& prompt : frame.prompts)
            if (prompt.starts_with("Indicate") && (asked.empty() || asked.back() != prompt))
                asked.push_back(prompt);
        return asked;
    }

    // What sqlite3 prints for the statements on the project database.
    std::string Sqlite(const std::string& sql) const {
        const std::string file = m_folder.string() + "/transform_query.sql";
        std::ofstream(file) << sql << "\n";
        return CommandOutput("sqlite3 -batch '" + std::string(mapGetDatabase()->GetDBQ()) + "' < '" + file +
                             "'");
    }
    // The theme's coordinate rows in ID and SEQUENCE order, every digit kept.
    std::vector<tRow> Rows(const std::string& theme) const {
        std::istringstream text(
            Sqlite("SELECT ID, SEQUENCE, printf('%!.17g', LONGITUDE), printf('%!.17g', LATITUDE), "
                   "STARTMASK, ENDMASK FROM " +
                   theme + "_Crd ORDER BY ID, SEQUENCE;"));
        std::vector<tRow> rows;
        for (std::string line; std::getline(text, line);) {
            tRow row{};
            if (std::sscanf(line.c_str(), "%d|%d|%lf|%lf|%d|%d", &row.id, &row.sequence, &row.longitude,
                            &row.latitude, &row.startMask, &row.endMask) == 6)
                rows.push_back(row);
        }
        return rows;
    }
    // A row's point in map units.
    static std::pair<double, double> Map(const tRow& row) {
        double x = 0, y = 0;
        mapGetDatabase()->MapFromLonLat(row.longitude, row.latitude, x, y);
        return {x, y};
    }

    // The message boxes' texts and captions, oldest first.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                boxes.push_back(record.caption + ": " + record.text);
        return boxes;
    }

    // The project file's text, as written to the disk.
    std::string ProjectText() const {
        coreFlushJobDefault();
        return m_files->Text();
    }

    std::unique_ptr<MapProjectFiles> m_files;
};
