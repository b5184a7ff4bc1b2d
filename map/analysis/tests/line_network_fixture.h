#pragma once
// A line theme "Net" of the browser's project, its objects given by their
// vertices in map units, with a report field NAME and the reserved LENGTH;
// the topology and route commands run with their answers queued, clicks at
// map points in the real CAD window, and the "_Top" table as sqlite3 reads it.

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "browser_fixture.h"
#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "map/analysis/theme_route.h"
#include "map/analysis/theme_topology.h"
#include "report_window.h"

struct tNetLine {
    int id;
    std::vector<double> xy;
    std::string name;  // empty: no attribute row
    double length = 0;
    bool refOnly = false;  // only the reference row; no xy: no coordinate row at all
};

class LineNetworkTest : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        m_host = std::exchange(cadLibrary().frame, &m_frame);
        m_report = std::make_unique<TestReportWindow>();
    }
    void TearDown() override {
        Window().EndFunc();
        m_report.reset();
        cadLibrary().frame = m_host;
        BrowserTest::TearDown();
    }

    // withLength false: the theme has no LENGTH field.
    CTheme& Net(const std::vector<tNetLine>& lines, bool withLength = true) {
        std::ostringstream sql;
        sql.precision(17);
        sql << "CREATE TABLE Net_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK "
               "SHORT, ENDMASK SHORT);"
            << "CREATE TABLE Net_Atr (GG_ID LONG, PREV_PART LONG, NAME TEXT(20)"
            << (withLength ? ", LENGTH DOUBLE" : "") << ");BEGIN;";
        for (const tNetLine& line : lines) {
            // The reference point at the first vertex; a refOnly object has no other row.
            for (std::size_t i = 0; i + 1 < line.xy.size(); i += 2) {
                double lon = 0, lat = 0;
                mapGetDatabase()->MapToLonLat(line.xy[i], line.xy[i + 1], lon, lat);
                if (i == 0)
                    sql << "INSERT INTO Net_Crd VALUES (" << line.id << ",0," << lon << "," << lat
                        << ",0,0);";
                if (line.refOnly)
                    break;
                sql << "INSERT INTO Net_Crd VALUES (" << line.id << "," << i / 2 + 1 << "," << lon << ","
                    << lat << ",0,0);";
            }
            if (line.name.empty())
                continue;  // an object without an attribute row
            sql << "INSERT INTO Net_Atr VALUES (" << line.id << ",0,'" << line.name << "'";
            if (withLength)
                sql << "," << line.length;
            sql << ");";
        }
        sql << "COMMIT;";
        Sqlite(sql.str());
        mapGetDatabase()->FillTablesArray(0);
        CTheme& theme = *Listed(new CLineTheme("Net", "Net_Crd", "Net_Atr"), 6);
        theme.NumAttribRows = static_cast<int>(lines.size());
        return theme;
    }

    // The topology command answered: the theme "Net", then the separation.
    void Topo(double separation) {
        char typed[64];
        std::snprintf(typed, sizeof typed, "type 3041 %.17g", separation);
        uiQueueAnswer(IDOK, "select 3031 Net");
        uiQueueAnswer(IDOK, typed);
        mapThemeTopo();
    }
    // sqlite3's rows of the topology table in the order written.
    std::string TopRows() const {
        return Sqlite("SELECT GG_ID, ARC_ID, ARC_LENGTH FROM Net_Top ORDER BY rowid;");
    }

    // The route command answered: the theme "Net" and the report field NAME.
    void Route() {
        uiQueueAnswer(IDOK, "select 3031 Net");
        uiQueueAnswer(IDOK, "select 3114 NAME");
        mapThemeRoute();
    }
    // A click at the map point, as the user clicks in the CAD window.
    void Click(double x, double y) {
        long px = 0, py = 0;
        Window().gsWorldToScreenPixel(x, y, &px, &py);
        const LPARAM at = MAKELPARAM(static_cast<WORD>(px), static_cast<WORD>(py));
        Window().SendMessage(WM_MOUSEMOVE, 0, at);
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Window().SendMessage(WM_LBUTTONUP, 0, at);
    }
    void RightClick(double x, double y) {
        long px = 0, py = 0;
        Window().gsWorldToScreenPixel(x, y, &px, &py);
        const LPARAM at = MAKELPARAM(static_cast<WORD>(px), static_cast<WORD>(py));
        Window().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, at);
        Window().SendMessage(WM_RBUTTONUP, 0, at);
    }
    std::string Prompt() const { return cadLibrary().prompt; }
    std::vector<std::string> Report() const { return m_report->Lines(); }

    PromptFrame m_frame;
    CWnd* m_host = nullptr;
    std::unique_ptr<TestReportWindow> m_report;
};
