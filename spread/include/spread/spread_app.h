#pragma once
// The Spread library's application object and version.

#include <string>

class CSpreadApp {
public:
    CSpreadApp();
    // The library's default help file: the library's own path with the help
    // extension. Only its folder is used; the frames name the file.
    std::string m_helpFilePath;
};

CSpreadApp& spreadApp();
// The file version of the Spread library, "Unknown" when it has none.
std::string spreadGetAppVersion();
