/*
 * Builds the CREATE TABLE statement and the matching column lists for copying a theme's
 * attributes. One pass over the source's catalogue fills all the lists, so the names for the copy
 * and for the source stay in the same order and pair up by position.
 */
#include "copied_table.h"

#include "map/database/map_field_names.h"
#include "map/database/recordset_columns.h"
#include "platform/odbc/db_exception.h"

namespace {

// A column without a declared type (SQLite allows it) stays without one.
std::string Declared(const std::string& name, const std::string& type) {
    return type.empty() ? mapQuotedName(name) : mapQuotedName(name) + " " + type;
}

void Append(std::string& list, const std::string& item) {
    list += list.empty() ? item : ", " + item;
}

}  // namespace

CopiedColumns mapCopiedColumns(CDatabase& database, const std::string& source, const std::string& copy,
                               const std::vector<std::uint32_t>& flags) {
    CColumns catalogue(&database);
    catalogue.m_strTableNameParam = source;
    CopiedColumns columns;
    std::string declared;
    try {
        if (catalogue.Open(CRecordset::forwardOnly, std::string(), CRecordset::readOnly) == 0)
            return {};
        for (std::size_t i = 0; !catalogue.IsEOF(); catalogue.MoveNext(), ++i) {
            // The first column is taken whatever its flag. With flags 0, 1, 0 and four columns,
            // the first two are copied; the fourth has no flag and is left out.
            if (i != 0 && (i >= flags.size() || flags[i] == 0))
                continue;
            const std::string name = i == 0 ? "GG_ID" : catalogue.m_strColumnName;
            Append(declared, Declared(name, catalogue.m_strTypeName));
            Append(columns.copyNames, mapQuotedName(name));
            Append(columns.sourceNames, mapQuotedName(catalogue.m_strColumnName));
            if (i == 0)
                columns.sourceKey = mapQuotedName(catalogue.m_strColumnName);
        }
        catalogue.Close();
    } catch (const CDBException& refused) {
        refused.ReportError();
        return {};
    }
    // A catalogue that lists no columns leaves every text empty, the same result as a failed read.
    if (!declared.empty())
        columns.create = "CREATE TABLE " + mapQuotedName(copy) + " (" + declared + ")";
    return columns;
}
