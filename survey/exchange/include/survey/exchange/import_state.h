#pragma once
// What the imports share beside the entry layer's import record (the file,
// the destination surface, the site limits and the cancel flag): the layout
// options, the D.MMSS switch and the line-references flag. One import runs
// at a time; each starts from the reset.

#include "survey/exchange/ascii_layout.h"

struct SURVCOORD;

struct SurveyImportState {
    ASCII_OPTIONS options;
    // Geographic coordinates are written as packed degrees.minutes-seconds.
    bool dmmss = false;
    // A line read carried a line reference to resolve after the reading.
    bool lineReferences = false;
};

SurveyImportState& surveyImportState();

// Before every import: the entry record's reset (surveyInitImport) with its
// cancel flag cleared, and this state emptied but for the crossing check,
// which holds until the program ends.
void surveyResetImportState();

// The options' constants on the point: added to its y, x and height, else
// multiplying them. Callers apply it only with the constants option on.
void surveyApplyImportConstants(SURVCOORD& rec);
