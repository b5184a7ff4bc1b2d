#include "regis_theme.h"

#include <cstdint>

#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/exchange/regis_lines.h"
#include "map/exchange/regis_object.h"
#include "map/exchange/regis_reader.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"

namespace {

constexpr const char* kKeyField = "GG_ID";
constexpr int kSqlChar = 1, kSqlInteger = 4, kSqlSmallInt = 5;
constexpr int kMostNameTries = 1000;

// The first of the base name, then the base name followed by 0, 1, ...,
// whose theme and tables are all free; false (said) when none is.
bool ChooseNames(CVLDatabase& database, const std::string& baseName, RegisTheme& theme) {
    for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
        theme.m_name = attempt == 0 ? baseName : baseName + std::to_string(attempt - 1);
        theme.m_attributeTable = theme.m_name + "_Atr";
        theme.m_coordTable = theme.m_name + "_Crd";
        if (database.CheckIfNewThemeNamesAllowable(theme.m_name.c_str(), theme.m_coordTable.c_str(),
                                                   theme.m_attributeTable.c_str(), 0) == 0)
            return true;
    }
    mapError(("Unable to create unique table names for theme " + baseName + " after 1000 attempts").c_str());
    return false;
}

bool MakeAttributeTable(CVLDatabase& database, const RegisTheme& theme) {
    auto* table = new CVLTable;
    table->m_name = theme.m_attributeTable;
    table->AddField(kKeyField, kSqlInteger, 4);
    table->AddField("Attrib", kSqlChar, kRegisTextWidth);
    table->AddField("KeyName", kSqlChar, kRegisTextWidth);
    if (theme.m_type == kPointTheme) {
        table->AddField("TxtStr", kSqlChar, kRegisTextWidth);
        table->AddField("TX_ANGLE", kSqlSmallInt, 2);
    }
    const std::int16_t created = database.CreateTable(table);
    if (created != 0 && created != 1) {
        delete table;  // still ours; the database has said why
        return false;
    }
    return true;
}

void WriteCoordRow(CVLTableCoords& rows, int id, int sequence, const _CadPt& point, std::uint32_t mask) {
    rows.AddNew();
    rows.m_ID = id;
    rows.m_SEQUENCE = sequence;
    rows.m_LONGITUDE = point.x;
    rows.m_LATITUDE = point.y;
    rows.m_STARTMASK = static_cast<int>(mask >> 16);
    rows.m_ENDMASK = static_cast<int>(mask & 0xFFFF);
    rows.Update();
}

}  // namespace

RegisTheme::RegisTheme(CVLDatabase& database)
    : m_database(database), m_transaction(database.Connection()), m_made(database) {}

RegisTheme::~RegisTheme() {
    CloseRecordSets();
}

void RegisTheme::CloseRecordSets() {
    for (CRecordset* rows :
         {static_cast<CRecordset*>(m_coords.get()), static_cast<CRecordset*>(m_attributes.get())})
        if (rows != nullptr && rows->IsOpen())
            rows->Close();
}

bool RegisTheme::Finish(bool pointRead) {
    CloseRecordSets();
    m_made.Keep();
    if (!m_transaction.Commit()) {
        // The database holds nothing of the run: nor may the lists.
        m_database.RemoveThemeByName(m_name.c_str());
        m_database.FillTablesArray(0);
        mapError(("Unable to save theme " + m_name).c_str());
        return false;
    }
    if (m_written && pointRead) {
        if (m_database.m_ThemeList->Count() == 1)
            m_database.m_pIndex->Reindex();
        else
            m_database.m_pIndex->ReindexThemeByName(m_name.c_str());
    }
    return true;
}

int CreateRegisTheme(const std::string& baseName, bool closed, bool text, RegisTheme& theme) {
    CVLDatabase& database = theme.m_database;
    theme.m_type = text ? kPointTheme : closed ? kRegionTheme : kLineTheme;
    theme.m_closed = closed;
    if (!ChooseNames(database, baseName, theme))
        return 0;
    if (!database.CreateNewCoordTable(theme.m_coordTable.c_str()))
        return 0;
    theme.m_made.Table(theme.m_coordTable);
    if (!MakeAttributeTable(database, theme))
        return 0;
    theme.m_made.Table(theme.m_attributeTable);
    if (!database.WaitForCreatedTableToOpen(theme.m_attributeTable.c_str())) {
        mapError("Timed out waiting for table creation");
        return 0;
    }
    database.UpdateThemeTable(theme.m_name.c_str(), theme.m_type, theme.m_coordTable.c_str(),
                              theme.m_attributeTable.c_str(), kKeyField);
    theme.m_made.Theme(theme.m_name);
    database.AppendThemeByName(theme.m_name.c_str());
    if (database.GetThemeByName(theme.m_name.c_str()) == nullptr)
        return 0;  // the theme table has said why
    try {
        // Rows are only added: forward-only sets keep none of them in memory.
        theme.m_coords = std::make_unique<CVLTableCoords>(theme.m_coordTable, &database.Connection(),
                                                          CRecordset::forwardOnly);
        theme.m_coords->Open();
        theme.m_attributes = std::make_unique<CVLTableGeneric>(theme.m_attributeTable, &database.Connection(),
                                                               CRecordset::forwardOnly);
        theme.m_attributes->Open();
    } catch (const CDBException& failure) {
        failure.ReportError();
        return 0;
    }
    return 1;
}

bool WriteRegisObject(RegisTheme& theme, int id, const RegisFeature& feature) {
    const RegisObjectShape shape = regisObjectShape(feature.points, feature.hasText, theme.m_closed);
    const std::uint32_t mask = theme.m_database.m_pIndex->CalcMask(&shape.extents);
    theme.m_written = true;
    try {
        WriteCoordRow(*theme.m_coords, id, 0, shape.label, mask);
        for (std::size_t i = 0; i < shape.vertices.size(); ++i)
            WriteCoordRow(*theme.m_coords, id, static_cast<int>(i + 1), shape.vertices[i], mask);
        CVLTableGeneric& row = *theme.m_attributes;
        row.AddNew();
        row.SetFieldNull(nullptr, FALSE);  // an empty value is empty, not NULL
        row.m_FieldValues[0] = std::to_string(id);
        row.m_FieldValues[1] = feature.description;
        row.m_FieldValues[2] = feature.keyText;
        // Only a point object of a point theme has a text; the text columns
        // of any other object of the theme hold none.
        if (theme.m_type == kPointTheme) {
            if (shape.kind == kPointTheme) {
                row.m_FieldValues[3] = feature.text;
                row.m_FieldValues[4] = std::to_string(feature.angle);
            } else {
                row.SetFieldNull(&row.m_FieldValues[3]);
                row.SetFieldNull(&row.m_FieldValues[4]);
            }
        }
        row.Update();
        return true;
    } catch (const CDBException& refused) {
        refused.ReportError();
        return false;
    }
}
