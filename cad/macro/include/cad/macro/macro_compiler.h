#pragma once
// The macro compiler: a macro source (.MAC) to a compiled macro file (.MBF,
// cad/macro/compiled_codes.h), messages in an error file (.ERR) beside it.

#include "cad/base/cad_export.h"

class tCadEngine;

// Compiles the source; 0 on success, -1 when the source cannot be opened, -2
// when the error or compiled file cannot be made, -3 when memory runs out, -4
// after syntax errors (or a fatal error); no compiled file is left after a failure.
CAD_EXPORT int cadCompileMacroFile(tCadEngine& engine, const char* sourcePath);
// Frees and empties the compiler's tables; runs before and after every compile.
CAD_EXPORT void macFreeCompilerTables();
