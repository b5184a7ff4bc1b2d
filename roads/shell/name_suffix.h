#pragma once
// The suffix a road function adds to the names of the points it stores: one
// whole character, as a setting or a dialog gives it.

#include <cstddef>

// One whole character (UTF-8 takes up to four bytes) and its terminator.
constexpr std::size_t kNameSuffixSize = 5;

// The first whole character of the text as the suffix; empty when the text
// opens with none (it is empty, or its first character is cut short or is
// no character at all).
void roadTakeSuffix(char (&suffix)[kNameSuffixSize], const char* text);
