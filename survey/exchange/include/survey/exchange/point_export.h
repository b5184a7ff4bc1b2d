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

// AsciiExportMode: kExportAscii or kExportExchange.
void surveyExportPoints(int mode);

void surveyExportAscii();
void surveyExportMMakerExchange();
