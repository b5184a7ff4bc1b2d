#pragma once
// The second pass of the layout imports that take a point per line: the
// ASCII layout and the ModelMaker exchange file add their points, the
// height update gives existing points the heights of the records named as
// they are. Every line is a record numbered from 1; a file whose records
// name others in their lines gets those lines once all are read, each
// record number turned into the point it added.

#include "survey/exchange/ascii_layout.h"

// The import state's options and mode say how (kImportAscii, kImportHeights
// or kImportExchange); count, the scan's, is the progress bar's total. True
// when the file was read to its end. False when it could not be opened, the
// database refused a point ("Error adding point to database"), Escape was
// answered Yes, or pressed while the lines were listed back at their other
// ends: the points added so far stay, each line of theirs held at both ends
// or at none.
bool AddPointFile(const ASCII_LAYOUT& layout, const char* path, long count);
