#pragma once
// The map display's project with one more theme, "Sites" (points), whose
// attribute table holds multimedia fields out of slot order and a text key
// beside the ID: MM_MEDIA in column 1, MM_MEDIA_2 in column 3, MM_MEDIA_1
// in column 4. Rows are given as the test needs them.

#include <string>

#include "command_output.h"
#include "map/database/vl_database.h"
#include "map_display_fixture.h"

class MultimediaTest : public MapDisplayTest {
protected:
    void SetUp() override {
        MapDisplayTest::SetUp();
        Sqlite("CREATE TABLE Sites_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
               "STARTMASK SHORT, ENDMASK SHORT);"
               "CREATE TABLE Sites_Atr (GG_ID LONG, MM_MEDIA TEXT(254), NAME TEXT(40), MM_MEDIA_2 TEXT(254), "
               "MM_MEDIA_1 TEXT(254));");
        ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
        m_sites = Listed(new CPointTheme("Sites", "Sites_Crd", "Sites_Atr"), 5);
    }

    // An attribute row of Sites; the media values in slot order 0, 1, 2.
    void Site(int id, const std::string& name, const std::string& media0, const std::string& media1 = "",
              const std::string& media2 = "") {
        Sqlite("INSERT INTO Sites_Atr VALUES (" + std::to_string(id) + "," + Quoted(media0) + "," + Quoted(name) +
               "," + Quoted(media2) + "," + Quoted(media1) + ");");
    }
    static std::string Quoted(const std::string& text) {
        std::string quoted = "'";
        for (const char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }

    // What the sqlite3 program prints for the statements on the project's file.
    std::string Sqlite(const std::string& sql) const {
        const std::string script = (m_folder / "sites.sql").string();
        std::ofstream(script) << ".nullvalue NULL\n" << sql << "\n";
        return CommandOutput("sqlite3 -batch '" + std::string(mapGetDatabase()->GetDBQ()) + "' < '" + script + "'");
    }

    CTheme* m_sites = nullptr;
};
