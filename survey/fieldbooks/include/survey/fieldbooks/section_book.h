#pragma once
// The tacheometric section field book: the one open book of the kind and
// its commands, bound to the command words SURVEYSECTIONNEW, LOAD, SAVE and
// LIST (the reduction, SURVEYSECTIONREDUCE, is section_reduce.h's). Its rows
// are read through surveySectionReadRow (section_row.h).

#include <string>

#include "survey/fieldbooks/field_book.h"

// The open section book: Window() its sheet, Loaded(), EscapeFlag().
CFieldBook& surveySectionBook();

void surveyNewSection();
void surveyLoadSection();
void surveySaveSection();
void surveyListSection();
// Installed on the book's window; asks to save a modified book once.
void surveySectionCloseHook();

// A zenith angle as the book's listings show it: whole degrees, minutes and
// rounded seconds with the book's separator ("%3d%c%02d%c%02d").
std::string surveySectionReading(double radians);
