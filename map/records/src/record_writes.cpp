#include "map/records/record_writes.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_field_type.h"
#include "map/records/selected_objects.h"

namespace {

int FieldOfHeading(const CVLTableGeneric& records, const std::string& heading) {
    for (int i = 0; i < records.GetFieldCount(); ++i)
        if (strcasecmp(mapDisplayFieldName(records.GetFieldName(i)).c_str(), heading.c_str()) == 0)
            return i;
    return -1;
}

std::string KeyFilter(std::string keyField, int id) {
    mapCheckFieldName(keyField);
    char filter[300];
    std::snprintf(filter, sizeof filter, "%s = %d", keyField.c_str(), id);
    return filter;
}

// SQLite keeps any text in a numeric column, where sums and sorts then
// misread it; a typed database refuses such a value, and so does this.
constexpr const char* kNotANumber = "This field takes a number only";

// A logical field is left out: what words it takes is the driver's to say.
bool IsNumericColumn(int type) {
    return (type >= SQL_NUMERIC && type <= SQL_DOUBLE) || type == SQL_BIGINT || type == SQL_TINYINT;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod reads hexadecimal too, which SQLite keeps as text.
    return end == text.c_str() + text.size() && std::isfinite(value) && text.find_first_of("xX") == std::string::npos;
}

// Back to every record, whatever became of the write.
void Unfilter(CVLTableGeneric& records) {
    records.m_strFilter.clear();
    records.Requery();
}

}  // namespace

void mapStoreRecordField(CVLTableGeneric& records, int field, const std::string& text) {
    std::string& value = records.m_FieldValues.at(static_cast<std::size_t>(field));
    const bool numeric = IsNumericColumn(mapResultColumnType(records, static_cast<short>(field)));
    const std::string number = numeric ? Trimmed(text) : text;
    if (numeric && !number.empty() && !IsNumber(number))
        throw CDBException(SQL_ERROR, "22018", kNotANumber);
    records.Edit();
    value = number;
    // A cleared number is no value; SQLite would keep the blank text.
    if (numeric && number.empty())
        records.SetFieldNull(&value);
    records.Update();
}

FieldWriteResult mapWriteRecordField(CVLTableGeneric& records, const std::string& keyField, int id,
                                     const std::string& heading, const std::string& text) {
    const int field = FieldOfHeading(records, heading);
    if (field < 0)
        return {FieldWrite::noField, {}};
    records.m_strFilter = KeyFilter(keyField, id);
    if (!records.CanRestart())
        return {FieldWrite::cannotRequery, {}};
    FieldWriteResult result;
    bool wrote = false;
    try {
        records.Requery();
        if (records.IsEOF()) {
            result.outcome = FieldWrite::notFound;
        } else if (mapRecordObjectId(records) != id) {
            result.outcome = FieldWrite::otherRecord;
        } else {
            try {
                mapStoreRecordField(records, field, text);
                wrote = true;
            } catch (const CDBException& refused) {
                result = {FieldWrite::refused, refused.what()};
            }
        }
        Unfilter(records);
    } catch (const CDBException& failure) {
        // The set could not be read again; the next refill tries anew.
        records.m_strFilter.clear();
        if (result.message.empty())
            result.message = failure.what();
        if (!wrote && result.outcome == FieldWrite::written)
            result.outcome = FieldWrite::refused;
    }
    return result;
}

AppendResult mapAppendBlankRecords(CVLTableGeneric& records, int firstId, int count) {
    AppendResult result;
    try {
        for (; result.added < count; ++result.added) {
            records.AddNew();
            records.m_FieldValues[0] = std::to_string(firstId + result.added);
            records.Update();
        }
    } catch (const CDBException& refused) {
        result.message = refused.what();
    }
    return result;
}

int mapFirstShownAfterAdding(long before, long after, int rowCount) {
    const long lastFirst = std::max(after - rowCount + 2, 1L);
    return static_cast<int>(std::min(std::max(before - 3, 1L), lastFirst));
}
