#pragma once
// Every record of a table read in order in large blocks, as the tags' builds
// and the pack go through them all; a record's own read would seek for each.

#include <functional>
#include <string>
#include <string_view>

struct DATA4St;

namespace tvxbase {

// Calls visit with each record (deletion mark first, its bytes in the block
// read, valid during the call) and its number; the current record with its
// changes not yet written, the records gathered and not yet written from
// their buffer. False when the file cannot be read to its last record.
bool ScanRecords(DATA4St* data, const std::function<void(long n, std::string_view record)>& visit);

}  // namespace tvxbase
