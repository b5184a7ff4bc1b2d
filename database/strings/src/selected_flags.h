#pragma once
// The selected flag of the blocks of an open strings file, read and cleared
// block by block in place.

#include <cstdio>

// Clears the flag of every block that has it.
void dbfClearSelectedFlags(FILE* file);
// The name of the first block, in file order, that has the flag; false when none has.
bool dbfFindSelectedBlock(FILE* file, char* name);
