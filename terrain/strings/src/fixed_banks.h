#pragma once
// Toeline strings: where a bank leaving its parent string at the cut or fill
// slope meets the ground. The toes are found inside the family's
// recalculation, through the bank hook registered on the toeline's parent.

#include <cstdint>
#include <cstdio>

class CVertexEle;

// Registers the bank hook on the named string: the next recalculation that
// reaches it builds its first child's toes, once.
void stringsSetBanksHook(const char* name);
// The bank hook: rebuilds the toeline of the registered parent in the open
// family file; nothing is written when a toe cannot be found.
void stringsFixedBanksHook(FILE* file);
// Finds the vertex's toe along the direction (a bearing) from its position
// and height, storing its offset and height change; 0 when no ground section
// could be taken.
int stringsBankToe(CVertexEle& toe, double direction);
// Whether the string at the block position starts with a toeline vertex.
bool stringsIsToeline(std::uint32_t position, FILE* file);
// Registers the bank hook again when the named string's first-child chain
// ends in a toeline string, whose side becomes the settings' side.
bool stringsRefreshBanks(FILE* file, const char* name);
// The same on the family file at the path, opened and closed here.
bool stringsRefreshBanksInFile(const char* path, const char* name);
