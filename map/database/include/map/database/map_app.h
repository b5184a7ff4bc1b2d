#pragma once
// The MAP library's entry.

#include <string>

// The file version of the MAP library, "Unknown" when it has none.
std::string mapGetAppVersion();
