#include "copied_table.h"

#include "map/database/map_field_names.h"
#include "map/database/recordset_columns.h"
#include "platform/odbc/db_exception.h"

namespace {

// A column without a declared type (SQLite allows it) stays without one.
std::string Column(const std::string& name, const std::string& type) {
    return type.empty() ? mapQuotedName(name) : mapQuotedName(name) + " " + type;
}

}  // namespace

std::string mapCopiedTableStatement(CDatabase& database, const std::string& source, const std::string& copy,
                                    const std::vector<std::uint32_t>& flags) {
    CColumns catalogue(&database);
    catalogue.m_strTableNameParam = source;
    std::string columns;
    try {
        if (catalogue.Open(CRecordset::forwardOnly, std::string(), CRecordset::readOnly) == 0)
            return {};
        for (std::size_t i = 0; !catalogue.IsEOF(); catalogue.MoveNext(), ++i) {
            if (i == 0)
                columns = Column("GG_ID", catalogue.m_strTypeName);
            else if (i < flags.size() && flags[i] != 0)
                columns += ", " + Column(catalogue.m_strColumnName, catalogue.m_strTypeName);
        }
        catalogue.Close();
    } catch (const CDBException& refused) {
        refused.ReportError();
        return {};
    }
    return columns.empty() ? std::string() : "CREATE TABLE " + mapQuotedName(copy) + " (" + columns + ")";
}
