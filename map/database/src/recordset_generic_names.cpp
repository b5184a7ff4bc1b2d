/*
 * Turns a field name into text for a SQL statement, either as mapCheckFieldName leaves it or
 * always as a quoted identifier.
 */
#include "recordset_generic_names.h"

#include "map/database/map_field_names.h"

namespace {

bool IsQuoted(const std::string& name) {
    // Without the length test a lone quote would count as both opening and closing.
    return name.size() >= 2 &&
           ((name.front() == '[' && name.back() == ']') || (name.front() == '`' && name.back() == '`') ||
            (name.front() == '"' && name.back() == '"'));
}

}  // namespace

std::string mapRecordsetFieldSql(const std::string& name) {
    std::string sql = name;
    mapCheckFieldName(sql);
    return sql;
}

std::string mapRecordsetFieldIdentifier(const std::string& name) {
    const std::string sql = mapRecordsetFieldSql(name);
    return IsQuoted(sql) ? sql : "[" + sql + "]";
}
