#pragma once
// The level field book: the one open book of the kind and its commands,
// bound to the command words SURVEYLEVELNEW, LOAD, SAVE and LIST.

#include "survey/fieldbooks/field_book.h"

// The open level book: Window() its sheet, Loaded(), EscapeFlag().
CFieldBook& surveyLevelBook();

void surveyNewLevel();
void surveyLoadLevel();
void surveySaveLevel();
void surveyListLevel();
// Installed on the book's window; asks to save a modified book once.
void surveyLevelCloseHook();

// The decimals of every level reading, listing and file line: 3, or 4 with
// [Terrain] PrecLevel set.
int surveyLevelDecimals();
