/*
 * Exchanges the rows of the SQLList table, each an ID with one statement for coordinates and one
 * for attributes.
 */
#include "map/database/recordset_sql_list.h"

namespace {

// Must equal the number of RFX calls in DoFieldExchange.
constexpr UINT kExchangedFields = 3;
// The length limit handed to RFX_Text for both statements.
constexpr int kLongestStatement = 1024;

}  // namespace

CVLTableSQLList::CVLTableSQLList() : CVLTableSQLList(nullptr) {}

CVLTableSQLList::CVLTableSQLList(CDatabase* database) : CRecordset(database) {
    m_nFields = kExchangedFields;
    m_nDefaultType = dynaset;
}

CVLTableSQLList::~CVLTableSQLList() = default;

std::string CVLTableSQLList::GetDefaultConnect() {
    return "ODBC;";
}

std::string CVLTableSQLList::GetDefaultSQL() {
    return "[SQLList]";
}

void CVLTableSQLList::DoFieldExchange(CFieldExchange* pFX) {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, "[ID]", m_ID);
    RFX_Text(pFX, "[CoordsSQL]", m_CoordsSQL, kLongestStatement);
    RFX_Text(pFX, "[AttribSQL]", m_AttribSQL, kLongestStatement);
}
