#pragma once
// One theme of a Regis import while its run of features lasts: its tables,
// Themes row and record sets, all in one transaction, so that a run cut
// short leaves nothing behind and the themes finished before stay.

#include <memory>
#include <string>

#include "map/database/map_made_tables.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"

class CVLDatabase;
struct RegisFeature;

class RegisTheme {
public:
    explicit RegisTheme(CVLDatabase& database);
    // Unless finished: the record sets closed, what the run made dropped.
    ~RegisTheme();
    RegisTheme(const RegisTheme&) = delete;
    RegisTheme& operator=(const RegisTheme&) = delete;

    // The run's end: the record sets closed, the rows committed and the
    // theme's objects indexed; false (said) when the commit failed and the
    // theme is gone.
    bool Finish(bool pointRead);

    CVLDatabase& m_database;
    std::string m_name, m_attributeTable, m_coordTable;
    int m_type = 0;
    bool m_closed = false;  // the theme's first feature was closed
    bool m_written = false;
    MapTransaction m_transaction;  // first made, last undone
    MapMadeTables m_made;
    std::unique_ptr<CVLTableCoords> m_coords;
    std::unique_ptr<CVLTableGeneric> m_attributes;

private:
    void CloseRecordSets();
};

// The theme named from the base name and the first free counter, its type
// from the first feature's flags; 1 when made and its record sets open, 0
// (said) when not.
int CreateRegisTheme(const std::string& baseName, bool closed, bool text, RegisTheme& theme);

// The feature as object id of the theme: coordinate rows, then the
// attribute row. False when the database refused a row (said).
bool WriteRegisObject(RegisTheme& theme, int id, const RegisFeature& feature);
