#pragma once
// The tacheometry field book: the one open book of the kind and its
// commands, bound to the command words SURVEYTACHENEW, LOAD, SAVE and LIST.
// Its rows are read through surveyTacheReadRow (tache_row.h). A book loaded
// from an instrument file keeps that file's format until it is saved, and
// is saved in the book's own format under a name asked for.

#include "survey/fieldbooks/field_book.h"

// The open tacheometry book: Window() its sheet, Loaded(), EscapeFlag().
CFieldBook& surveyTacheBook();
// The format of the file the book came from (TacheFileFormat); 0 after New
// and after a Save.
int& surveyTacheFileFormat();

void surveyNewTache();
void surveyLoadTache();
void surveySaveTache();
void surveyListTache();
// Installed on the book's window; asks to save a modified book once.
void surveyTacheCloseHook();

// The file-type dialog, then the open dialog offering the chosen format's
// files; 1 with the file's path in path (size characters), 0 on Cancel.
int surveyTacheSelectFile(char* path, int size);
