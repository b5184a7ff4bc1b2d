/*
 * Exchanges the rows of the Themes table, one per theme, with its table names, extent and row
 * counts. It also finds the coordinate and attribute tables of a theme by name, opening the set
 * itself and walking it from the first record.
 */
#include "map/database/recordset_theme_list.h"

#include <strings.h>

#include "map/database/map_messages.h"
#include "map_text.h"

namespace {

// Must equal the number of RFX calls in DoFieldExchange.
constexpr UINT kExchangedFields = 13;
constexpr int kLongestText = 255;

}  // namespace

CVLTableThemeList::CVLTableThemeList() : CVLTableThemeList(nullptr) {}

CVLTableThemeList::CVLTableThemeList(CDatabase* database) : CRecordset(database) {
    m_nFields = kExchangedFields;
    m_nDefaultType = dynaset;
}

CVLTableThemeList::~CVLTableThemeList() = default;

std::string CVLTableThemeList::GetDefaultSQL() {
    return "[Themes]";
}

void CVLTableThemeList::DoFieldExchange(CFieldExchange* pFX) {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Text(pFX, "[Name]", m_Name, kLongestText);
    RFX_Long(pFX, "[Type]", m_Type);
    RFX_Text(pFX, "[GeographicDataTable]", m_GeographicDataTable, kLongestText);
    RFX_Text(pFX, "[AttributeDataTable]", m_AttributeDataTable, kLongestText);
    RFX_Text(pFX, "[TableOfRangeTables]", m_TableOfRangeTables, kLongestText);
    RFX_Long(pFX, "[SQLTableIndex]", m_SQLTableIndex);
    RFX_Text(pFX, "[AttribKeyName]", m_AttribKeyName, kLongestText);
    RFX_Double(pFX, "[MinLon]", m_MinLon);
    RFX_Double(pFX, "[MinLat]", m_MinLat);
    RFX_Double(pFX, "[MaxLon]", m_MaxLon);
    RFX_Double(pFX, "[MaxLat]", m_MaxLat);
    RFX_Long(pFX, "[NumAttribRows]", m_NumAttribRows);
    RFX_Long(pFX, "[NumCoordRows]", m_NumCoordRows);
}

// Case and blanks at the end of the stored name are ignored, but themeName is not trimmed: "roads"
// finds a stored "Roads  ", while "roads " does not.
int CVLTableThemeList::GetCoordAndAttribTableNames(const std::string& themeName, std::string& coordTable,
                                                   std::string& attribTable) {
    // Cleared first, so that a return of 0 leaves both names empty.
    coordTable.clear();
    attribTable.clear();
    try {
        Open();
    } catch (const CDBException&) {
        mapError("GetCoordTableName: Unable to open theme recordset");
        return 0;
    }
    for (; !IsEOF(); MoveNext()) {
        if (strcasecmp(mapTrimmedRight(m_Name).c_str(), themeName.c_str()) == 0) {
            coordTable = mapTrimmedRight(m_GeographicDataTable);
            attribTable = mapTrimmedRight(m_AttributeDataTable);
            // The set stays open on the matching row, whose other fields can still be read; a
            // search without a match closes it.
            return 1;
        }
    }
    Close();
    return 0;
}
