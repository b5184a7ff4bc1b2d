/*
 * Reads one line of text and reports false for an empty line met with the end of the file reached,
 * so that loops do not see an extra blank line.
 */
#include "survey/exchange/text_lines.h"

#include "core/file_functions.h"

bool surveyReadTextLine(FILE* file, std::string& line) {
    if (!coreFileTextLineRead(file, line))
        return false;
    return !line.empty() || std::feof(file) == 0;
}
