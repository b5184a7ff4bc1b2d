#pragma once
// CVLTableThemeList: the rows of the project's Themes table, one a theme:
// its kind, its coordinate, attribute and range tables, its SQL list row,
// its key field, extents and row counts.

#include <string>

#include "platform/odbc/recordset.h"

class CVLTableThemeList : public CRecordset {
public:
    // Over no database: Open connects with the base's default connect string.
    CVLTableThemeList();
    explicit CVLTableThemeList(CDatabase* database);
    ~CVLTableThemeList() override;

    std::string GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;

    // Opens the set and finds the theme's row (name compared ignoring case
    // and trailing blanks): 1 with both table names set and the set left
    // open at that row; 0 with both emptied otherwise (the set closed when no
    // row matched, a message when it could not be opened).
    int GetCoordAndAttribTableNames(const std::string& themeName, std::string& coordTable,
                                    std::string& attribTable);

    std::string m_Name;
    LONG m_Type = 0;  // 0 point, 1 line, 2 region
    std::string m_GeographicDataTable;
    std::string m_AttributeDataTable;
    std::string m_TableOfRangeTables;
    LONG m_SQLTableIndex = 0;  // the SQLList row; 0 for a theme over tables
    std::string m_AttribKeyName = "ID";
    double m_MinLon = 0.0;
    double m_MinLat = 0.0;
    double m_MaxLon = 0.0;
    double m_MaxLat = 0.0;
    LONG m_NumAttribRows = 0;
    LONG m_NumCoordRows = 0;
};
