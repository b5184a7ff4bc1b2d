#pragma once
// Writing the browser's records: one field of the record of an object ID,
// and blank records appended with new IDs. Typed text reaches the database
// as a bound value of the record set, never as SQL text; the record is
// found by its ID, an integer.

#include <string>

class CVLTableGeneric;

enum class FieldWrite {
    written,
    noField,        // no field is shown under that heading
    cannotRequery,  // the filter stays set until the next refill
    otherRecord,    // the filter found a record of another ID
    notFound,       // no record has the ID
    refused,        // the database refused the value, or a numeric field got no number;
                    // the record keeps the old one
};

struct FieldWriteResult {
    FieldWrite outcome = FieldWrite::written;
    std::string message;  // the database's report when refused
};

// The current record's field at that position becomes text, stored at
// once. Throws CDBException when the database refuses it or a numeric field
// gets no number; the record keeps its old value.
void mapStoreRecordField(CVLTableGeneric& records, int field, const std::string& text);

// The field whose name as users see it is the heading (case ignored), in
// the record whose key field holds id, becomes text. The record set is left
// unfiltered and requeried, unless it cannot be requeried.
FieldWriteResult mapWriteRecordField(CVLTableGeneric& records, const std::string& keyField, int id,
                                     const std::string& heading, const std::string& text);

struct AppendResult {
    int added = 0;
    std::string message;  // the database's report when a record was refused
};

// count records with only their first column set, to firstId, firstId + 1,
// ...; stops at the first the database refuses.
AppendResult mapAppendBlankRecords(CVLTableGeneric& records, int firstId, int count);

// The first record of the page that shows the records added at its foot
// under the last ones there were before: before - 3, kept between 1 and the
// first record of the last page.
int mapFirstShownAfterAdding(long before, long after, int rowCount);
