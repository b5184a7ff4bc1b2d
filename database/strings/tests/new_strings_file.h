#pragma once
// A strings file made as a new one is made (a file header of version 64, all
// else 0), written here byte by byte; shared by the tests, the strings fuzz
// target and its seeds (no test framework here).

#include <cstdio>
#include <string>

#include "database/strings/string_records.h"

// Open for reading and writing with the header flushed; null when it cannot be made.
inline FILE* NewStringsFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "w+b");
    if (file == nullptr)
        return nullptr;
    STR_FILEHEADER header{};
    header.version = 64;
    unsigned char image[kStrFileHeaderSize];
    dbfEncodeFileHeader(header, image);
    std::fwrite(image, 1, sizeof image, file);
    std::fflush(file);
    return file;
}
