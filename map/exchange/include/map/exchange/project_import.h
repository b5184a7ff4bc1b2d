#pragma once
// Whole themes copied from another project database, opened read-only.

#include <string>

void mapImportFromProject(std::string projectFile);
