#pragma once
// Regis feature files: one theme per run of features of the same name.

#include <string>

void mapImportRegis(std::string importFile);
