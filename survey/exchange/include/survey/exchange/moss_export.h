#pragma once
// The MOSS GENIO exports. SURVEYEXPORTMOSS writes the strings the point
// database holds as chains of same-named points joined by lines
// (moss_chain.h), for the points of one filter after another, into one
// file. SURVEYEXPORTMOSSSTR writes a string of a terrain strings file and
// every string below it in the file's string tree, chosen in "Select String
// to export. ". Both write the column layout of [SurveyImport] MossCols
// (genio_file.h) and put the file in place when done, Escape or not.

#include <cstdio>
#include <memory>

class GenioFile;

void surveyExportMoss();
// The start of both: the import frame begun, the output file asked with the
// save-file dialog and opened in the MossCols layout; nullptr when refused
// or cancelled.
std::unique_ptr<GenioFile> surveyOpenMossExport();
void surveyExportMossStr();

// The string tree from name, depth first: the string, when it has two
// vertices or more, its first vertex and the visible ones after it; then
// the tree of its first child and that of its second. A string met again
// (a damaged file's loop) is not written again; Escape starts no further
// string.
void surveyWriteMossStringTree(FILE* strings, const char* name, GenioFile& genio);
