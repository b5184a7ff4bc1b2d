#pragma once
// CVLDatabase: the one object through which the MAP library reaches a GIS
// project's ODBC data source. It owns the connection, the table
// descriptions read from the catalogue, the type table CreateTable writes
// its column types from, the project's spatial index and its themes. The
// index and the themes are classes of the themes layer, which this layer
// cannot see: they are made and named through the hooks that layer sets
// (map_theme_hooks.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDatabase;
struct CadRect;
class CGIndex;
class CTheme;
class CVLTable;
class UI_LIST;

class CVLDatabase {
public:
    // Closed: empty table, type and theme lists and a new spatial index.
    CVLDatabase();
    // Closes an open connection; writes no theme view file (Close does,
    // first, for the map project).
    virtual ~CVLDatabase();
    CVLDatabase(const CVLDatabase&) = delete;
    CVLDatabase& operator=(const CVLDatabase&) = delete;

    // Opening and closing.
    // source: a connect string ("DSN=..;..") or a bare data source name.
    // project 1: the user's map project (SEQUENCE widening, the standard
    // tables asked for, the legend window); 0: a secondary connection.
    // Non-zero when the connection is open at the end.
    int Open(const char* source, int project);
    void Close();
    // The data-source chooser: 1 on OK with chosen the chosen or typed name
    // and newSource 1 when a typed name is not among the listed sources.
    static int SelectSource(const char* initial, std::string& chosen, int& newSource);
    // Asks for a new database file, makes it an empty SQLite database,
    // registers it as dsn and creates the standard tables; 1 on success.
    int CreateDatabase(const char* dsn);

    // The value of "DSN=" (at most 255 characters) and of the database file
    // (at most 259), empty when missing; each in a buffer of the library
    // that the next call overwrites.
    const char* GetDSN();
    const char* GetDBQ();
    // Keys of the ";"-ended pieces of the connect string: DSN, DBQ (or the
    // SQLite driver's Database) and MaxBufferSize; outputs of keys not found
    // keep their values.
    void ParseConnectString(std::string& dsn, std::string& dbq, int* maxBufferSize);

    // Data sources, no open project needed. A new project database is an
    // empty SQLite file registered for the SQLite ODBC driver.
    static int CreateSQLiteFile(const char* path);
    // request: 1 a user data source, 4 a system one; the installer's result.
    static int ConnectODBCtoSQLite(const char* dsn, const char* description, const char* path,
                                   std::uint16_t request);
    static int ConnectODBCtoACCESS(const char* dsn, const char* description, const char* dbq,
                                   std::uint16_t request);
    static int ConnectODBCtoDBASE(const char* dsn, const char* description, const char* path);
    static int DisConnectODBC_DSN(const char* dsn);

    // Tables.
    // Reads the table list from the catalogue. widen: first widens the
    // SEQUENCE columns of the coordinate tables the Themes table names;
    // false when Themes cannot be read (reported).
    bool FillTablesArray(int widen);
    // Position of the first listed table of that name (case ignored), -1
    // and a null table when none.
    int GetTableByName(const char* name, CVLTable** table);
    // 0 or 1 on success, when the database owns the description; otherwise
    // it stays the caller's.
    std::int16_t CreateTable(CVLTable* table);
    int DropTableByName(const char* name);
    // Drops every listed table, each once; stops at the first that fails
    // and reports it. 1 when every table was dropped.
    int CleanOutAllTables();
    int CreateNewCoordTable(const char* name);
    int CreateStandardGGDataTable();
    int CreateStandardThemesTable();
    int AddAttribCoordConstraints(const char* theme, const char* attributeTable, const char* coordTable);
    int WaitForCreatedTableToOpen(const char* name);

    // SQL.
    int ExecSQL(const char* statement);
    // Shows the first error record of an ODBC statement: state, two blanks,
    // message.
    static void DispErr(void* statement);

    // The project parameters row, coordinates and extents.
    // Replaces the GGData row by the project's settings and the index's
    // extents; 1 when the row was written, 0 when GGData is not listed or
    // the row layer failed (it has told why).
    int WriteGGData();
    // The same with this datum and central meridian in place of the
    // project's: a change of datum stores the row before the project file
    // takes them.
    int WriteGGData(int datum, int primeMeridian);
    // The datum and central meridian the GGData row records; false when the
    // row cannot be read.
    bool ReadGGDataDatum(int& datum, int& primeMeridian);
    // Checks the GGData row's version and projection settings against the
    // project (offering to take the row's settings when they differ and no
    // point database is open) and gives the index the row's extents; 1 when
    // the project may be used.
    int ReadGGData();
    // The themes' union widened to three times its size about its centre,
    // written out.
    void RecalcProjectExtents();
    // The index's extents, and GGData rewritten.
    void WriteOutProjectExtents(const CadRect* extents);
    // Map coordinates (the project's Lo system) and degrees; a rectangle as
    // the bounds of all its points in the other system, where its sides are
    // curved (the sides of the result in order, as the southern system swaps
    // the corners). in and out may be one.
    void MapToLonLat(double x, double y, double& longitude, double& latitude);
    void MapFromLonLat(double longitude, double latitude, double& x, double& y);
    void MapRectToLonLat(const CadRect& in, CadRect& out);
    void MapRectFromLonLat(const CadRect& in, CadRect& out);

    // The themes: the Themes rows as theme objects of the theme list, and
    // each user's view of them in the theme view file (View_<DSN>.csv in
    // the data source's per-user folder). The bodies live in the project
    // layer, which sees the theme classes.
    // Appends a Themes row of these values, no range tables, the empty
    // extents and no rows; an existing row is never changed. sqlTableIndex:
    // the SQLList row of a theme defined by views. False when the row was
    // refused (reported).
    bool UpdateThemeTable(const char* name, int type, const char* coordTable, const char* attribTable,
                          const char* keyName, int sqlTableIndex = 0);
    // Every registered theme, region themes first, then the view file.
    void LoadThemes();
    // 0 when the theme of that name (case ignored) was made and listed; -1
    // when Themes cannot be read; -2 without a usable row.
    int LoadThemeByName(const char* name);
    // A theme just registered loaded on top of the draw order; 0.
    int AppendThemeByName(const char* name);
    // The first theme of that exact name, null when none.
    CTheme* GetThemeByName(const char* name) const;
    // The first theme of that attribute table (case ignored), null when none.
    CTheme* GetThemeByAttribTableName(const char* table) const;
    // The theme of that exact name out of the list and deleted, the themes
    // after it moved up one; its tables stay.
    void RemoveThemeByName(const char* name);
    // 0 when the names are free; 1 a theme of that name, 2 the coordinate
    // table, 3 the attribute table exists (the first found); reported when
    // showMessages is non-zero.
    int CheckIfNewThemeNamesAllowable(const char* theme, const char* coordTable, const char* attribTable,
                                      int showMessages);
    // The theme view file read into the loaded themes (draw order, legend
    // defaults) and the list sorted; written from them.
    void UpdateThemesFromPersistant();
    void SaveThemesToPersistant();
    // The legend list window's rows built again, when it exists.
    void UpdateLegendDisplay();
    // Every listed theme's annotation layer made or deleted as its marked fields ask.
    void RegenAnnotation();
    // The object nearest to the map point over the visible themes; with
    // several themes finding one, the user picks the theme. 1 with the
    // outputs set, 0 when none was found or the choice was cancelled.
    int FindNearestObject(double x, double y, std::string& themeName, int& id, double& distance);

    // The connection every statement of the tables and record sets is
    // allocated on.
    CDatabase& Connection() const { return *m_database; }

    std::unique_ptr<CDatabase> m_database;
    CGIndex* m_pIndex = nullptr;  // owned; made and deleted by the themes layer's hooks
    std::vector<std::string> m_TableNames;  // parallel to m_TableList
    std::string m_strDBMSName;
    std::string m_strKeywords;
    std::string m_strSpecialChars;
    std::string m_strQuoteChar;
    std::unique_ptr<UI_LIST> m_TableList;  // of CVLTable
    int m_nTables = 0;
    std::unique_ptr<UI_LIST> m_TypeList;   // of CVLFieldType
    std::unique_ptr<UI_LIST> m_ThemeList;  // of CTheme, by draw order, smaller first; Sort() after a change

private:
    int m_project = 0;   // opened as the user's map project
    int m_viewRead = 0;  // its themes loaded with their view, which Close writes back
    // After connecting: the DBMS, the type table, the driver's words and
    // the tables; with project set, the standard tables too.
    bool ReadConnection(int project);
    // GGData and Themes listed, or made when the user asks for them.
    bool StandardTablesReady();
    void ListCatalogue();
    bool WidenSequenceColumns();
};
