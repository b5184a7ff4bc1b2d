// Skipping and finding lines of the text files the civil libraries read.

#include "core/file_functions.h"
#include "database/points/database_utilities.h"

void dbfSkipLines(int n, FILE* file) {
    char line[256];
    for (int i = 0; i < n && coreFileTxtRead(line, file) != 0; ++i) {
    }
}

int dbfSeekFlag(const char* text, FILE* file) {
    return coreSeekFlag(text, file);
}
