#pragma once
// Where the running macro stands (its source file and line, which every error
// report names) and the report itself, shared by the text-macro runner, the
// compiled-macro run time and the macro verbs.

#include <string>

#include "cad/base/cad_export.h"

struct tMacroRunPosition {
    std::string sourceName;  // the running macro's file (a compiled macro's current source file)
    unsigned long line = 0;  // its current line
    bool stop = false;       // set by every report: the macro ends after its current statement
    bool dump = false;       // SETMACRODUMP: the text-macro runner shows its progress through the file
};

// The one position of the library (one macro runs at a time).
CAD_EXPORT tMacroRunPosition& macRunPosition();

// The macro error report: "%s line %lu: %s" (source, line, message) in the
// warning box; sets the stop flag.
CAD_EXPORT void macRunError(const char* format, ...) __attribute__((format(printf, 1, 2)));
