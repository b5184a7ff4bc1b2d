#pragma once
// CVLTableSQLList: the rows of the project's SQLList table. A theme defined
// by SQL statements names its row by the Themes column SQLTableIndex; the
// row holds the statement giving its coordinates and the one giving its
// attributes.

#include <string>

#include "platform/odbc/recordset.h"

class CVLTableSQLList : public CRecordset {
public:
    // Over no database: Open connects with the default connect string.
    CVLTableSQLList();
    explicit CVLTableSQLList(CDatabase* database);
    ~CVLTableSQLList() override;

    std::string GetDefaultConnect() override;
    std::string GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;

    LONG m_ID = 0;
    std::string m_CoordsSQL;
    std::string m_AttribSQL;
};
