/*
 * Reads one attribute row by key and hands out its fields as text. Read must come before ValueAt
 * and ColumnOf, since it makes the table copy whose buffers they use. Its outcome is kept, so the
 * placeholder filling can call it for each field without another query.
 */
#include "multimedia_row.h"

#include <cstdlib>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/theme.h"
#include "platform/odbc/odbc_api.h"
#include "platform/ui/wnd.h"

tMultimediaRow::tMultimediaRow(CWnd* owner, CTheme& theme, const std::string& objectId, tMultimediaId idKind)
    : m_owner(owner), m_theme(theme), m_objectId(objectId), m_idKind(idKind) {}

tMultimediaRow::~tMultimediaRow() = default;

tMultimediaRow::State tMultimediaRow::Read() {
    // Failures are kept too: a missing row is reported once, and later calls return NoRow
    // silently.
    if (m_state) {
        return *m_state;
    }
    CVLDatabase* database = mapGetDatabase();
    CVLTable* listed = nullptr;
    if (database == nullptr || database->GetTableByName(m_theme.AttribTable.c_str(), &listed) < 0) {
        return *(m_state = State::NoTable);
    }
    // A copy: the listed table's buffers serve other readers.
    m_table = std::make_unique<CVLTable>(*listed);
    m_table->SetDB(database);
    m_table->m_statement = "SELECT * FROM " + mapQuotedName(m_theme.AttribTable) + " WHERE (" +
                           mapQuotedName(mapDisplayFieldName(m_theme.KeyName)) + "=?)";
    void* cursor = m_table->SQLInitReadRow(m_objectId);
    if (cursor == nullptr) {
        // The table layer has told why.
        return *(m_state = State::NoTable);
    }
    const std::int16_t read = m_table->ReadRow(cursor);
    // The cursor is closed before the result is judged, so the missing-row path does not leave it
    // open during the message.
    m_table->CloseRead(cursor);
    // Any result but 0 or 1 ends as NoRow. The table copy stays in place then, so callers must go
    // by the state and not by whether ValueAt answers.
    if (read == 0 || read == 1) {
        return *(m_state = State::Read);
    }
    // A numeric key is shown as a plain number, "007" as "7"; the query itself used the text as
    // given.
    const std::string id = m_idKind == tMultimediaId::Number ? std::to_string(std::atol(m_objectId.c_str())) : m_objectId;
    const std::string text = "No data found for id = " + id + " in theme " + m_theme.Name;
    ErrorMessage(text.c_str(), m_owner != nullptr ? m_owner->GetSafeHwnd() : nullptr);
    return *(m_state = State::NoRow);
}

std::string tMultimediaRow::ValueAt(int column) const {
    const CVLField* field = m_table != nullptr ? m_table->GetField(column) : nullptr;
    // A NULL is no value, not the zeros its buffer was cleared to ("0",
    // "0000/00/00"), which a cell opened and left would store.
    return field != nullptr && field->m_indicator != SQL_NULL_DATA ? m_table->GetFieldAsString(column)
                                                                   : std::string();
}

std::optional<int> tMultimediaRow::ColumnOf(const std::string& name) const {
    CVLField* field = nullptr;
    const int column = m_table != nullptr ? m_table->GetFieldByShownName(name.c_str(), &field) : -1;
    // Column 0 is a valid position; a negative one means no such field or no table copy yet.
    return column >= 0 ? std::optional<int>(column) : std::nullopt;
}
