#pragma once
// FINDTXT: the drawing's texts searched by a wildcard pattern, each match
// shown in turn until the user stops.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

struct tFoundText {
    double x = 0, y = 0;  // the insertion point, drawing units
};

// The texts of the objects on layers that are not hidden whose whole text,
// line breaks ("\N", "\n") read as blanks and lower-cased, matches pattern
// ('*' any run, '?' one character, '#' a digit; matched as it stands), in
// the order of the object walk.
CAD_EXPORT std::vector<tFoundText> cadFindTexts(tDrawingDocument& document, const std::string& pattern);

// Shows a found text: the cursor moved onto it and the view panned to it.
using tShowFoundText = void (*)(tCadEngine& engine, double x, double y);

// The verb: the pattern asked with "*" as the default; the search runs only on
// an answer the user typed (a macro's or typed-ahead answer ends it with -1,
// as does a cancel). Each match is shown and "Text located ! Continue with
// search ?" asked; no ends the search. 0 after the search.
CAD_EXPORT std::int32_t cadFindText(tCadEngine& engine, tShowFoundText show);
