// Which fields of a record hold multimedia entries, and the value a record
// window keeps of them.

#include <strings.h>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/editing/multimedia.h"
#include "map/themes/theme.h"

bool mapIsMultimediaField(const std::string& fieldName) {
    // Case-blind, as the theme finds its multimedia fields.
    return strncasecmp(fieldName.c_str(), "MM_MEDIA", 8) == 0;
}

std::string mapFirstMultimediaValue(CTheme& theme,
                                    const std::function<std::string(const std::string&)>& valueOf,
                                    bool shownOnly) {
    CVLDatabase* database = mapGetDatabase();
    CVLTable* attributes = nullptr;
    if (database == nullptr || database->GetTableByName(theme.AttribTable.c_str(), &attributes) < 0) {
        return {};
    }
    for (const int column : theme.MediaFields) {
        if (column < 0 || static_cast<std::size_t>(column) >= attributes->m_fieldNames.size()) {
            continue;
        }
        if (shownOnly && theme.IsFieldWanted(column) == 0) {
            continue;
        }
        std::string value = valueOf(attributes->m_fieldNames[static_cast<std::size_t>(column)]);
        if (!value.empty()) {
            return value;
        }
    }
    return {};
}
