#pragma once
// One-shot hooks of the road library into the recalculation of derived
// strings: the road's template at "L_SHOULDER", its batter at the string named
// with the batter hook (dbfTopStringName), and its features after the
// recalculation. Each runs once on the strings file and is then cleared;
// setting one replaces the one before.

#include <cstdio>

using tStringsFileHook = void (*)(FILE* file);

void dbfSetFeaturesHook(tStringsFileHook hook);
// Runs the features hook, if one is set.
void dbfAddStrFeatures(FILE* file);
void dbfSetApplyTemHook(tStringsFileHook hook);
// Registers the batter hook with the name of the string it waits for.
void dbfSetBatterHook(tStringsFileHook hook, const char* name);
// which 1: runs the template hook; 0: runs the batter hook and forgets the
// batter string's name.
void dbfApplyStrTemplate(FILE* file, int which);
