#pragma once
// Bringing a string family back into step after an edit: the recalculation
// command's worker, and the cuts that follow a master vertex made inactive
// down the family's first-child chain.

#include <cstdio>

// STRINGSRECALC's worker: the family of the working string (selected or
// picked) is marked for recalculation at its master, whose toeline bank is
// registered again; 1 when it was marked, 0 on Escape or a file that does
// not open.
int stringsRecalcFamily();

// The named string and each first child below it lose the vertices at
// exactly the chainage, by their own chainage or their parent vertex's; each
// list is written back. Returns 1.
int stringsHideAtChainage(FILE* file, const char* name, double chainage);

// The first (end 0) or last (end 1) active vertex of a master was made
// inactive; a < b are the chainages of that vertex and of its remaining
// neighbour (end 0) or of the neighbour and the vertex (end 1). The named
// string and each first child below it are cut back to the new end: a
// chainage string by its chainages, any other by its parent chainages, the
// others given a vertex at the new end. True when a vertex was made inactive.
bool stringsTruncateFamily(FILE* file, const char* name, double a, double b, int end);
