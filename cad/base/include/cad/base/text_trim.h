#pragma once
// Trimming white space off short texts (names, prompts and answers), putting
// a prefix in front and skipping blanks. A trimmed text keeps at most
// kTrimmedTextMax bytes, the size of the library's text fields, and is never
// cut inside a UTF-8 character.

#include <string>

inline constexpr std::size_t kTrimmedTextMax = 150;

// Removes leading and trailing white space.
void cadTrimString(std::string& text);
// Removes leading white space.
void cadTrimLeft(std::string& text);
// Removes trailing white space.
void cadTrimRight(std::string& text);
// The first character that is not white space (the terminator when there is
// none); null for null.
const char* cadSkipSpaces(const char* text);
char* cadSkipSpaces(char* text);
// Inserts prefix (null: nothing) at the front of text; returns its length.
int cadStrPrepend(std::string& text, const char* prefix);
