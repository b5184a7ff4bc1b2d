#pragma once
// The tacheometry field book: the one open book of the kind and its
// commands, bound to the command words SURVEYTACHENEW, LOAD, SAVE and LIST.
// Its rows are read through surveyTacheReadRow (tache_row.h).

#include "survey/fieldbooks/field_book.h"

// The open tacheometry book: Window() its sheet, Loaded(), EscapeFlag().
CFieldBook& surveyTacheBook();

void surveyNewTache();
void surveyLoadTache();
void surveySaveTache();
void surveyListTache();
// Installed on the book's window; asks to save a modified book once.
void surveyTacheCloseHook();
