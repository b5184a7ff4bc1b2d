#pragma once
// Trimming white space off short texts (names, prompts and answers), putting
// a prefix in front and skipping blanks. A trimmed text keeps at most
// kTrimmedTextMax bytes, the size of the library's text fields, and is never
// cut inside a UTF-8 character.

#include <string>

#include "cad/base/cad_export.h"

inline constexpr std::size_t kTrimmedTextMax = 150;

// Removes leading and trailing white space.
CAD_EXPORT void cadTrimString(std::string& text);
// Removes leading white space.
CAD_EXPORT void cadTrimLeft(std::string& text);
// Removes trailing white space.
CAD_EXPORT void cadTrimRight(std::string& text);
// The first character that is not white space (the terminator when there is
// none); null for null.
CAD_EXPORT const char* cadSkipSpaces(const char* text);
CAD_EXPORT char* cadSkipSpaces(char* text);
// Inserts prefix (null: nothing) at the front of text; returns its length.
CAD_EXPORT int cadStrPrepend(std::string& text, const char* prefix);
