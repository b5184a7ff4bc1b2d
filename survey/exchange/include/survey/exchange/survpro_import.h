#pragma once
// The coordinate files of the SurvPro data collector (".dat"): a line
// holding "Random" starts loose points, one holding "Serial" a string whose
// points are joined in turn by break lines; every other line is a point in
// fixed columns (y 1 to 10, x 11 to 21, height 22 to 32, name 34 to 44).
// The file starts with loose points.

// SURVEYIMPORTSURVPRO: the file, the destination surface, the scan for the
// site limits, the rescale, the import pass, the drawing redrawn.
void surveyImportSurvPro();

// The passes over the file: 0 widens the import's site limits by every
// point, 1 adds the points and their lines. A line whose y and x are both
// zero (a heading, a blank line) is no point and leaves the string whole.
// Lines are read whole; Escape is polled after every line. 1 unless the
// pass was cancelled; 0 when the file cannot be opened (Core's "Error
// opening :- " with its path), nothing read.
int surveyReadSurvProFile(const char* path, int pass);
