/*
 * Carries the strings file header between its fixed-size byte image at the start of the file and
 * the decoded struct, and creates files that begin with one.
 */
#include "file_header_io.h"

#include "core/file_functions.h"
#include "database/strings/string_records.h"

bool dbfReadStrFileHeader(FILE* file, STR_FILEHEADER& header) {
    unsigned char image[kStrFileHeaderSize];
    if (file == nullptr || !coreFileSetPointer(0, 0, file) || !coreFileBinRead(image, sizeof image, file))
        return false;
    dbfDecodeFileHeader(image, header);
    return true;
}

bool dbfWriteStrFileHeader(FILE* file, const STR_FILEHEADER& header) {
    unsigned char image[kStrFileHeaderSize];
    dbfEncodeFileHeader(header, image);
    return file != nullptr && coreFileSetPointer(0, 0, file) && coreFileBinWrite(image, sizeof image, file);
}

FILE* dbfCreateStringsFile(const char* path) {
    FILE* file = coreFileOpen(path, "w+b");
    STR_FILEHEADER header{};
    header.version = 64;
    // A failed open passes its null straight on; if the header cannot be written, the file is
    // closed and the result of closing is returned.
    return file != nullptr && !dbfWriteStrFileHeader(file, header) ? coreFileClose(file) : file;
}
