#pragma once
// The key a sorted listing orders point names by, compared as plain bytes:
// the leading letters (codes at or above ':') in a prefix zone filled with
// 'z', the digits that follow right-aligned in a number zone filled with
// '0', and the rest of the name in a zone filled with ':'. Numbers thus sort
// by value within one prefix (P2 before P10), a name that starts with a
// digit has the prefix of 'z' only, and a shorter prefix sorts after a
// longer one that starts the same (AB1 before A1). Each zone holds a whole
// 16-character name, so that no long prefix or number runs into the next.

#include <array>

inline constexpr int kListKeyZone = 16;
inline constexpr int kListNameKeySize = 3 * kListKeyZone;

using ListNameKey = std::array<unsigned char, kListNameKeySize>;

// name: a point name, its blanks around it not counted and only its first
// 16 characters.
ListNameKey surveyListNameKey(const char* name);
