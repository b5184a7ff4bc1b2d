#pragma once
// Settings of one named INI file through the platform's private-profile
// functions: every call reads or writes the file (the platform caches it).

#include "platform/win/windefs.h"

class TINIFile {
public:
    explicit TINIFile(const char* fileName);

    // The value or the default, in a result buffer of 1024 bytes shared by all
    // TINIFile objects: valid until the next ReadString.
    const char* ReadString(const char* section, const char* key, const char* defaultValue);
    void WriteString(const char* section, const char* key, const char* value);
    // Text that is no number reads as 0.
    int ReadInt(const char* section, const char* key, int defaultValue);
    void WriteInt(const char* section, const char* key, int value);
    // A missing key gives the default rounded to six decimals.
    double ReadDouble(const char* section, const char* key, double defaultValue);
    void WriteDouble(const char* section, const char* key, double value, int decimals);
    BOOL ReadBool(const char* section, const char* key, BOOL defaultValue);
    void WriteBool(const char* section, const char* key, BOOL value);
    void DeleteKey(const char* section, const char* key);
    void EraseSection(const char* section);
    // Makes the platform write its cached copy of the file.
    void UpdateFile();
    const char* FileName() const { return m_fileName; }

private:
    char m_fileName[MAX_PATH];
};
