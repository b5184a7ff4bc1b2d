#pragma once
// The data folders a new account lacks, set up from the data the program
// ships, so the first start finds its user folder, menus and examples.

#include <string>

// The shipped "Vellmora Software" folder: share/terravane/ beside the
// program's folder, where the build and an installation put it; empty when
// it is not there.
std::string ShippedDataFolder(const std::string& programFolder);

// Copies into the data folders every shipped file they lack: the shipped
// Users/ into the users folder, Examples/ into the examples folder. Files
// already there are the user's and are kept.
void SetUpDataFolders(const std::string& shipped, const std::string& users, const std::string& examples);
