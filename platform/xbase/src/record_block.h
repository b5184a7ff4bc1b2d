#pragma once
// A handle's block of its file's records, read at once. Most reads go on in
// record order (a walk, a copy, a table read through), so a read that goes
// on from the block reads twice as many as the last, up to 1 MB; a read
// elsewhere (a walk in a tag's order) reads a few KB. A write by any handle
// of this process leaves every other handle's block to be read again, so two
// opens of one table still see each other's records as each writes them.

#include <cstdint>
#include <string>
#include <string_view>

struct DATA4St;

namespace tvxbase {

struct RecordBlock {
    std::string bytes;
    long first = 0;  // the block's first record; none when count is 0
    long count = 0;
    std::uint64_t writes = 0;  // the process's writes when it was read
};

// Copies record n (1-based, within the file's count) into record; false with
// the problem when the file does not hold it.
bool ReadFileRecord(DATA4St* data, long n, std::string& record, std::string& problem);
// After the handle wrote to its file: its own block holds what it wrote
// (record n, when n is not 0), every other handle's is read again.
void FileWritten(DATA4St* data, long n = 0, std::string_view record = {});

}  // namespace tvxbase
