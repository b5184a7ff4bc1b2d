#pragma once
// Reading text files a line at a time: an ordinary text file (cadReadLine)
// and the running text macro through its 512-byte block buffer
// (cadReadMacroLine), whose state the macro runner shares.

#include <cstdint>
#include <cstdio>

#include "cad/base/cad_export.h"

inline constexpr int kMacroBlockSize = 512;
// A macro line's line feed must come within this many characters; the destination holds one more.
inline constexpr int kMacroLineChars = 1020;

struct tMacroBlockReader {
    char block[kMacroBlockSize] = {};
    std::int16_t position = kMacroBlockSize;  // the next character; at the end the next block is read
    std::int16_t filled = 0;                  // characters of the block read from the file
    std::int32_t blockOffset = 0;             // where the block starts in the file
};

// The library's text-macro reading state.
CAD_EXPORT tMacroBlockReader& cadMacroBlockReader();

// One line of at most n - 2 characters into buffer (n at least 2), its final
// line feed removed; the length read including that line feed, 0 at the end of
// the file (buffer empty).
CAD_EXPORT int cadReadLine(std::FILE* file, char* buffer, int n);
// The next line of the running text macro into destination (at least
// kMacroLineChars + 1 characters) without its line end (CR LF or LF); 1 when a
// line was read, 0 at the end of the file, for a null file, or for a line
// whose line feed does not come within kMacroLineChars characters, which the top level of the macro call
// stack records (the block's offset and one more line).
CAD_EXPORT int cadReadMacroLine(std::FILE* file, char* destination);
