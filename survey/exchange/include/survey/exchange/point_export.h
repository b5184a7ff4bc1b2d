#pragma once
// The ASCII point exports: the points of the point database written to a
// text file in a user layout chosen in "Survey Export" (SURVEYEXPORTYXZ) or
// as a ModelMaker exchange file (SURVEYEXPORTMMAKEREXCHANGE). The export
// first numbers the points it will write, in the database's order, keeping
// each number in the point's status bytes (0: not written; a point at
// Y = X = 0 never is), so that a line is written as the other point's
// number; then it writes them. The file replaces the chosen one whole at the
// end, holding the lines written up to Escape; after a failed write the
// old file stays.

#include <cstdio>

#include "survey/exchange/ascii_layout.h"

// AsciiExportMode: kExportAscii or kExportExchange.
void surveyExportPoints(int mode);

// The passes, Escape polled after every point. The numbering: every point
// but those at Y = X = 0 and, with the filter option, those the library's
// current filter rejects, numbered from 1 in the database's order, the
// others 0; the count numbered, or -1 after Escape.
long surveyNumberExportPoints(const ASCII_OPTIONS& options);
// The writing: each numbered point's line (the mode's layout, the options'
// decimals and constants) onto file, until the end or Escape; false after
// a write failed (told).
bool surveyWriteExportPoints(int mode, const ASCII_LAYOUT& layout, const ASCII_OPTIONS& options, long count,
                             FILE* file);

void surveyExportAscii();
void surveyExportMMakerExchange();
