// The GGData row written from the project's settings and read back against
// them when a map project opens.

#include <strings.h>

#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "map/database/map_messages.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/map_transaction.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "platform/ui/message_box.h"
#include "project_parameters.h"

namespace {

CadRect IndexExtents(CGIndex* index) {
    const MapIndexHooks& hooks = mapIndexHooks();
    return index != nullptr && hooks.indexExtents != nullptr ? hooks.indexExtents(index) : CadRect::Empty();
}

// A point database named by the project: its projection settings are not
// the map project's to change.
bool ProjectHasPointDatabase() {
    char name[260] = {};
    coreGetJobDefault("Global", "Quorvale", "<none>", name, sizeof name);
    return strcasecmp(name, "<none>") != 0;
}

bool UserTakesStoredSettings() {
    return MessageBox(mapMessageOwner(),
                      "Projection parameters in database do not match those in project\n\n"
                      "Would you like the project updated ?",
                      "Projection Mismatch", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The layout check before the row is read: the third column names the
// current layout.
bool IsCurrentLayout(const CVLTable& table) {
    const CVLField* third = table.GetField(2);
    if (third != nullptr && third->m_name == "HCoord")
        return true;
    mapError(table.m_fieldCount == kGGDataColumns
                 ? "Invalid version of a MAP project.\nYou will need to recreate your database."
                 : "Very old version of a MAP project.\nYou will need to recreate your database.");
    return false;
}

int WriteGGDataRow(CVLDatabase& database, const GGDataRow& row) {
    CVLTable* table = nullptr;
    if (database.GetTableByName("GGData", &table) < 0 || table == nullptr)
        return 0;
    // The old row goes only with the new one in its place.
    MapTransaction replacement(database.Connection());
    if (table->ClearTable() < 0)
        return 0;
    PutGGDataRow(*table, row);
    void* cursor = table->InitWriteRow();
    if (cursor == nullptr)
        return 0;
    const bool written = table->WriteRow(cursor) >= 0;
    const std::int16_t closed = table->CloseWriteRow(cursor);
    // The row layer has told each failure; the caller learns whether the new
    // row is there.
    return written && (closed == 0 || closed == 1) && replacement.Commit() ? 1 : 0;
}

}  // namespace

int CVLDatabase::WriteGGData() {
    return WriteGGDataRow(*this, ProjectGGDataRow(IndexExtents(m_pIndex)));
}

int CVLDatabase::WriteGGData(int datum, int primeMeridian) {
    GGDataRow row = ProjectGGDataRow(IndexExtents(m_pIndex));
    row.datum = datum;
    row.lo = primeMeridian;
    return WriteGGDataRow(*this, row);
}

bool CVLDatabase::ReadGGDataDatum(int& datum, int& primeMeridian) {
    CVLTable* table = nullptr;
    if (GetTableByName("GGData", &table) < 0 || table == nullptr || table->m_fieldCount != kGGDataColumns)
        return false;
    void* cursor = table->InitReadRow("", "*");
    if (cursor == nullptr)
        return false;
    const std::int16_t read = table->ReadRow(cursor);
    table->CloseRead(cursor);
    if (read != 0 && read != 1)
        return false;
    const GGDataRow stored = GGDataRowOfBuffers(*table);
    datum = stored.datum;
    primeMeridian = stored.lo;
    return true;
}

int CVLDatabase::ReadGGData() {
    CVLTable* table = nullptr;
    if (GetTableByName("GGData", &table) < 0 || table == nullptr || !IsCurrentLayout(*table))
        return 0;
    void* cursor = table->InitReadRow("", "*");
    const std::int16_t read = cursor != nullptr ? table->ReadRow(cursor) : -1;
    if (read != 0 && read != 1) {
        if (cursor != nullptr)
            table->CloseRead(cursor);
        mapError("Unable to read project table");
        return 0;
    }
    const GGDataRow stored = GGDataRowOfBuffers(*table);
    std::string refusal;
    if (table->m_fieldCount != kGGDataColumns) {
        refusal = "Invalid version of a MAP project.\nYou will need to recreate your database";
    } else if (stored.version != kGGDataVersion) {
        char text[800];
        std::snprintf(text, sizeof text, "Database version mismatch.\nShould be: %.1lf\nValue read: %.1lf",
                      kGGDataVersion, stored.version);
        refusal = text;
    }
    if (!refusal.empty()) {
        table->CloseRead(cursor);
        mapError(refusal.c_str());
        return 0;
    }
    const std::string mismatch = GGDataMismatch(stored, ProjectGGDataRow(CadRect::Empty()));
    if (!mismatch.empty()) {
        mapError(mismatch.c_str());
        if (ProjectHasPointDatabase() || !UserTakesStoredSettings()) {
            table->CloseRead(cursor);
            return 0;
        }
        TakeProjectSettingsFrom(stored);
    }
    const MapIndexHooks& hooks = mapIndexHooks();
    if (m_pIndex != nullptr && hooks.setIndexExtents != nullptr)
        hooks.setIndexExtents(m_pIndex, stored.extents);
    table->CloseRead(cursor);
    return 1;
}
