/*
 * Finds which columns of a theme's attribute table have a reserved meaning, and counts the columns
 * the user wants. GetReservedFields first forgets earlier positions and then matches each column
 * name without regard to case, so it can be run again after the table changes. Positions are
 * zero-based column indexes, with -1 for a column that is not there.
 */
#include <strings.h>

#include <cstdlib>
#include <string>

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/theme.h"
#include "theme_tables.h"

namespace {

// Media numbers beyond this are not taken from a field name: the name would
// otherwise size the media array.
constexpr int kMostMediaNumber = 1023;

bool NameIs(const std::string& name, const char* reserved) {
    return strcasecmp(name.c_str(), reserved) == 0;
}

}  // namespace

void CTheme::GetReservedFields() {
    TxAngleField = TxHeightField = TxPenField = TxLorgField = TxLinefField = -1;
    AreaField = PerimField = LengthField = -1;
    MediaFields.clear();
    PrevPartField = -1;
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr) {
        return;
    }
    const CVLTableGeneric attributes(AttribTable, &database->Connection(), CRecordset::dynaset);
    // Pairs each reserved name with the member that takes its position, so another reserved field
    // needs a row here and a reset above.
    const struct {
        const char* name;
        int CTheme::*position;
    } reserved[] = {{"TX_ANGLE", &CTheme::TxAngleField},  {"TX_HEIGHT", &CTheme::TxHeightField},
                    {"TX_PEN", &CTheme::TxPenField},      {"TX_LORG", &CTheme::TxLorgField},
                    {"TX_LINEF", &CTheme::TxLinefField},  {"AREA", &CTheme::AreaField},
                    {"PERIM", &CTheme::PerimField},       {"LENGTH", &CTheme::LengthField},
                    {"PREV_PART", &CTheme::PrevPartField}};
    for (int column = 0; column < attributes.GetFieldCount(); ++column) {
        // Reserved words come quoted (`LENGTH`); the meaning is the bare name's.
        const std::string name = mapDisplayFieldName(attributes.GetFieldName(column));
        for (const auto& field : reserved) {
            if (NameIs(name, field.name)) {
                this->*field.position = column;
            }
        }
        if (name.size() >= 8 && strncasecmp(name.c_str(), "MM_MEDIA", 8) == 0) {
            // The number starts after the eight letters and one separator: MM_MEDIA_12 gives 12,
            // and a bare MM_MEDIA gives 0.
            const int number = name.size() > 9 ? std::atoi(name.c_str() + 9) : 0;
            // A negative number has to be refused before the casts below, which would turn it into
            // a huge size.
            if (number < 0 || number > kMostMediaNumber) {
                continue;
            }
            if (MediaFields.size() <= static_cast<std::size_t>(number)) {
                // Gaps are filled with -1: number 3 in an empty array makes four entries, of which
                // 0 to 2 stay unset.
                MediaFields.resize(static_cast<std::size_t>(number) + 1, -1);
            }
            MediaFields[static_cast<std::size_t>(number)] = column;
        }
    }
}

int CTheme::GetNumberWantedFields() const {
    const CVLTable* table = mapListedTable(AttribTable);
    if (table == nullptr) {
        return 0;
    }
    int wanted = 0;
    for (std::size_t column = 0; column < table->m_fieldNames.size(); ++column) {
        wanted += IsFieldWanted(static_cast<int>(column));
    }
    return wanted;
}
