#pragma once
// The compiled-macro run time: executes a compiled macro file statement by
// statement and answers the questions of the verbs it runs from their operands.

#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// Runs the compiled file: -1 when it cannot be opened or is refused while
// loading (damaged, another revision, tables too large), else 0 (also when
// the macro stopped on an error). Closes the macro data files at the end.
CAD_EXPORT int cadRunCompiledFile(tCadEngine& engine, const char* path);

// The operands of the current verb statement, for the verbs whose compiled
// form stores values into variables (ENTER, ENQUIRE).
CAD_EXPORT int macOperandCount();
CAD_EXPORT void macSetOperandCount(int count);
// The next operand must be a numeric (string) variable, which receives the
// value; otherwise a macro error report.
CAD_EXPORT void macAssignNumber(double value);
CAD_EXPORT void macAssignString(const std::string& text);
// The compiled form of ENTER: asks the user for each variable operand, its
// value the default; the number of variables set (0 when no compiled macro runs).
CAD_EXPORT int cadMacroEnter(tCadEngine& engine);
// Sets the compiled macro's variable of that name ('$' in it: a string
// variable); "Attempt to assign to non allocated variable %s" when none.
CAD_EXPORT void macSetVariableByName(const char* name, const char* text);

// The code at the run's read position: read it, look at it without moving,
// step back over the code just read. Past the end: the line-number record's
// code, as a question finds when a statement's operands run out.
CAD_EXPORT int macReadCode();
CAD_EXPORT int macPeekCode();
CAD_EXPORT void macUnreadCode();
// Store by number when the code is the variable's kind and the number is in
// the table, else "Attempt to assign to invalid variable"; single-step mode
// shows the new value first.
CAD_EXPORT void macSetNumberVariable(int code, int number, double value);
CAD_EXPORT void macSetStringVariable(int code, int number, const std::string& text);
// The name of a code in the run's error messages.
CAD_EXPORT std::string macCodeName(int code);

// Bounds for running files nobody vouches for (fuzzing): at most that many
// statements (0: no bound), verbs skipped, no program started.
struct tCompiledRunLimits {
    long statements = 0;
    bool runVerbs = true;
    bool startPrograms = true;
};
CAD_EXPORT void macSetCompiledRunLimits(const tCompiledRunLimits& limits);
