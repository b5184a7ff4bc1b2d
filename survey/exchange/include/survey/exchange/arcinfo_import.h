#pragma once
// ArcInfo generate line files (".lin") with their attribute files (".atr"):
// each feature of the lines file an ID line, coordinate lines of y and x
// and a line holding "END"; its attribute line (the feature ID and a text)
// names all its points and, read as a number, gives their height. The
// points of a feature are joined in turn by break lines.

// SURVEYIMPORTARCINFO: both files, the destination surface, the scan for
// the site limits, the rescale, the import pass, the drawing redrawn.
void surveyImportArcInfo();

// The passes over the files: 0 widens the import's site limits by every
// coordinate, 1 adds the points and their lines. Lines are read whole and
// trimmed, empty ones passed over; Escape is polled after every line. 1
// unless the pass was cancelled (Escape answered Yes, or the attribute file
// could not be read again from its start, which sets the cancel flag); 0
// when either file cannot be opened (Core's "Error opening :- " with its
// path), nothing read.
int surveyReadArcInfoFiles(const char* linesPath, const char* attributePath, int pass);
