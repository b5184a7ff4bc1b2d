#pragma once
// SURVEYIMPORTMOSS: the strings of a MOSS GENIO file, each as points of the
// point database named by its label and joined by break lines, or, when the
// destination surface dialog sends them to strings files, as a terrain
// string of its own named "<string name>_<label>".

#include <cstdio>
#include <set>
#include <string>

enum MossPass { kMossScan = 0, kMossImport = 1 };

void surveyImportMoss();

// One pass over the file: format records set the points a line and field
// width, string records hand over to surveyReadMossString, "999" ends it;
// after every line the import's Escape question. The scan widens the site
// limits; the import adds to the destination surface of the import record,
// or to strings files when stringName is not empty. 1 when the pass ran to
// its end, 0 when it was cancelled or the file could not be opened.
int surveyReadMossFile(const char* path, int pass, const std::string& stringName);

// The string of the "080" line: its data lines read from file until a zero
// point, Escape or the file's end. A string whose strings file cannot be
// made or opened is read and skipped after the file layer's message, and so
// is one named as a string made before it in the pass (made: their names).
void surveyReadMossString(const std::string& line, int pointsPerLine, int width, FILE* file, int pass,
                          const std::string& stringName, std::set<std::string>& made);
