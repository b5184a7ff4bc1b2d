/*
 * Turns the columns of an open source set into a table description, from which the import creates
 * the copied theme's attribute table.
 */
#include "project_import_fields.h"

#include <algorithm>

#include "map/database/recordset_generic.h"
#include "map/database/vl_field.h"
#include "map/database/vl_field_type.h"
#include "map/database/vl_table.h"
#include "map/exchange/import_field_name.h"

CVLTable* DescribeImportedTable(const CVLTableGeneric& source, const std::string& table) {
    auto* description = new CVLTable;
    description->m_name = table;
    // The smaller count keeps the width lookup in range; a column without a recorded width is left
    // out.
    const auto columns = std::min<std::size_t>(static_cast<std::size_t>(source.GetODBCFieldCount()),
                                               source.m_FieldWidths.size());
    for (short i = 0; static_cast<std::size_t>(i) < columns; ++i) {
        CODBCFieldInfo info;
        source.GetODBCFieldInfo(i, info);
        description->AddField(mapImportFieldName(info.m_strName), mapResultColumnType(source, i),
                              source.m_FieldWidths[static_cast<std::size_t>(i)]);
        // Fetching by i relies on the description starting empty and gaining one field per pass,
        // so field and source column share an index.
        CVLField* field = description->GetField(i);
        field->m_precision = static_cast<int>(info.m_nPrecision);
        field->m_scale = info.m_nScale;
    }
    return description;
}
