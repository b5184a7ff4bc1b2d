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
