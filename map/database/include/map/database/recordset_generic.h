#pragma once
// CVLTableGeneric: a record set over any table or any SELECT statement of the
// project database with every column exchanged as text. The theme browser,
// queries by example, SQL queries, theme drawing and legends read and write
// attribute rows through it. Its fields come from the table's catalogue
// (BindToTable) or from the columns of the statement's result (the first
// PreBindFields after ClearAll).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/odbc/recordset.h"

class CVLTableGeneric : public CRecordset {
public:
    // Over no database: Open connects with the default connect string.
    CVLTableGeneric();
    explicit CVLTableGeneric(CDatabase* database);
    // Bound to the table's columns at once.
    CVLTableGeneric(const std::string& tableName, CDatabase* database, int defaultType);
    ~CVLTableGeneric() override;

    std::string GetDefaultConnect() override;
    std::string GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;
    void PreBindFields() override;

    // One text field per column of the table, named as SQL text wants it
    // (reserved words between back quotes); one field "[None Found]" when the
    // catalogue lists no column or cannot describe the table (a view over a
    // table that has gone). 1, or 0 when it could not be described.
    int BindToTable(const std::string& tableName);
    void AddTextField(const std::string& name, LONG width);
    // Forgets the fields and the counted number of records.
    void ClearAll();
    // The statement back to the bound table, no filter, no sort.
    void ResetDefaultSQLStatements();
    void SetDefaultSQL(const std::string& statement);
    // Runs a SELECT and makes the fields from its result columns; 1 when the
    // requery succeeded.
    int DoSQLQuery(const std::string& statement);
    // Filters by the QBE values: a row passes when every field whose QBE value
    // is set holds that text. The requery's result; 0 when no QBE value is set
    // or the set cannot be requeried.
    int DoQBE();
    // The number of rows with the most-filled column not null, by one
    // counting requery of every column; -1 when that query fails.
    LONG DetermineFieldUniqueValuesCount();
    // Counted by field counts once, then remembered until ClearAll.
    LONG GetRecordCount();
    // One count(*) statement over the table with the current filter;
    // remembered as the record count. -1 on failure, after saying so.
    LONG GetRecordCountUsingCount();
    // Requeries only the records first to first + count - 1 (from 1; a
    // negative count to the end) of the set in the sort's order, without a
    // filter; ties in the sort stand in the order of the first field, the
    // object ID. The sort stays as given, so the next requery reads all.
    BOOL RequeryPage(const std::string& sort, LONG first, LONG count);
    // The sort text that makes the next run read that page.
    std::string PageSort(const std::string& sort, LONG first, LONG count) const;
    // Reads the first field alone, in RequeryPage's order from record first
    // on, until stop(ID) says so: the number of records passed before that
    // one, -1 when stop never did (or the reading failed, after saying so).
    LONG FindObjectId(const std::string& sort, LONG first, const std::function<bool(int)>& stop);
    // The current row from 1.
    LONG GetCurrentRecord() const;
    int GetFieldCount() const;
    // Throw std::out_of_range for a position outside the fields.
    std::string GetFieldValue(int position) const;
    std::string GetFieldName(int position) const;
    // 1 with value set when a field has that name (exact case), else 0.
    int GetFieldValueByName(const std::string& name, std::string& value) const;
    // The position of the field of that name, bare or quoted as the set
    // keys it (a reserved or spaced name is held quoted), in any case; -1
    // when there is none.
    int FindFieldPosition(const std::string& name) const;
    // Shows the statement's first diagnostic: state, two blanks, message.
    void DispErr(SQLHSTMT statement);
    // The long-text fields read whole from the next requery on, not cut to
    // the width the set shows them with, so that a copy keeps every
    // character; true when there was such a field.
    bool WidenLongTexts();

    int m_nCountMode = 0;  // set while fields are exchanged as counts
    std::string m_strTableName;
    std::vector<std::string> m_FieldNames;
    std::vector<std::string> m_FieldValues;  // the current row
    std::vector<std::string> m_QBEValues;    // per field, the text DoQBE searches for
    std::vector<int> m_FieldWidths;          // the most characters a value keeps
    std::vector<LONG> m_FieldCounts;         // read in count mode; -1 until then
    std::map<std::string, int> m_NameMap;    // field name to position
    std::string m_strDefaultSQL;
    int m_bRecordCountKnown = 0;
    LONG m_nRecordCount = 0;
    int m_nFieldCount = 0;

private:
    // Makes the base rebuild its statement on the next requery even when the
    // filter and the sort are those of the last run.
    void ForgetLastStatement();
};
