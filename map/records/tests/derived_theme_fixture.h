#pragma once
// A project for the query tools: Parcels, five regions whose attribute table
// has fields named like SQL's troubles (DATE, ROAD NAME, T.F) and an owner
// O'Brien; Wells, three points; a table Owners to join (two rows for delta,
// none for charlie) and a table T holding F. What ODBC reads on the
// project's own connection is set beside what the sqlite3 program prints.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "map/database/odbc_statement.h"
#include "theme_commands_fixture.h"

class DerivedThemeTest : public ThemeCommandsTest {
protected:
    struct Parcel {
        int id;
        const char* owner;
        const char* road;
        const char* date;
        int tf;
    };
    static inline const std::vector<Parcel> kParcels = {
        {1, "abbot", "High Street", "2020-01-01", 1}, {2, "Bravo", "Mill Lane", "2021-06-30", 0},
        {3, "charlie", "High Street", "2019-03-15", 1}, {4, "O'Brien", "Low Road", "2022-11-11", 0},
        {5, "delta", "Mill Lane", "2018-07-04", 1},
    };

    // The project, with what else the test needs (extra statements).
    void OpenQueryProject(const std::string& extra = {}) {
        std::string sql = CoordTable("Parcels_Crd") +
                          "CREATE TABLE Parcels_Atr (GG_ID LONG, OWNER TEXT(30), [ROAD NAME] TEXT(30), "
                          "[DATE] TEXT(10), [T.F] LONG);" +
                          ThemeRow("Parcels", 2, "Parcels_Crd", "Parcels_Atr") + CoordTable("Wells_Crd") +
                          "CREATE TABLE Wells_Atr (GG_ID LONG, DEPTH LONG);" +
                          ThemeRow("Wells", 0, "Wells_Crd", "Wells_Atr") +
                          "CREATE TABLE Owners (NAME TEXT(30), PHONE TEXT(20));"
                          "INSERT INTO Owners VALUES ('abbot', '111'), ('Bravo', '222'), ('O''Brien', '444'), "
                          "('delta', '555'), ('delta', '556');"
                          "CREATE TABLE T (F LONG); INSERT INTO T VALUES (1);";
        for (const Parcel& p : kParcels) {
            sql += "INSERT INTO Parcels_Atr VALUES (" + std::to_string(p.id) + ", " + Quoted(p.owner) + ", " +
                   Quoted(p.road) + ", " + Quoted(p.date) + ", " + std::to_string(p.tf) + ");";
            // A square of side 1 at (10 id, 20 id), reference point at its middle.
            const double x = 10.0 * p.id, y = 20.0 * p.id;
            sql += Vertex("Parcels_Crd", p.id, 0, x + 0.5, y + 0.5) + Vertex("Parcels_Crd", p.id, 1, x, y) +
                   Vertex("Parcels_Crd", p.id, 2, x + 1, y) + Vertex("Parcels_Crd", p.id, 3, x + 1, y + 1) +
                   Vertex("Parcels_Crd", p.id, 4, x, y + 1);
        }
        for (int id = 1; id <= 3; ++id) {
            sql += "INSERT INTO Wells_Atr VALUES (" + std::to_string(id) + ", " + std::to_string(10 * id) + ");";
            sql += Vertex("Wells_Crd", id, 0, -id, -2.0 * id) + Vertex("Wells_Crd", id, 1, -id, -2.0 * id);
        }
        Open(sql + extra);
    }

    static std::string Vertex(const std::string& table, int id, int sequence, double x, double y) {
        return "INSERT INTO " + table + " VALUES (" + std::to_string(id) + ", " + std::to_string(sequence) + ", " +
               std::to_string(x) + ", " + std::to_string(y) + ", 0, 0);";
    }

    // The rows of a query read through ODBC on the project's connection, as
    // the sqlite3 program prints them ("|" between values, one row a line);
    // "failed" when the statement is refused.
    static std::string OdbcRows(const std::string& sql) {
        const TableStatement statement(mapGetDatabase()->Connection());
        if (!statement.IsAllocated() || !Succeeded(ExecDirect(statement.Handle(), sql)))
            return "failed";
        SQLSMALLINT columns = 0;
        SQLNumResultCols(statement.Handle(), &columns);
        std::string rows;
        while (Succeeded(SQLFetch(statement.Handle()))) {
            for (SQLUSMALLINT c = 1; c <= columns; ++c) {
                char value[512] = {};
                SQLLEN indicator = 0;
                SQLGetData(statement.Handle(), c, SQL_C_CHAR, value, sizeof value, &indicator);
                rows += (c > 1 ? "|" : "") + (indicator == SQL_NULL_DATA ? std::string("NULL") : std::string(value));
            }
            rows += "\n";
        }
        return rows;
    }

    // The project closed and its file gone, so that the next OpenQueryProject
    // makes it afresh.
    void ReopenLater() {
        mapGetDatabase()->m_ThemeList->Destroy();
        mapGetDatabase()->Close();
        std::filesystem::remove(File(std::string(kProject) + ".sqlite"));
        uiClearAnswers();
    }
    // The tables and views the library lists, and those sqlite3 finds, by name.
    static std::string ListedTables() {
        std::vector<std::string> names = mapGetDatabase()->m_TableNames;
        std::sort(names.begin(), names.end());
        std::string listed;
        for (const std::string& name : names)
            listed += name + "\n";
        return listed;
    }
    std::string SqliteTables() const {
        return ProjectSqlite("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name;");
    }

    // The project's schema and the rows of the tables a derived theme writes.
    std::string Registry() const {
        return ProjectSqlite(".dump");
    }
    std::string ViewSql(const std::string& view) const {
        return ProjectSqlite("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = " + Quoted(view) + ";");
    }
    std::string SqlListRows() const { return ProjectSqlite("SELECT ID, CoordsSQL, AttribSQL FROM SQLList ORDER BY ID;"); }
    std::string DerivedRow(const std::string& theme) const {
        return ProjectSqlite("SELECT Name, Type, GeographicDataTable, AttributeDataTable, TableOfRangeTables, "
                             "SQLTableIndex, AttribKeyName, NumAttribRows, NumCoordRows FROM Themes WHERE Name = " +
                             Quoted(theme) + ";");
    }
};
