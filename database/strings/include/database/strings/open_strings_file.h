#pragma once
// A strings file held open for one piece of work: opened as the road data
// opens it ("r+b", its header read), the block engine bound to it, closed at
// the end of the scope.

#include <cstdio>
#include <string>

#include "database/strings/string_records.h"

class OpenStringsFile {
public:
    explicit OpenStringsFile(const char* path);
    ~OpenStringsFile();
    OpenStringsFile(const OpenStringsFile&) = delete;
    OpenStringsFile& operator=(const OpenStringsFile&) = delete;

    explicit operator bool() const { return m_file != nullptr; }
    FILE* File() const { return m_file; }
    const char* Path() const { return m_path.c_str(); }
    const STR_FILEHEADER& Header() const { return m_header; }

private:
    std::string m_path;
    STR_FILEHEADER m_header{};
    FILE* m_file = nullptr;
};
