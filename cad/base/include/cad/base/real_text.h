#pragma once
// Reals read from typed text as the C library reads them: leading blanks
// skipped, as much of a number as there is, 0 for text that is not one.

#include "cad/base/cad_export.h"

CAD_EXPORT double cadAtof(const char* text);
CAD_EXPORT void cadAtofTo(const char* text, double& value);
// The first real from the start of the text, each next one after the first
// blank or comma that follows the start of the one before (blanks after that
// separator skipped); a value with no separator before it keeps its value.
CAD_EXPORT void cadParseTwoReals(const char* text, double& first, double& second);
CAD_EXPORT void cadParseThreeReals(const char* text, double& first, double& second, double& third);
