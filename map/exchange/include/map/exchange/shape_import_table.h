#pragma once
// The attribute table of a shapefile's theme from its DBF: "GG_ID", the
// previous part's object ("PREV_PART", unless the DBF has a field of that
// name), then the DBF's fields up to the first without a name, each row's
// values as text.

#include <shapefil.h>

#include <string>
#include <vector>

class CVLDatabase;
class CVLTable;

class ShapeImportTable {
public:
    explicit ShapeImportTable(DBFHandle dbf);

    // The table's description, for the database to make.
    CVLTable* Description() const;
    // The indexes that find a shape's parts again.
    void CreateIndexes(CVLDatabase& database, const std::string& table) const;
    // The row of object id of the DBF's record (none for a negative one or
    // one past the DBF's records), in column order.
    void Values(int record, int id, int previousPart, std::vector<std::string>& values) const;

private:
    struct Column {
        int type;   // SQL type code
        int size;
        int field;  // the DBF field; -1 for the object and part links
        DBFFieldType kind;
    };
    std::string Value(int record, const Column& column) const;

    DBFHandle m_dbf;
    std::vector<std::string> m_names;
    std::vector<Column> m_columns;
    bool m_ownPreviousPart = false;
};
