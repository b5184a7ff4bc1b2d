#pragma once
// The pieces of an instrument file's line the readers take: a field between
// separators, a run of columns, a number, a name. Every piece lies inside
// the line; one that would lie past its end is empty.

#include <string_view>

#include "survey/fieldbooks/tache_row.h"

// Field n (from 1) of the line split at separator; empty when missing.
std::string_view tacheField(std::string_view line, int n, char separator);
// Columns first to last (from 1, inclusive), as far as the line goes, trimmed.
std::string_view tacheColumns(std::string_view line, int first, int last);
// Blanks and tabs gone from both ends.
std::string_view tacheTrimmed(std::string_view text);
// The number the text begins with (blanks first allowed); 0 when none or
// not finite.
double tacheNumber(std::string_view text);
// Angles of a file: a DDD.MMSS number or decimal degrees, into radians;
// 0 when the radians would not be finite.
double tacheDmsAngle(std::string_view text);
double tacheDegreesAngle(std::string_view text);
// The record's name: the text trimmed and cut to 16 characters.
void tacheSetName(TacheObservation& record, std::string_view text);
