#pragma once
// Running macros: finding the macro file, text macros (.MAC) line by line,
// compiled macros (.MBF, recompiled when their source is newer), and the
// expression evaluator of text macros and typed-ahead answers.

#include "cad/base/cad_export.h"

class tCadEngine;

// 0 when the macro ran to its end or was stopped, -1 when it cannot be found.
CAD_EXPORT int cadRunMacro(tCadEngine& engine, const char* name, bool step);
// Compiles when needed, then runs the compiled file: the compile's error or the run's result.
CAD_EXPORT int cadRunCompiledMacro(tCadEngine& engine, const char* path);
// The value of an expression of the text-macro language (1 after an error).
CAD_EXPORT double cadEvaluateExpression(tCadEngine& engine, const char* text);
