#pragma once
// The settings runners of the ASCII point imports: the text import wizard
// on the options and layout last kept, and the destination surfaces of the
// surfaces the file was seen to use.

#include "survey/exchange/ascii_layout.h"

// [SurveyImport] Switch and Setting into the import options (the mode
// kept), Fields and Columns into layout, then the wizard on the import's
// file; 1 on Finish with layout and options filled, else 0.
int surveyTextImportDialog(ASCII_LAYOUT& layout);

// [SurveyImport] Surface into the import's surface map, then "Destination
// Surface Selection" on it; 1 on OK.
int surveyDestSurfDialog();
