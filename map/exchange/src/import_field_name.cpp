/*
 * Turns a source column's name into one a new table can take: mapImportFieldName moves it away
 * from leading digits and reserved words, mapImportFreeName away from columns already there.
 */
#include "map/exchange/import_field_name.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

#include "map/database/vl_table.h"

namespace {

bool Reserved(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The reserved names are searched as one text, so a mere part of one counts as reserved too.
    return CVLTable::m_ReservedFieldNames.find(name) != std::string::npos;
}

}  // namespace

std::string mapImportFieldName(std::string name) {
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])))
        name = "A" + name;
    // Ends: a name longer than the reserved words' text occurs in it nowhere.
    while (Reserved(name))
        name += '_';
    return name;
}

std::string mapImportFreeName(std::string name, const std::vector<std::string>& columns) {
    const auto taken = [&] {
        // Case is ignored: with columns "name" and "NameA", "NAME" becomes "NAMEAA".
        return std::any_of(columns.begin(), columns.end(),
                           [&](const std::string& column) { return strcasecmp(column.c_str(), name.c_str()) == 0; });
    };
    while (taken())
        name += 'A';
    return name;
}
