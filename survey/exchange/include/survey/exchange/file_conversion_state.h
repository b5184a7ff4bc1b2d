#pragma once
// What the file conversion keeps between its dialogs and its runs: both
// sides, whose kinds hold until the program ends (fixed columns at first)
// while the rest is read from [Tools] again each run, and the title of the
// details dialog shown next.

#include <array>

#include "survey/exchange/ascii_layout.h"

struct FileConversionState {
    std::array<ConvertSide, 2> sides;
    const char* title = "";
};

FileConversionState& fileConversionState();
