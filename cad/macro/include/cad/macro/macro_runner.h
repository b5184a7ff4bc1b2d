#pragma once
// Running macros: finding the macro file, text macros (.MAC) line by line,
// compiled macros (.MBF, recompiled when their source is newer), and the
// expression evaluator of text macros and typed-ahead answers.

#include <cstddef>
#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// 0 when the macro ran to its end or was stopped, -1 when it cannot be found.
CAD_EXPORT int cadRunMacro(tCadEngine& engine, const char* name, bool step);
// Compiles when needed, then runs the compiled file: the compile's error or the run's result.
CAD_EXPORT int cadRunCompiledMacro(tCadEngine& engine, const char* path);
// The value of an expression of the text-macro language (1 after an error).
CAD_EXPORT double cadEvaluateExpression(tCadEngine& engine, const char* text);
// The value of the function of that name (SIN ... SHELLEX) whose argument list
// text begins; used receives the characters taken (to the end of the text
// after an error, whose value is 1).
CAD_EXPORT double cadEvaluateFunction(tCadEngine& engine, const char* name, const char* text,
                                      std::size_t& used);

// The kind of a macro name: 1 for a text macro (a name without the extension
// .MAC or .MBF gets .MAC), 2 for a compiled macro (.MBF).
CAD_EXPORT int macFindMacroFile(std::string& name);
// True when second is missing or older than first (never for the same name;
// false when first is missing).
CAD_EXPORT bool cadIsFileNewer(const char* first, const char* second);

// The verbs: EXEC and EXECSTEP ask for the macro (EXECSTEP first for the line
// after which single stepping starts), COMPILEMAC for the source to compile.
CAD_EXPORT std::int32_t cadMacroExec(tCadEngine& engine);
CAD_EXPORT std::int32_t cadMacroExecStep(tCadEngine& engine);
CAD_EXPORT std::int32_t cadCompileMacroCommand(tCadEngine& engine);
// -1 when the file question is cancelled, else 0.
CAD_EXPORT int cadRunMacroCommand(tCadEngine& engine, bool step);
