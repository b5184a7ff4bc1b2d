/*
 * Puts the driver's escape text before each wildcard or escape character, so that a name holding
 * "_" matches only itself; without a reported escape the name stays unchanged.
 */
#include "map/database/catalogue_pattern.h"

#include "platform/odbc/odbc_database.h"

std::string mapCataloguePattern(const CDatabase& database, const std::string& name) {
    std::string escape;
    if (!database.GetInfo(SQL_SEARCH_PATTERN_ESCAPE, escape, 4) || escape.empty()) {
        return name;
    }
    std::string pattern;
    for (char c : name) {
        if (c == '_' || c == '%' || escape.find(c) != std::string::npos) {
            pattern += escape;
        }
        pattern += c;
    }
    return pattern;
}
