#pragma once
// The Output library's application object and version.

#include <string>

// The library's application object; it has no behaviour of its own.
class COutputApp {};

COutputApp& outputApp();
// The file version of the Output library, "Unknown" when it has none.
std::string outputGetAppVersion();
