#pragma once
// Taking one word off a text up to the first of a set of delimiters, as the
// macro run time takes words from answers and command text.

#include <cstdint>

#include "cad/base/cad_export.h"

// Copies characters of source into destination until the first character
// that is one of delimiters, until source ends, or until size - 1 characters
// are copied, and terminates destination. Returns the first character of
// source not copied (a delimiter stays in front of it). A size below 1 copies
// and writes nothing.
CAD_EXPORT const char* cadSplitToken(const char* source, char* destination, std::int16_t size,
                                     const char* delimiters);
