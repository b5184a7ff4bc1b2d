#pragma once
// What an outside program prints, its errors included (the sqlite3 CLI,
// cs2cs, ogrinfo, /usr/bin/python3 with shapely), to set beside what our own
// code computes, reads or stores.

#include <cstdio>
#include <string>

inline std::string CommandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        ::pclose(pipe);
    }
    return text;
}
