#pragma once
// The lines of an open menu file, numbered from 1 over the whole file; a
// line longer than 255 characters is read as several.

#include <cstdio>
#include <string>

class tMenuLines {
public:
    static constexpr int kLineSize = 256;

    tMenuLines(std::FILE* file, std::string fileName) : m_file(file), m_fileName(std::move(fileName)) {}

    // The next line, null at the end of the file.
    const char* Next() {
        if (std::fgets(m_line, kLineSize, m_file) == nullptr)
            return nullptr;
        ++m_number;
        return m_line;
    }
    int Number() const { return m_number; }
    const char* FileName() const { return m_fileName.c_str(); }

private:
    std::FILE* m_file;
    std::string m_fileName;
    char m_line[kLineSize] = {};
    int m_number = 0;
};
