#pragma once
// The four data files a macro reads and writes (OPEN, OPENA and the file
// verbs), numbered 0 to 3; they stay open across CHAIN and close when the
// macro ends.

#include <cstdio>

#include "cad/base/cad_export.h"

inline constexpr int kMacroDataFiles = 4;

struct tMacroDataFile {
    std::FILE* stream = nullptr;
    // The last transfer on an update stream ("r+", "a+"): switching between
    // reading and writing needs a seek first.
    enum class Transfer { None, Read, Write } last = Transfer::None;
};

// The file of that number, null outside 0 to 3 (an open file has a stream).
CAD_EXPORT tMacroDataFile* macDataFile(int number);
// Closes every open data file and marks it closed.
CAD_EXPORT void macCloseMacroFiles();
