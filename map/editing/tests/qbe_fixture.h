#pragma once
// Query by example over the multimedia project: one more point theme,
// "Streets", of six records (names, classes and owners with quotes in them),
// and "Plots", whose key is a text column; both have a THEMES row, so they
// can be copied. The form opened as the program opens it, commands sent as
// its tool bar sends them, and the IDs a record set or sqlite3 holds.

#include <sstream>
#include <string>
#include <vector>

#include "map/database/recordset_generic.h"
#include "map/editing/qbe_dlg.h"
#include "map/shell/map_services.h"
#include "map/themes/legend.h"
#include "multimedia_fixture.h"
#include "selected_ids.h"
#include "platform/ui/user_input.h"

class QBETest : public MultimediaTest {
protected:
    struct tStreet {
        int id;
        const char* name;
        int kind;
        const char* owner;
    };
    static inline const std::vector<tStreet> kStreets = {
        {1, "Main Street", 2, "O'Brien"}, {2, "Mill Lane", 1, "Smith"},    {3, "Main Road", 2, "Jones"},
        {4, "High Street", 3, "D'Arcy"},  {5, "Old Main", 1, "Brown"},     {6, "Station Road", 2, "Main & Co"},
    };

    void SetUp() override {
        MultimediaTest::SetUp();
        std::string sql = Tables("Streets", "GG_ID LONG, NAME TEXT(40), CLASS LONG, OWNER TEXT(30)") +
                          Tables("Plots", "CODE TEXT(10), AREA DOUBLE, NOTE TEXT(20)") + "BEGIN;";
        for (const tStreet& s : kStreets)
            sql += Point("Streets", s.id) + "INSERT INTO Streets_Atr VALUES (" + std::to_string(s.id) + "," +
                   Quoted(s.name) + "," + std::to_string(s.kind) + "," + Quoted(s.owner) + ");";
        for (const auto& [code, area] : {std::pair{"7", 1.5}, std::pair{"17", 2.25}, std::pair{"170", -3.0},
                                         std::pair{"71", 4.0}}) {
            std::ostringstream row;
            row << "INSERT INTO Plots_Atr VALUES ('" << code << "'," << area << ",'plot " << code << "');";
            sql += Point("Plots", std::stoi(code)) + row.str();
        }
        Sqlite(sql + "COMMIT;" + ThemesRow("Streets", "GG_ID") + ThemesRow("Plots", "CODE"));
        ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
        m_streets = Listed(new CPointTheme("Streets", "Streets_Crd", "Streets_Atr"), 6);
        m_plots = Listed(new CPointTheme("Plots", "Plots_Crd", "Plots_Atr"), 7);
        m_plots->KeyName = "CODE";
    }
    void TearDown() override {
        mapCloseQBEDlg();
        MultimediaTest::TearDown();
    }

    // The form on the theme, opened by the call the command uses.
    CQBEDlg& Form(const std::string& theme) {
        EXPECT_EQ(mapShowQBEDlg(theme), 1);
        return *Open();
    }
    static CQBEDlg* Open() { return static_cast<CQBEDlg*>(mapRecordWindows().queryByExample.get()); }
    static void Command(CQBEDlg& form, UINT id) { form.SendMessage(WM_COMMAND, id, 0); }
    // Whether the form keeps the button disabled through the frame's updates.
    static bool Off(CQBEDlg& form, UINT id) {
        const auto& forced = form.ToolBar().ForcedStates();
        return forced.count(id) != 0 && forced.at(id) == FALSE;
    }

    static std::vector<std::string> Column(CQBEDlg& form, int col) {
        std::vector<std::string> texts;
        for (int row = 0; row < form.Grid().GetRowCount(); ++row)
            texts.push_back(form.Grid().GetItemText(row, col));
        return texts;
    }
    // An example typed into the value cell of a row, as the user types it.
    static void Type(CQBEDlg& form, int row, const std::string& text) {
        ASSERT_TRUE(form.Grid().EditCell(row, 1));
        uiTypeText(&form.Grid(), text.c_str());
        form.Grid().EndEditing();
    }
    // The first column of every record of the form's set, in its order; the
    // set is put back on its first record.
    static std::string SetIds(CQBEDlg& form) {
        CVLTableGeneric& records = *form.RecordSet();
        std::string ids;
        if (records.IsEOF() && records.IsBOF())
            return ids;
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
            ids += records.GetFieldValue(0) + "\n";
        records.MoveFirst();
        return ids;
    }
    static void Select(CTheme& theme, int id) { theme.Legend->ObjectEntries[id].Selected = 1; }

    CTheme* m_streets = nullptr;
    CTheme* m_plots = nullptr;

private:
    static std::string Tables(const std::string& name, const std::string& attributes) {
        return "CREATE TABLE " + name +
               "_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, ENDMASK SHORT);"
               "CREATE TABLE " +
               name + "_Atr (" + attributes + ");";
    }
    static std::string ThemesRow(const std::string& name, const std::string& key) {
        return "INSERT INTO Themes (Name, Type, GeographicDataTable, AttributeDataTable, AttribKeyName) VALUES ('" +
               name + "', 0, '" + name + "_Crd', '" + name + "_Atr', '" + key + "');";
    }
    // A point of its own for each ID, inside the map's area.
    static std::string Point(const std::string& name, int id) {
        double lon = 0, lat = 0;
        mapGetDatabase()->MapToLonLat(-120 + (id % 12) * 20.0, -80 + (id % 5) * 30.0, lon, lat);
        std::ostringstream row;
        row.precision(17);
        for (int sequence = 0; sequence < 2; ++sequence)
            row << "INSERT INTO " << name << "_Crd VALUES (" << id << "," << sequence << "," << lon << "," << lat
                << ",0,0);";
        return row.str();
    }
};
