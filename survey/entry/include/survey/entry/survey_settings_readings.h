#pragma once
// The settings the survey command groups read the same way at every start.

#include <string>

// A line of the program defaults, cut to size - 1 characters; the default
// when the key is missing.
std::string surveyReadLine(const char* section, const char* key, const char* defaultValue, int size);

// The letters heading the two coordinate columns of listings and reports.
struct SurveyAxisLetters {
    char horizontal = '\0';
    char vertical = '\0';
};

// The project hemisphere's axis label ([Global] NHAxisLabel in the north,
// SHAxisLabel in the south): the first character of its first field for the
// horizontal axis, of its second for the vertical. A field the label lacks
// gives 'H' or 'V'; one it has but empty gives no letter ('\0').
SurveyAxisLetters surveyReadAxisLetters();

// [Terrain] DMSSeparator's first character, which parts degrees, minutes and
// seconds in listings; a blank when the value is empty.
char surveyReadDmsSeparator();

// The project's destination surface, [Terrain] BaseSurf (1 without one).
int surveyReadBaseSurface();
