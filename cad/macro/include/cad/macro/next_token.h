#pragma once
// The one tokenizer of command lines and typed answers.

#include <cstdint>

#include "cad/base/cad_export.h"

// Reads the next token of source into token (at most n - 1 characters and a
// terminator). A token in double quotes may hold blanks and commas, and the two
// characters \? in it stand for one double quote; quoted is set to 1 for it,
// else 0. Returns the rest of the text behind the token, one comma directly
// behind it and the blanks that follow; null (and an empty token) when the
// source holds nothing but blanks or is null.
CAD_EXPORT const char* cadNextToken(const char* source, char* token, int n, std::int16_t* quoted);
