#pragma once
// The drag of a string family as the CAD window runs it: the master's
// outline following the cursor, the family moved at the click.

class CCadWindow;

// STRINGSDRAG's worker: the family picked, its hook installed.
void stringsDragBegin();
void stringsDragHook(CCadWindow* cad, short code, double x, double y);
