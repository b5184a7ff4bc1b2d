#include "selected_flags.h"

#include <cstring>

#include "database/strings/string_records.h"

namespace {

// Calls visit(position, header) for each block until it returns false.
template <typename Visit>
void ForEachBlock(FILE* file, Visit visit) {
    unsigned char image[kStrHeaderSize];
    for (long position = kStrFileHeaderSize;; position += kStrBlockSize) {
        if (std::fseek(file, position, SEEK_SET) != 0 ||
            std::fread(image, 1, kStrHeaderSize, file) != kStrHeaderSize) {
            return;
        }
        STR_HEADER header;
        dbfDecodeStrHeader(image, header);
        if (!visit(position, header)) {
            return;
        }
    }
}

}  // namespace

void dbfClearSelectedFlags(FILE* file) {
    ForEachBlock(file, [file](long position, STR_HEADER& header) {
        if (header.selected == 0) {
            return true;
        }
        header.selected = 0;
        unsigned char image[kStrHeaderSize];
        dbfEncodeStrHeader(header, image);
        return std::fseek(file, position, SEEK_SET) == 0 &&
               std::fwrite(image, 1, kStrHeaderSize, file) == kStrHeaderSize;
    });
    std::fflush(file);
}

bool dbfFindSelectedBlock(FILE* file, char* name) {
    bool found = false;
    ForEachBlock(file, [&](long, const STR_HEADER& header) {
        if (header.selected != 0) {
            std::memcpy(name, header.name, sizeof header.name);
            name[sizeof header.name - 1] = 0;
            found = true;
        }
        return !found;
    });
    return found;
}
