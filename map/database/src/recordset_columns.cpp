/*
 * Lists a table's columns by running the ODBC catalogue function SQLColumns as a record set. The
 * caller fills in the qualifier, owner and table parameters, opens the set and steps through it,
 * one described column per record. Open gives the base class a callback that makes the catalogue
 * call, and DoFieldExchange binds the result to the members.
 */
#include "map/database/recordset_columns.h"

#include "map/database/catalogue_pattern.h"

namespace {

// An empty filter is passed as null: it matches everything.
SQLCHAR* Filter(std::string& text) {
    return text.empty() ? nullptr : reinterpret_cast<SQLCHAR*>(text.data());
}

// Pairs with Filter: SQL_NTS has the driver measure the text up to its terminating zero, while a
// null filter goes with length 0.
SQLSMALLINT FilterLength(const std::string& text) {
    return text.empty() ? 0 : SQL_NTS;
}

}  // namespace

CColumns::CColumns(CDatabase* database) : CRecordset(database) {
    // Must equal the number of RFX calls in DoFieldExchange.
    m_nFields = 11;
}

CColumns::~CColumns() = default;

// The SQL text argument is ignored, as the parameters alone decide what is listed.
BOOL CColumns::Open(UINT openType, const std::string&, DWORD options) {
    return OpenFromStatement(openType, options | noDirtyFieldCheck, [this](SQLHSTMT statement) {
        // Local copies, because SQLColumns takes pointers to non-const characters.
        std::string qualifier = m_strQualifierParam;
        std::string owner = m_strOwnerParam;
        // The connection is made by now, over the caller's database or the set's own.
        std::string table = m_strTableNameParam.empty() || m_pDatabase == nullptr
                                ? m_strTableNameParam
                                : mapCataloguePattern(*m_pDatabase, m_strTableNameParam);
        return SQLColumns(statement, Filter(qualifier), FilterLength(qualifier), Filter(owner),
                          FilterLength(owner), Filter(table), FilterLength(table), nullptr, 0);
    });
}

std::string CColumns::GetDefaultConnect() {
    return "ODBC;";
}

std::string CColumns::GetDefaultSQL() {
    return "!";
}

void CColumns::DoFieldExchange(CFieldExchange* pFX) {
    // The calls follow the column order of SQLColumns' result, so they must not be rearranged.
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Text(pFX, "table_qualifier", m_strQualifier);
    RFX_Text(pFX, "table_owner", m_strOwner);
    RFX_Text(pFX, "table_name", m_strTableName);
    RFX_Text(pFX, "column_name", m_strColumnName);
    RFX_Int(pFX, "data_type", m_nDataType);
    RFX_Text(pFX, "type_name", m_strTypeName);
    RFX_Long(pFX, "precision", m_lPrecision);
    RFX_Long(pFX, "length", m_lLength);
    RFX_Int(pFX, "scale", m_nScale);
    RFX_Int(pFX, "radix", m_nRadix);
    RFX_Int(pFX, "nullable", m_nNullable);
}
