#pragma once
// Records appended to a table gathered in a buffer and written together, so
// that a table filled record by record costs a write and a header per
// megabyte rather than per record. The file then holds what it held: the
// records in order after the last, the end-of-file mark after them, the
// header's count and date. They are written when the buffer is full, at
// d4flush, d4close, a pack or zap, and when another handle of this process
// opens the file, so that it reads them.

#include <string>

struct DATA4St;

namespace tvxbase {

// The current record, new (numbered past the count), goes into the buffer; r4success or, when the
// buffer was full and could not be written, e4write.
int GatherAppended(DATA4St* data);
// The current record, gathered already, takes its new bytes there.
void ReplaceAppended(DATA4St* data);
// Copies gathered record n into record.
void CopyAppended(const DATA4St* data, long n, std::string& record);
// Writes the gathered records and the header. On a failure the records are
// dropped (not counted, out of the tags, no longer current) and e4write
// answered.
int WriteAppended(DATA4St* data);

// The handles of this process, so that an open of a file first has the
// records others gathered for it written.
void Enlist(DATA4St* data);
void Unlist(DATA4St* data);
void WriteAppendedOfFile(const std::string& path);

}  // namespace tvxbase
