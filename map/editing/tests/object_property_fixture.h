#pragma once
// The object properties window over the browser's project (Parcels,
// Roads, Wells and the view theme "Parcel Owners") with one more point
// theme, "Plots", of six fields of as many kinds (a multimedia field among
// them) and three objects in the map's corners, away from every other
// theme's objects; the window opened as the program opens it.

#include <sstream>
#include <string>
#include <vector>

#include "browser_fixture.h"
#include "map/editing/object_property_dlg.h"
#include "map/shell/map_services.h"

class ObjectPropertyTest : public BrowserTest {
protected:
    // Plots 1 to 3 at these map points.
    static constexpr double kPlots[3][2] = {{-135, 100}, {135, 100}, {135, -100}};

    void SetUp() override {
        BrowserTest::SetUp();
        std::ostringstream sql;
        sql.precision(17);
        sql << "CREATE TABLE Plots_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
               "STARTMASK SHORT, ENDMASK SHORT);"
               "CREATE TABLE Plots_Atr (GG_ID LONG, NAME TEXT(12), AREA DOUBLE, ROOMS SHORT, MM_MEDIA_2 "
               "TEXT(254), "
               "NOTE TEXT(30));"
               "INSERT INTO Plots_Atr VALUES (1, 'North lot  ', 1234.5, 3, 'north.jpg;North view;', 'first');"
               "INSERT INTO Plots_Atr VALUES (2, 'South', 99.25, 12, '', 'second');"
               "INSERT INTO Plots_Atr VALUES (3, 'O''Hara', -7, 0, NULL, 'third');";
        for (int id = 1; id <= 3; ++id) {
            double lon = 0, lat = 0;
            mapGetDatabase()->MapToLonLat(kPlots[id - 1][0], kPlots[id - 1][1], lon, lat);
            for (int sequence = 0; sequence < 2; ++sequence)
                sql << "INSERT INTO Plots_Crd VALUES (" << id << "," << sequence << "," << lon << "," << lat
                    << ",0,0);";
        }
        Sqlite(sql.str());
        ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
        m_plots = Listed(new CPointTheme("Plots", "Plots_Crd", "Plots_Atr"), 5);
    }
    void TearDown() override {
        mapCloseObjectPropertyDlg();
        BrowserTest::TearDown();
    }

    static CObjectPropertyDlg* Properties() {
        return static_cast<CObjectPropertyDlg*>(mapRecordWindows().objectProperty.get());
    }
    static CObjectPropertyDlg& Show(const std::string& theme, int id) {
        EXPECT_EQ(mapShowObjectPropertyDlg(theme, id), 1);
        return *Properties();
    }
    static void Command(CObjectPropertyDlg& window, UINT id) { window.SendMessage(WM_COMMAND, id, 0); }

    // The grid's texts, row by row.
    static std::vector<std::vector<std::string>> Cells(CObjectPropertyDlg& window) {
        CGridCtrl& grid = window.Grid();
        std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(grid.GetRowCount()));
        for (int row = 0; row < grid.GetRowCount(); ++row)
            for (int col = 0; col < grid.GetColumnCount(); ++col)
                cells[static_cast<std::size_t>(row)].push_back(grid.GetItemText(row, col));
        return cells;
    }
    // The end of an in-place edit of the cell, as the grid's editor ends it.
    static void Type(CObjectPropertyDlg& window, int row, int col, const std::string& text) {
        window.Grid().OnEndEditCell(row, col, text);
    }

    CTheme* m_plots = nullptr;
};
