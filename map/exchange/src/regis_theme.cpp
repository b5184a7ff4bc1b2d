/*
 * Makes a theme for a run of features and writes each feature as rows of the theme's coordinate
 * and attribute tables. CreateRegisTheme comes first: it chooses the names, fixes the theme's type
 * and makes the run that WriteRegisObject and Finish work through. Finish then commits and lets
 * the run go, so nothing can be written to the theme afterwards. RegisTheme carries the state
 * between these calls.
 */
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

constexpr int kSqlChar = 1, kSqlInteger = 4, kSqlSmallInt = 5;
constexpr int kMostNameTries = 1000;

// The first of the base name, then the base name followed by 0, 1, ...,
// whose theme and tables are all free; false (said) when none is.
bool ChooseNames(CVLDatabase& database, const std::string& baseName, RegisTheme& theme) {
    for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
        // With the base name Roads the tries are Roads, Roads0, Roads1 and so on up to Roads998,
        // the thousandth.
        theme.m_name = attempt == 0 ? baseName : baseName + std::to_string(attempt - 1);
        theme.m_attributeTable = theme.m_name + "_Atr";
        theme.m_coordTable = theme.m_name + "_Crd";
        // A result of 0 means that all three names are free; they stay in theme for the caller.
        if (database.CheckIfNewThemeNamesAllowable(theme.m_name.c_str(), theme.m_coordTable.c_str(),
                                                   theme.m_attributeTable.c_str(), 0) == 0)
            return true;
    }
    mapError(("Unable to create unique table names for theme " + baseName + " after 1000 attempts").c_str());
    return false;
}

// The attribute table's description, named by the theme run.
CVLTable* AttributeTable(int type) {
    auto* table = new CVLTable;
    // WriteRegisObject fills these columns by position, so their order here must match its indexes
    // 0 to 4.
    table->AddField("GG_ID", kSqlInteger, 4);
    table->AddField("Attrib", kSqlChar, kRegisTextWidth);
    table->AddField("KeyName", kSqlChar, kRegisTextWidth);
    if (type == kPointTheme) {
        table->AddField("TxtStr", kSqlChar, kRegisTextWidth);
        table->AddField("TX_ANGLE", kSqlSmallInt, 2);
    }
    return table;
}

}  // namespace

bool RegisTheme::Finish(bool pointRead) {
    m_run->CloseRows();
    // The record sets are closed before the commit, and the index is rebuilt only once the commit
    // has held.
    const bool kept = m_run->Commit();
    if (kept && m_written && pointRead)
        m_run->Reindex();
    m_run.reset();
    return kept;
}

int CreateRegisTheme(const std::string& baseName, bool closed, bool text, RegisTheme& theme) {
    // Text outranks closure: a closed first feature that has text still makes a point theme.
    theme.m_type = text ? kPointTheme : closed ? kRegionTheme : kLineTheme;
    theme.m_closed = closed;
    if (!ChooseNames(theme.m_database, baseName, theme))
        return 0;
    theme.m_run = std::make_unique<MapImportThemeRun>(theme.m_database, theme.m_name, theme.m_coordTable,
                                                      theme.m_attributeTable);
    // The steps stop at the first failure, leaving the run in theme.m_run, uncommitted.
    return theme.m_run->MakeTables(AttributeTable(theme.m_type)) && theme.m_run->Register(theme.m_type) &&
                   theme.m_run->OpenRows()
               ? 1
               : 0;
}

bool WriteRegisObject(RegisTheme& theme, int id, const RegisFeature& feature) {
    const RegisObjectShape shape = regisObjectShape(feature.points, feature.hasText, theme.m_closed);
    // One mask, taken from the extents of the whole object, goes into every coordinate row of it.
    const std::uint32_t mask = theme.m_database.m_pIndex->CalcMask(&shape.extents);
    // Set before the first row is tried, so an object refused halfway still counts when Finish
    // decides whether to index.
    theme.m_written = true;
    try {
        // Row 0 holds the label point and the vertices follow from 1: an object of three vertices
        // takes rows 0 to 3.
        theme.m_run->Coords().AddRow(id, 0, shape.label.x, shape.label.y, mask);
        for (std::size_t i = 0; i < shape.vertices.size(); ++i)
            theme.m_run->Coords().AddRow(id, static_cast<int>(i + 1), shape.vertices[i].x,
                                         shape.vertices[i].y, mask);
        CVLTableGeneric& row = theme.m_run->Attributes();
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
