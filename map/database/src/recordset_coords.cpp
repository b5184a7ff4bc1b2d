/*
 * Reads, adds and creates tables of coordinate rows, each an ID, a sequence number, a position and
 * two mask halves. The table name from the constructor or CreateTable supplies the default SQL, so
 * it has to be set before the set is opened. AddRow and TakeRow fill the members that
 * DoFieldExchange ties to the columns.
 */
#include "map/database/recordset_coords.h"

#include "map/database/map_field_names.h"

namespace {

constexpr UINT kExchangedFields = 6;

}  // namespace

CVLTableCoords::CVLTableCoords() : CVLTableCoords(nullptr) {}

CVLTableCoords::CVLTableCoords(CDatabase* database) : CVLTableCoords(std::string(), database, dynaset) {}

CVLTableCoords::CVLTableCoords(const std::string& tableName, CDatabase* database, int defaultType)
    : CRecordset(database), m_strTableName(tableName) {
    // Must change together with the RFX calls in DoFieldExchange.
    m_nFields = kExchangedFields;
    m_nDefaultType = static_cast<UINT>(defaultType);
}

CVLTableCoords::~CVLTableCoords() = default;

std::string CVLTableCoords::GetDefaultConnect() {
    return "ODBC;";
}

std::string CVLTableCoords::GetDefaultSQL() {
    return mapQuotedName(m_strTableName);
}

void CVLTableCoords::DoFieldExchange(CFieldExchange* pFX) {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, "[ID]", m_ID);
    RFX_Long(pFX, "[SEQUENCE]", m_SEQUENCE);
    RFX_Double(pFX, "[LONGITUDE]", m_LONGITUDE);
    RFX_Double(pFX, "[LATITUDE]", m_LATITUDE);
    RFX_Int(pFX, "[STARTMASK]", m_STARTMASK);
    RFX_Int(pFX, "[ENDMASK]", m_ENDMASK);
}

// Returns 0 for an empty name, a missing database or a statement the driver refuses. In the last
// case the set already carries the new name.
int CVLTableCoords::CreateTable(const std::string& tableName) {
    if (tableName.empty() || m_pDatabase == nullptr) {
        return 0;
    }
    m_strTableName = tableName;
    try {
        m_pDatabase->ExecuteSQL(
            "CREATE TABLE " + mapBackQuotedName(tableName) +
            " (ID LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, "
            "ENDMASK SHORT)");
    } catch (const CDBException&) {
        return 0;
    }
    return 1;
}

// Copies the row's six values but not the table name; nothing is stored until an Update.
void CVLTableCoords::TakeRow(const CVLTableCoords& from) {
    m_ID = from.m_ID;
    m_SEQUENCE = from.m_SEQUENCE;
    m_LONGITUDE = from.m_LONGITUDE;
    m_LATITUDE = from.m_LATITUDE;
    m_STARTMASK = from.m_STARTMASK;
    m_ENDMASK = from.m_ENDMASK;
}

void CVLTableCoords::AddRow(int id, int sequence, double longitude, double latitude, std::uint32_t mask) {
    AddNew();
    m_ID = id;
    m_SEQUENCE = sequence;
    m_LONGITUDE = longitude;
    m_LATITUDE = latitude;
    // The upper 16 bits go to STARTMASK and the lower 16 to ENDMASK: 0x00030001 is stored as 3 and
    // 1.
    m_STARTMASK = static_cast<int>(mask >> 16);
    m_ENDMASK = static_cast<int>(mask & 0xFFFF);
    Update();
}
