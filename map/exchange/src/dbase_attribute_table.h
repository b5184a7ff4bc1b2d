#pragma once
// The attribute table of a theme made from an older map table: "GG_ID", the
// object number, then one column per dBase field that is not geometry,
// typed by the field's type, and its rows written from the records.

#include <string>
#include <vector>

#include "dbase_map_table.h"

class CVLDatabase;
class CVLField;
class CVLTable;

class DBaseAttributeTable {
public:
    DBaseAttributeTable(const DBaseMapTable& source, DBaseImportType type);
    ~DBaseAttributeTable();
    DBaseAttributeTable(const DBaseAttributeTable&) = delete;
    DBaseAttributeTable& operator=(const DBaseAttributeTable&) = delete;

    // The table's description, for the database to make.
    CVLTable* Describe() const;
    // Starts the buffered writing of the table created; false when it
    // cannot start (said).
    bool StartWriting(CVLDatabase& database, const std::string& name);
    // The row of object id from the source's current record.
    void WriteRow(int id);
    void EndWriting();

private:
    void PutValue(CVLField& column, int position, std::string& longText) const;

    const DBaseMapTable& m_source;
    std::vector<int> m_copied;  // source field positions, in field order
    CVLTable* m_table = nullptr;
    void* m_cursor = nullptr;
    std::vector<std::string> m_longTexts;  // the row's long texts, the columns point into
};
