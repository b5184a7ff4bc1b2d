#pragma once
// Lines of the text files the exchange commands read.

#include <cstdio>
#include <string>

// One whole line, however long, without its line end, as Core's line reader
// gives it (coreFileLineRead), except that the line break ending the file's
// last line starts no further, empty, line (nor does a carriage return
// alone after it, a line end cut short): a file of three lines gives three.
// A UTF-8 byte order mark at the very start of the file is left out of the
// first line. False at the end.
bool surveyReadTextLine(FILE* file, std::string& line);
