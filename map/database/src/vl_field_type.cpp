#include "map/database/vl_field_type.h"

#include "map_text.h"
#include "platform/odbc/odbc_api.h"
#include "platform/odbc/recordset.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

struct ProjectWord {
    const char* word;
    int sqlType;
};

// Where the type table gives one word to two codes (DOUBLE, SINGLE,
// DATETIME), the code an Access driver reports for the word. DECIMAL, which
// the SQLite driver reports as VARCHAR, is numeric.
constexpr ProjectWord kProjectWords[] = {
    {"LONG", SQL_INTEGER},     {"SHORT", SQL_SMALLINT},     {"DOUBLE", SQL_DOUBLE},
    {"SINGLE", SQL_REAL},      {"CHAR", SQL_CHAR},          {"LONGTEXT", SQL_LONGVARCHAR},
    {"CURRENCY", SQL_NUMERIC}, {"DATETIME", SQL_TIMESTAMP}, {"LOGICAL", SQL_BIT},
    {"DECIMAL", SQL_DECIMAL},
};

std::string BaseWord(const std::string& typeName) {
    std::string word = typeName.substr(0, typeName.find('('));
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back()))) {
        word.pop_back();
    }
    return mapUpperText(word);
}

}  // namespace

int mapTypeCodeFromDeclared(const std::string& typeName, int reportedType) {
    const std::string word = BaseWord(typeName);
    const auto known = std::find_if(std::begin(kProjectWords), std::end(kProjectWords),
                                    [&](const ProjectWord& entry) { return word == entry.word; });
    if (known != std::end(kProjectWords)) {
        return known->sqlType;
    }
    // TEXT with a length is the type table's VARCHAR; a bare TEXT, as SQLite
    // tables made elsewhere declare it, holds text of any length.
    if (word == "TEXT" && typeName.find('(') != std::string::npos) {
        return SQL_VARCHAR;
    }
    switch (reportedType) {
        case SQL_TYPE_DATE:
            return SQL_DATE;
        case SQL_TYPE_TIME:
            return SQL_TIME;
        case SQL_TYPE_TIMESTAMP:
            return SQL_TIMESTAMP;
        default:
            return reportedType;
    }
}

int mapResultColumnType(const CRecordset& set, short index) {
    CODBCFieldInfo info;
    set.GetODBCFieldInfo(index, info);
    char declared[128] = {};
    SQLSMALLINT declaredLength = 0;
    SQLColAttribute(set.m_hstmt, static_cast<SQLUSMALLINT>(index + 1), SQL_DESC_TYPE_NAME, declared,
                    sizeof declared, &declaredLength, nullptr);
    return mapTypeCodeFromDeclared(declared, info.m_nSQLType);
}
