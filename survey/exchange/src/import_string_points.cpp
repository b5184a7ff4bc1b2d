/*
 * Adds named points one after another to the database and, when asked, joins each to the point
 * stored before it.
 */
#include "survey/exchange/import_string_points.h"

#include "core/utf8_text.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "survey/entry/survey_settings_exchange.h"

void ImportStringPoints::Add(std::string_view name, double y, double x, double z, bool join) {
    char cut[17] = "";
    // Cut between two characters, so no half letter is stored.
    coreUtf8Within(name, 16).copy(cut, 16);
    SURVCOORD rec{};
    dbfPackStruct(cut, y, x, z, importCommandSettings().destinationSurface, rec);
    unsigned ref = 0;
    // A refused point leaves m_previous alone, so the next join starts from the last point stored.
    if (dbfAddCoord(rec, ref) != 1)
        return;
    if (join && m_previous != 0)
        dbfAddLine(m_previous, ref, 1, 0);
    m_previous = ref;
}
