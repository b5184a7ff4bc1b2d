#pragma once
// CVLTable: one table of the map project database, its fields as read from
// the catalogue and the row input and output on the connection of the
// CVLDatabase it is attached to. Read and write cursors are ODBC statement
// handles handed to the caller, who ends each with CloseRead or
// CloseWriteRow; the fields' buffers are shared by every cursor of the
// table, so one table serves one cursor at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui_list.h"

class CVLDatabase;
class CVLField;

class CVLTable : public UI_ELEMENT {
public:
    CVLTable();
    ~CVLTable() override;
    // The fields are copied as new fields: two tables never share one.
    CVLTable(const CVLTable& other);
    CVLTable& operator=(const CVLTable& other);

    // The SQL reserved words. A name is reserved when it occurs anywhere in
    // the text, so ID (inside IDENTITY) is.
    static const std::string m_ReservedFieldNames;

    // Set-up.
    void SetDB(CVLDatabase* database);
    // A field of the description appended, for CreateTable to make.
    void AddField(const std::string& name, int type, int size);
    // Replaces the fields and field names by what the catalogue reports for
    // the table, with the type codes of the project's column type words.
    void FindFields();
    // Replaces the index names; only a table of type "TABLE" has any.
    void FindIndexes();
    // Position of the first field of that name (case ignored) with field
    // set; -1 and null when none.
    int GetFieldByName(const char* name, CVLField** field);
    // The same, else the first field whose name as users see it (without the
    // back quotes a reserved word is kept in) is that name shown alike:
    // users name ID, not `ID`.
    int GetFieldByShownName(const char* name, CVLField** field);
    // The field at a position, null outside the list.
    CVLField* GetField(int position) const;
    // 1 when the field exists and its type is NUMERIC to DOUBLE (2 to 8).
    int IsFieldNumeric(const char* name);
    int IsFieldNumeric(int position);
    void ClearFieldBuffers();

    // Writing rows: every field of the table from its buffer (a long-text
    // field from its long-text pointer), one row per WriteRow. Null without
    // a database or on failure.
    void* InitWriteRow();
    // The ODBC code (0 or 1) when the row was added, -1 on failure.
    std::int16_t WriteRow(void* cursor);
    std::int16_t CloseWriteRow(void* cursor);

    // Reading rows: "SELECT columns FROM [name] whereAndOrder", field i bound
    // to column i + 1.
    void* InitReadRow(const char* whereAndOrder, const char* columns);
    // Runs m_statement unchanged, binding the fields the same way.
    void* SQLInitReadRow();
    // The same with a text bound to m_statement's one "?", so that no value
    // becomes part of the SQL.
    void* SQLInitReadRow(const std::string& parameter);
    // 0 or 1 for a row, 100 at the end, -1 on any other result. A NULL
    // value reads as a zeroed buffer.
    std::int16_t ReadRow(void* cursor);
    std::int16_t CloseRead(void* cursor);
    // The current buffer value of a field as text.
    std::string GetFieldAsString(int position);
    // The current buffer value of a numeric field at full precision; a
    // text-held value as far as it reads as a number; 0 for any other field
    // or a position outside the list.
    double GetFieldAsNumber(int position) const;
    std::int16_t MySQLExecDirect(void* cursor, const char* sql);

    // Whole table.
    // Deletes every row; the free's return code, -1 on failure or without a
    // database.
    std::int16_t ClearTable();
    // -1 without a database or on failure.
    int GetNumberOfRecords();
    // The statement that removes this table: DROP VIEW for a view.
    std::string DropSQL() const;

    // Distinct values: minimum and maximum (numeric fields), the count of
    // distinct non-null values and, when it is at most maxValues, the values.
    void FindUniqueFieldStuff(const char* name, int maxValues);
    int UniqueDataIsOK(const char* name);
    void SetUniqueDataNOT_OK(const char* name);

    std::string m_primaryKey;  // the field CreateTable declares primary key
    std::string m_statement;   // run by SQLInitReadRow
    std::vector<std::string> m_fieldNames;
    std::vector<std::string> m_indexNames;  // one entry per index column
    std::string m_name;
    std::string m_type;                 // upper case: "TABLE", "VIEW", ...
    std::unique_ptr<UI_LIST> m_fields;  // of CVLField, in column order
    int m_fieldCount = -1;
    CVLDatabase* m_database = nullptr;  // not owned
};
