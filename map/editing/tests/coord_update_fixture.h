#pragma once
// The browser's geometry update over the browser's project: Parcels with
// AREA and PERIM, Roads with LENGTH; the command run with its dialogs
// answered ahead and clicks played into the real CAD window at map points,
// DONE ending an entry where the script says; what sqlite3 then reads.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "browser_fixture.h"
#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "map/themes/theme.h"
#include "platform/ui/toolbar.h"

class CoordUpdateTest : public BrowserTest {
public:
    // A click at a map point, or (done) the DONE command, which ends an
    // outline and gives up a point.
    struct tStep {
        double x = 0, y = 0;
        bool done = false;
    };
    static tStep At(double x, double y) { return {x, y, false}; }
    static constexpr tStep kDone{0, 0, true};
    // To the micrometre, -0 as 0.
    static double Round(double v) {
        const double r = std::round(v * 1e6) / 1e6;
        return r == 0 ? 0 : r;
    }

protected:
    void SetUp() override {
        BrowserTest::SetUp();
        Sqlite(
            "ALTER TABLE Parcels_Atr ADD AREA DOUBLE; ALTER TABLE Parcels_Atr ADD PERIM DOUBLE;"
            "ALTER TABLE Roads_Atr ADD LENGTH DOUBLE;");
        ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
        for (CTheme* theme : {m_parcels, m_roads})
            theme->GetReservedFields();
        for (const char* theme : {"Parcels", "Roads", "Wells"})
            Sqlite(Tables(theme, "CREATE TABLE %1_kept AS SELECT * FROM %1;"));
    }

    // The theme's tables as the fixture made them, its index rebuilt.
    void Reset(const std::string& theme) {
        Sqlite(Tables(theme, "DELETE FROM %1; INSERT INTO %1 SELECT * FROM %1_kept;"));
        Index(*mapGetDatabase()->GetThemeByName(theme.c_str()), kArea);
    }
    // The statement for the theme's coordinate and attribute tables in turn.
    static std::string Tables(const std::string& theme, const std::string& statement) {
        std::string sql;
        for (const char* suffix : {"_Crd", "_Atr"}) {
            std::string one = statement;
            for (std::size_t at = one.find("%1"); at != std::string::npos; at = one.find("%1", at))
                one.replace(at, 2, theme + suffix);
            sql += one;
        }
        return sql;
    }

    // What the run showed: the prompts in order, and at each wait whether the
    // browser was hidden with its buttons off.
    struct tRun {
        std::vector<std::string> prompts;
        std::vector<bool> aside;
        std::vector<CadRect> views;   // the CAD window's view at each wait
        std::vector<_CadPt> cursors;  // and its current coordinate
    };
    // The command with the dialog's script ("uncheck 3130"), the prompt
    // field and the steps.
    tRun Run(CThemeGridDlg& browser, const std::string& dialog, const std::string& field,
             const std::vector<tStep>& steps) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, dialog);
        uiQueueAnswer(IDOK, "select 3114 " + field);
        return Play(browser, steps);
    }
    // The command alone with the steps: the answers are queued already.
    tRun Play(CThemeGridDlg& browser, const std::vector<tStep>& steps) {
        PromptFrame frame;
        CWnd* host = std::exchange(cadLibrary().frame, &frame);
        CToolBarCtrl& buttons = browser.ToolBar().GetToolBarCtrl();
        tRun run;
        std::vector<CPoint> clicks;
        for (const tStep& step : steps)
            clicks.push_back(step.done ? kNoClick : Pixel(step.x, step.y));
        {
            std::size_t next = 0;
            ClickFeeder feed(Window(), clicks, [&](CCadWindow& window) {
                run.aside.push_back(!browser.IsWindowVisible() &&
                                    !buttons.IsButtonEnabled(CThemeGridDlg::kCoordUpdate));
                CadRect view;
                window.gsGetZoomRect(&view.left, &view.bottom, &view.right, &view.top);
                run.views.push_back(view);
                _CadPt cursor;
                window.gsGetCurrCoord(&cursor.x, &cursor.y);
                run.cursors.push_back(cursor);
                if (steps[next++].done)
                    window.Engine().ExecuteCommandLine("#DONE");
            });
            browser.SendMessage(WM_COMMAND, CThemeGridDlg::kCoordUpdate, 0);
        }
        cadLibrary().frame = host;
        run.prompts = frame.prompts;
        return run;
    }
    CPoint Pixel(double x, double y) {
        long px = 0, py = 0;
        Window().gsWorldToScreenPixel(x, y, &px, &py);
        return CPoint(static_cast<int>(px), static_cast<int>(py));
    }
    // The command's prompts in order, each once where the window showed it
    // again; the CAD window's own prompts of an outline left out.
    static std::vector<std::string> Asked(const tRun& run) {
        std::vector<std::string> asked;
        for (const std::string& prompt : run.prompts)
            if (prompt.starts_with("Enter new ") && (asked.empty() || asked.back() != prompt))
                asked.push_back(prompt);
        return asked;
    }

    // An object's rows as sqlite3 reads them, in map units: SEQUENCE, x, y.
    struct tRow {
        int sequence;
        double x, y;
        int startMask, endMask;
    };
    std::vector<tRow> Rows(const std::string& theme, int id) const {
        const std::string text = Sqlite(
            "SELECT SEQUENCE, printf('%.17g', LONGITUDE), printf('%.17g', LATITUDE), "
            "STARTMASK, ENDMASK FROM " +
            theme + "_Crd WHERE ID = " + std::to_string(id) + " ORDER BY SEQUENCE;");
        std::vector<tRow> rows;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            at = end == std::string::npos ? text.size() : end + 1;
            tRow row{};
            double lon = 0, lat = 0;
            if (std::sscanf(line.c_str(), "%d|%lf|%lf|%d|%d", &row.sequence, &lon, &lat, &row.startMask,
                            &row.endMask) != 5)
                continue;
            mapGetDatabase()->MapFromLonLat(lon, lat, row.x, row.y);
            rows.push_back(row);
        }
        return rows;
    }
    // The object's points in map units, reference point first, rounded to
    // the micrometre: "(-60 20) (-110 -10) ...".
    std::string Points(const std::string& theme, int id) const {
        std::string text;
        for (const tRow& row : Rows(theme, id)) {
            char point[80];
            std::snprintf(point, sizeof point, "%s(%.6g %.6g)", text.empty() ? "" : " ", Round(row.x),
                          Round(row.y));
            text += point;
        }
        return text;
    }
};
