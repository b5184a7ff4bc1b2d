/*
 * Shows bucket, file and memory errors and, except in dbfShowFileError, ends the running command
 * by throwing DbfCommandEnded for dbfCommand to catch. Each such end is counted, so comparing
 * dbfEndedCalls before and after a call reveals one.
 */
#include "point_database_errors.h"

#include <string>

#include "core/messages.h"
#include "database/points/point_database.h"
#include "point_database_state.h"

namespace {

std::uint64_t g_endedCalls = 0;

[[noreturn]] void endCall() {
    ++g_endedCalls;
    throw DbfCommandEnded{};
}

}  // namespace

std::uint64_t dbfEndedCalls() {
    return g_endedCalls;
}

std::string dbfBucketListText(const char* operation, int place, std::uint32_t bucket) {
    // Widened before the subtraction, so bucket 0 prints as -1 and not as 4294967295.
    return "Bucket list error in " + std::string(operation) + " (" + std::to_string(place) +
           ") [Bucket = " + std::to_string(static_cast<long long>(bucket) - 1) + "]";
}

void dbfBucketListError(const char* operation, int place, std::uint32_t bucket) {
    ErrorMessage(dbfBucketListText(operation, place, bucket).c_str());
    endCall();
}

void dbfShowFileError() {
    const std::string text = "Unable to read or write terrain database " + dbfDbaseState().file.Path();
    ErrorMessage(text.c_str());
}

void dbfFileError() {
    dbfShowFileError();
    endCall();
}

void dbfMemoryError() {
    ErrorMessage("Unable to allocate memory");
    endCall();
}
