// The fields of a strings file's header that its callers set and read: the
// closed flag and the coordinate interval (straight on the file), and the
// surface of its strings (through the engine).

#include "database/strings/strings_file.h"
#include "file_header_io.h"
#include "strings_engine.h"

void dbfSetStringClosed(FILE* file, bool closed) {
    STR_FILEHEADER header;
    if (dbfReadStrFileHeader(file, header)) {
        header.closed = closed ? 1 : 0;
        dbfWriteStrFileHeader(file, header);
    }
}

int dbfIsStringClosed(FILE* file) {
    STR_FILEHEADER header;
    return dbfReadStrFileHeader(file, header) && header.closed != 0 ? 1 : 0;
}

void dbfSetStringCrdInterval(FILE* file, double& interval) {
    STR_FILEHEADER header;
    if (dbfReadStrFileHeader(file, header)) {
        header.crdInterval = static_cast<float>(interval);
        dbfWriteStrFileHeader(file, header);
    }
}

float dbfGetStringCrdInterval(FILE* file) {
    STR_FILEHEADER header;
    return dbfReadStrFileHeader(file, header) ? header.crdInterval : 0.0f;
}

std::uint16_t dbfStringGetSurface(FILE* file) {
    const std::uint16_t surface = dbfStringsEngine(file, "").Header().surface;
    return surface >= 1 && surface <= 128 ? surface : 1;
}

void dbfResetStringFile(FILE* file, const char* path) {
    dbfStringsEngine(file, path);
}

void dbfStringExport(FILE* file, const char* path) {
    dbfStringsEngine(file, path);
}

void dbfStringsNew(FILE* file, const char* path) {
    dbfDiscardStringsEngine();
    dbfStringsEngine(file, path);
}

int dbfStringsClose() {
    dbfDiscardStringsEngine();
    return 1;
}
