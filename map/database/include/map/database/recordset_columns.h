#pragma once
// CColumns: the ODBC catalogue of a table's columns (SQLColumns) as a record
// set, one row per column in column order. The generic record set learns a
// table's fields from it.

#include <string>

#include "platform/odbc/recordset.h"

class CColumns : public CRecordset {
public:
    explicit CColumns(CDatabase* database);
    ~CColumns() override;

    // Asks the catalogue for the columns matching the qualifier, owner and
    // table name filters (an empty filter matches all); the statement is not
    // used. 0 when no statement could be made; a refused catalogue call
    // throws CDBException (the set closed). 1 with the first row current.
    BOOL Open(UINT openType = AFX_DB_USE_DEFAULT_TYPE, const std::string& sql = std::string(),
              DWORD options = none) override;
    std::string GetDefaultConnect() override;
    std::string GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;

    // Filters; the column name is not passed to the catalogue.
    std::string m_strQualifierParam;
    std::string m_strOwnerParam;
    std::string m_strTableNameParam;
    std::string m_strColumnNameParam;

    std::string m_strQualifier;
    std::string m_strOwner;
    std::string m_strTableName;
    std::string m_strColumnName;
    int m_nDataType = 0;
    std::string m_strTypeName;
    LONG m_lPrecision = 0;
    LONG m_lLength = 0;
    int m_nScale = 0;
    int m_nRadix = 0;
    int m_nNullable = 1;
};
