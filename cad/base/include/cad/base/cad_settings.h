#pragma once
// The library-wide settings record: the fallback fonts of the DWG and DXF
// exchange (the font given to imported texts that name none, and the DXF font
// of drawing fonts the export map lacks). One per process; the library's
// start makes it afresh and its end releases it.

#include <string>

#include "cad/base/cad_export.h"

struct tCadSettings {
    std::string importFont = "ROMAN";
    std::string exportFont = "TXT";
};

// The record; a process that never started the library sees the start values.
CAD_EXPORT tCadSettings& cadSettings();
// The start values again (the library's start and end).
CAD_EXPORT void cadResetCadSettings();
