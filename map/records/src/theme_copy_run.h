#pragma once
// What a copy into a new theme makes before it writes records: the two new
// tables and the theme's THEMES row. Unless the copy gets as far as writing
// records, all of it goes again: a THEMES row without its tables would list
// a theme that cannot be drawn, and a table left behind would block the
// name the next time.

#include "copied_table.h"
#include "map/database/map_made_tables.h"
#include "platform/win/windefs.h"
#include "map/records/theme_copy.h"

class CTheme;
class CVLDatabase;
class CVLTableGeneric;

class ThemeCopyRun {
public:
    ThemeCopyRun(CVLDatabase& database, const ThemeCopyRequest& request);
    ~ThemeCopyRun();
    ThemeCopyRun(const ThemeCopyRun&) = delete;
    ThemeCopyRun& operator=(const ThemeCopyRun&) = delete;

    // The coordinate table, then the attribute table declared from the
    // source set's table; false when either was refused (said).
    bool MakeTables(const CVLTableGeneric& records);
    // The THEMES row: the source's kind and key; false when the row is not
    // there afterwards (the refusal said).
    bool Register(const CTheme& source);
    // Both new tables open as record sets that take new records, and from
    // then on are kept; false after saying which did not.
    bool OpenTables(HWND owner);

    // The attribute table's columns, as the copy and the source name them.
    const CopiedColumns& Columns() const { return m_columns; }

private:
    bool Refused(const std::string& table, HWND owner) const;

    CVLDatabase& m_database;
    const ThemeCopyRequest& m_request;
    CopiedColumns m_columns;
    bool m_registered = false;
    bool m_kept = false;
    MapMadeTables m_made;
};
