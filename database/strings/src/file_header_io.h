#pragma once
// The 12-byte file header at offset 0 of a strings file.

#include <cstdio>

struct STR_FILEHEADER;

// False (header unchanged) when the file is null or cannot be positioned or read.
bool dbfReadStrFileHeader(FILE* file, STR_FILEHEADER& header);
bool dbfWriteStrFileHeader(FILE* file, const STR_FILEHEADER& header);

// Makes a new strings file: a file header of version 64, all else 0. Null
// when it cannot be made.
FILE* dbfCreateStringsFile(const char* path);
