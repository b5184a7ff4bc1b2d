#pragma once
// The pieces of a table's structure check and rebuild that the network
// tables and the pipe databases share: the file's fields against the fields
// this version expects, the rebuilt field list, the records copied with
// their deletion marks, and the index given the tags it lacks.

#include <string>
#include <vector>

#include "platform/xbase/xbase.h"

namespace tableUpgrade {

// The file's fields; names copied, as the engine's list lives only while the
// table is open.
struct FieldList {
    std::vector<std::string> names;
    std::vector<FIELD4INFO> fields;
};

FieldList FileFields(DATA4St* table);
// Whether a field expected is missing or of another type, width or decimals.
bool Differs(const FieldList& file, const FIELD4INFO* expected);
// Every expected field as expected, then the file's own fields this version
// does not know, in file order; ended by a null name. The file's fields
// keep their names in file, which must outlive the list.
std::vector<FIELD4INFO> MergedFields(const FieldList& file, const FIELD4INFO* expected);
// Copies every record of from, with its deletion mark, into to (fields by
// name, converted by type), all written to the file; false when a record
// cannot be read or written.
bool CopyRecords(DATA4St* from, DATA4St* to);
// Adds the tags the index lacks, each announced on the status line; false
// when one cannot be added.
bool AddMissingTags(INDEX4St* index, const TAG4INFO* tags);

// The status line and progress of a long step, and both cleared.
void Busy(const char* text);
void Done();

}  // namespace tableUpgrade
