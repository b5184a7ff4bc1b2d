#pragma once
// The string family file a string command works on: the project lists its
// families in [TerrainStrings] StrName1..64, each one strings file beside
// the project. One file is held open at a time, made the block engine's
// current strings file, until the worker is done with it.

#include <cstdint>
#include <cstdio>
#include <string>

struct STR_HEADER;
class UI_LIST;

constexpr int kStringFamilySlots = 64;
constexpr int kStringNameSize = 32;  // 31 characters and the terminator

// The family name listed in the slot (1..64), empty for a free slot.
std::string stringsFamilyName(int slot);
// The path of the slot's family file, empty for a free slot; the file need
// not exist.
std::string stringsFamilyPath(int slot);
// The path of the named family's file (the name cut to 31 characters).
std::string stringsFamilyPathOf(const std::string& family);

// Opens the family file "r+b" as the open family file, closing one a
// previous command left open; null when it does not open.
FILE* stringsOpenFamilyFile(const char* path);
// Opens the family file as stringsOpenFamilyFile does and reads the named
// string whole: its header, where it starts, its vertices; null when the
// file does not open or the string cannot be read.
FILE* stringsOpenFamilyString(const char* path, const char* name, STR_HEADER& header, std::uint32_t& position,
                              UI_LIST& vertices);
// The open family file, null when none is.
FILE* stringsFamilyFile();
void stringsCloseFamilyFile();
