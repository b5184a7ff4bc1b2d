#pragma once
// The folder and file names worked out at start-up, shared by the Core
// library's sources.

#include <string>

struct CoreFolders {
    std::string base;      // shared base folder, ends in a separator
    std::string examples;  // no trailing separator
    std::string users;     // no trailing separator
    std::string defaults;  // ends in a separator
    std::string programDefaultsFile;
    std::string datumsFile;
    std::string swap;
};

// The folders, worked out at the first call.
CoreFolders& coreFolders();
