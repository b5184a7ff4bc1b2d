#include "point_database_errors.h"

#include <string>

#include "core/messages.h"
#include "point_database_state.h"

void dbfBucketListError(const char* operation, int place, std::uint32_t bucket) {
    const std::string text = "Bucket list error in " + std::string(operation) + " (" + std::to_string(place) +
                             ") [Bucket = " + std::to_string(static_cast<long long>(bucket) - 1) + "]";
    ErrorMessage(text.c_str());
    throw DbfCommandEnded{};
}

void dbfShowFileError() {
    const std::string text = "Unable to read or write terrain database " + dbfDbaseState().file.Path();
    ErrorMessage(text.c_str());
}

void dbfFileError() {
    dbfShowFileError();
    throw DbfCommandEnded{};
}

void dbfMemoryError() {
    ErrorMessage("Unable to allocate memory");
    throw DbfCommandEnded{};
}
