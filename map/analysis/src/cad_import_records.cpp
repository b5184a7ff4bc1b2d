/*
 * Writes the attribute and coordinate rows of imported objects and decides whether an object
 * already has a row. Existing rows are first loaded into a key map, then each drawing text is
 * turned into a key by the same rules and looked up there. Both sides must form keys alike,
 * because a difference in number format, cut or blanks would add a second row for the same object.
 * The writers return the GG_ID under which the caller can then store coordinates.
 */
#include "cad_import_records.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cad/base/cad_rect.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_coords.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"

namespace {

constexpr int kNumericFirst = 2, kNumericLast = 8;  // NUMERIC to DOUBLE
constexpr int kInteger = 4, kSmallInt = 5, kReal = 7;
constexpr int kBigInt = -5, kTinyInt = -6, kBit = -7;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text of blanks alone ends here, since substr would throw for a start at npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whole numbers of other widths are held in their buffers as numbers too:
// their text would be written there as bytes.
bool IsNumeric(const CVLField& field) {
    return (field.m_type >= kNumericFirst && field.m_type <= kNumericLast) || field.m_type == kBigInt ||
           field.m_type == kTinyInt || field.m_type == kBit;
}

// The value a numeric field stores for a text: whole-number fields take the
// text's leading whole number at their width (a byte's clamped, as the
// field puts it), a single-precision field its nearest float.
double StoredNumber(const CVLField& field, const std::string& text) {
    switch (field.m_type) {
        case kInteger:
            return static_cast<std::int32_t>(std::atol(text.c_str()));
        case kSmallInt:
            return static_cast<std::int16_t>(std::atoi(text.c_str()));
        case kBigInt:
            return static_cast<double>(std::atoll(text.c_str()));
        case kTinyInt:
            // Clamped, not wrapped: "300" is stored as 255 and "-4" as 0.
            return std::clamp(std::atoi(text.c_str()), 0, 255);
        case kBit:
            return std::atoi(text.c_str()) != 0 ? 1 : 0;
        case kReal:
            // Rounding to float first makes the key of "0.1" equal the one made from the value a
            // single-precision column gives back.
            return static_cast<float>(std::strtod(text.c_str(), nullptr));
        default:
            return std::strtod(text.c_str(), nullptr);
    }
}

std::string NumberKey(double value) {
    char text[32];
    // Seventeen significant digits tell any two different doubles apart, so equal keys mean equal
    // values, while 7 and 7.0 both print as "7". The longest such text, with sign and exponent,
    // fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A text field holds at most its size.
std::string StoredText(const CVLField& field, const std::string& text) {
    return field.m_size > 0 && text.size() > static_cast<std::size_t>(field.m_size)
               ? text.substr(0, static_cast<std::size_t>(field.m_size))
               : text;
}

// The key of the field's value in the row just read.
std::string RowKey(CVLTable& table, int position) {
    const CVLField* field = table.GetField(position);
    if (field != nullptr && IsNumeric(*field))
        return NumberKey(table.GetFieldAsNumber(position));
    return Trimmed(table.GetFieldAsString(position));
}

void PutNumber(CVLTable& table, int position, double value) {
    // A negative position stands for a field the table lacks, and the value is dropped without an
    // error. That lets PutReserved name every reserved field whatever the theme has.
    CVLField* field = position >= 0 ? table.GetField(position) : nullptr;
    if (field != nullptr)
        field->SetNumber(value);
}

void PutKey(CVLTable& table, int position, const std::string& text) {
    CVLField* field = position >= 0 ? table.GetField(position) : nullptr;
    if (field == nullptr)
        return;
    // Stores the number that mapCadFieldKey makes its key from, so a row written now is found by
    // the same text in a later import.
    if (IsNumeric(*field))
        field->SetNumber(StoredNumber(*field, text));
    else
        field->SetText(text);
}

void PutReserved(CVLTable& table, const CTheme& theme, const CadImportMeasures& measures,
                 const CadImportTextLook& look) {
    PutNumber(table, theme.AreaField, measures.area);
    PutNumber(table, theme.PerimField, measures.perimeter);
    PutNumber(table, theme.LengthField, measures.length);
    PutNumber(table, theme.TxHeightField, look.height);
    PutNumber(table, theme.TxLinefField, look.lineSpacing);
    PutNumber(table, theme.TxAngleField, look.angle);
    PutNumber(table, theme.TxPenField, static_cast<double>(look.pen));
    PutNumber(table, theme.TxLorgField, look.justification);
}

// One buffered insert of GG_ID id with what fill puts in the other
// buffers; false when it was refused (the database has said why).
template <typename Fill>
bool InsertRow(CVLTable& table, int id, Fill fill) {
    void* cursor = table.InitWriteRow();
    if (cursor == nullptr)
        return false;
    // Clearing comes before any value is put, otherwise fields that fill leaves alone would carry
    // over the previous row's contents. The identifier goes to position 0, where LoadKeys reads it
    // back.
    table.ClearFieldBuffers();
    PutNumber(table, 0, id);
    fill();
    const bool stored = table.WriteRow(cursor) >= 0;
    // The cursor is closed whether or not the row was stored.
    table.CloseWriteRow(cursor);
    return stored;
}

// Every row read, key(row) mapped to its GG_ID; false when unreadable.
template <typename Key>
bool LoadKeys(CVLTable& table, CadImportKeyMap& keys, Key key) {
    void* cursor = table.InitReadRow("", "*");
    if (cursor == nullptr)
        return false;
    // Codes 0 and 1 both mean a row was read, the second with a message attached. When rows share
    // a key, the last one read wins, so its GG_ID is the one later objects are given.
    for (int code = table.ReadRow(cursor); code == 0 || code == 1; code = table.ReadRow(cursor))
        keys[key()] = static_cast<int>(table.GetFieldAsNumber(0));
    table.CloseRead(cursor);
    return true;
}

int ExistingOrNew(const CadImportKeyMap& keys, const std::string& key, bool newTheme) {
    // In a new theme the map is not consulted, so two drawing texts with the same key become two
    // objects. Zero means no row was found, which is why callers can test the result directly.
    if (newTheme)
        return 0;
    const auto found = keys.find(key);
    return found != keys.end() ? found->second : 0;
}

}  // namespace

double mapPointDistance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

void mapWriteCadCoordRow(CVLTableCoords& coords, int id, int sequence, double x, double y) {
    CVLDatabase* database = mapGetDatabase();
    double longitude = 0, latitude = 0;
    database->MapToLonLat(x, y, longitude, latitude);
    // A rectangle whose opposite corners coincide, so the spatial index computes the mask of a
    // single point.
    const CadRect point{longitude, latitude, longitude, latitude};
    coords.AddRow(id, sequence, longitude, latitude, database->m_pIndex->CalcMask(&point));
}

std::string mapCadFieldKey(const CVLTable& table, int field, const std::string& text) {
    const CVLField* column = table.GetField(field);
    if (column == nullptr)
        return Trimmed(text);
    // The cut comes before the trim because the cut may expose a blank: in a text field of size 3,
    // "AB CD" becomes "AB " and then the key "AB". For an integer field "7.9" is stored as 7 and
    // so has the key "7".
    return IsNumeric(*column) ? NumberKey(StoredNumber(*column, text)) : Trimmed(StoredText(*column, text));
}

std::string mapCadPatternKey(const CVLTable& table, bool withParent, int parentField, int patternField,
                             const std::string& parent, const std::string& name) {
    const std::string pattern = mapCadFieldKey(table, patternField, name);
    // The outer trim covers an empty part: with no parent text and the name "A" the joined " A"
    // becomes "A", just as mapLoadPatternKeyMap builds it from a row.
    return withParent ? Trimmed(mapCadFieldKey(table, parentField, parent) + " " + pattern) : pattern;
}

bool mapLoadKeyMap(CVLTable& table, int keyField, CadImportKeyMap& keys) {
    return LoadKeys(table, keys, [&] { return RowKey(table, keyField); });
}

bool mapLoadPatternKeyMap(CVLTable& table, bool withParent, int parentField, int patternField,
                          CadImportKeyMap& keys) {
    // Must join the two fields exactly as mapCadPatternKey does, one blank between and the ends
    // trimmed, or existing records would not be matched.
    return LoadKeys(table, keys, [&] {
        const std::string pattern = RowKey(table, patternField);
        return withParent ? Trimmed(RowKey(table, parentField) + " " + pattern) : pattern;
    });
}

int mapWriteTextRecord(const std::string& key, int keyField, CVLTable& table, int& lastId,
                       const CadImportKeyMap& keys, const CadImportMeasures& measures,
                       const CadImportTextLook& look, CTheme& theme, bool newTheme) {
    // The key map is read but never extended here. A caller that wants a later object with the
    // same text to share the new row has to add the key itself.
    if (const int existing = ExistingOrNew(keys, mapCadFieldKey(table, keyField, key), newTheme))
        return existing;
    // The number is taken before the insert, so a refused row uses it up and the next object gets
    // the one after.
    const int id = ++lastId;
    const bool stored = InsertRow(table, id, [&] {
        PutKey(table, keyField, key);
        PutReserved(table, theme, measures, look);
    });
    return stored ? id : -1;
}

int mapWritePatternRecord(const std::string& parent, const std::string& name, bool withParent,
                          int parentField, int patternField, CVLTable& table, int& lastId,
                          const CadImportKeyMap& keys, double length, CTheme& theme, bool newTheme) {
    const std::string key = mapCadPatternKey(table, withParent, parentField, patternField, parent, name);
    if (const int existing = ExistingOrNew(keys, key, newTheme))
        return existing;
    const int id = ++lastId;
    const bool stored = InsertRow(table, id, [&] {
        PutKey(table, patternField, name);
        if (withParent)
            PutKey(table, parentField, parent);
        // Of the reserved fields only the length is filled; the others stay as ClearFieldBuffers
        // left them.
        PutNumber(table, theme.LengthField, length);
    });
    return stored ? id : -1;
}

int mapWriteIdRecord(int id, CVLTable& table, const CadImportMeasures& measures, CTheme& theme,
                     bool newTheme) {
    if (id == 0)
        return 0;
    if (!newTheme) {
        // The condition names the table's own first column, which holds the identifier, and falls
        // back to GG_ID when no field names are held.
        std::string key = table.m_fieldNames.empty() ? std::string("GG_ID") : table.m_fieldNames.front();
        mapCheckFieldName(key);
        const std::string where = "WHERE " + key + " = " + std::to_string(id);
        void* cursor = table.InitReadRow(where.c_str(), "*");
        if (cursor == nullptr)
            return -1;
        const int code = table.ReadRow(cursor);
        // The read is closed before its result is judged, so no path leaves the cursor open and
        // the insert below starts with none pending.
        table.CloseRead(cursor);
        if (code < 0)
            return -1;
        // Code 100 means no row matched; any other non-negative code means the identifier is
        // already in use and its row is kept unchanged.
        if (code != 100)
            return id;
    }
    // The identifier comes from the drawing, not from a counter, and the default text look writes
    // zeros to the TX_ fields the theme has.
    const bool stored =
        InsertRow(table, id, [&] { PutReserved(table, theme, measures, CadImportTextLook{}); });
    return stored ? id : -1;
}
