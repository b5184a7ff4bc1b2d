#pragma once
// A bucket-list or file error ends the command that met it: the message is
// shown where it happens and the exported function that was called returns
// its failure value. Nothing is thrown out of the library.

#include <cstdint>
#include <string>

#include "point_block_room.h"
#include "point_changes.h"

struct DbfCommandEnded {};

// "Bucket list error in <operation> (<place>) [Bucket = <bucket - 1>]".
std::string dbfBucketListText(const char* operation, int place, std::uint32_t bucket);
[[noreturn]] void dbfBucketListError(const char* operation, int place, std::uint32_t bucket);
// The file could not be read or written: the message alone, and the message
// ending the command.
void dbfShowFileError();
[[noreturn]] void dbfFileError();
// Memory for a cache slot could not be taken.
[[noreturn]] void dbfMemoryError();

template <typename T, typename Body>
T dbfCommand(T failure, Body&& body) {
    try {
        return body();
    } catch (const DbfCommandEnded&) {
        // What the command read may be short: a pass that keeps what it
        // read must read it again.
        dbfNotePointsChanged();
        // Nor is what the adds kept of the chains sure any more.
        dbfForgetAllBlockRoom();
        return failure;
    }
}
