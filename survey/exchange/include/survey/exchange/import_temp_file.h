#pragma once
// A temporary file of one import's own: named after the project in the swap
// folder with the extension "tmp", made unique by a marker before the
// extension, so that two imports of one project never share a file.

#include <cstdio>
#include <string>

// Open for reading and writing, its name in path; null (path left empty)
// when it could not be made. The caller closes and deletes it.
FILE* surveyCreateImportTempFile(std::string& path);
