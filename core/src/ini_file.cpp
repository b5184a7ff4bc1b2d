#include "core/ini_file.h"

#include <cstdio>
#include <cstdlib>

#include "core/string_functions.h"
#include "platform/win/profile.h"

namespace {
thread_local char resultBuffer[1024];
}

TINIFile::TINIFile(const char* fileName) {
    coreStrncpy(m_fileName, fileName, sizeof m_fileName);
}

const char* TINIFile::ReadString(const char* section, const char* key, const char* defaultValue) {
    GetPrivateProfileString(section, key, defaultValue, resultBuffer, sizeof resultBuffer, m_fileName);
    return resultBuffer;
}

void TINIFile::WriteString(const char* section, const char* key, const char* value) {
    WritePrivateProfileString(section, key, value, m_fileName);
}

int TINIFile::ReadInt(const char* section, const char* key, int defaultValue) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", defaultValue);
    return std::atoi(ReadString(section, key, text));
}

void TINIFile::WriteInt(const char* section, const char* key, int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    WriteString(section, key, text);
}

double TINIFile::ReadDouble(const char* section, const char* key, double defaultValue) {
    char text[512];
    std::snprintf(text, sizeof text, "%lf", defaultValue);
    return std::atof(ReadString(section, key, text));
}

void TINIFile::WriteDouble(const char* section, const char* key, double value, int decimals) {
    char text[512];
    std::snprintf(text, sizeof text, "%.*lf", decimals, value);
    WriteString(section, key, text);
}

BOOL TINIFile::ReadBool(const char* section, const char* key, BOOL defaultValue) {
    return ReadInt(section, key, defaultValue);
}

void TINIFile::WriteBool(const char* section, const char* key, BOOL value) {
    WriteInt(section, key, value);
}

void TINIFile::DeleteKey(const char* section, const char* key) {
    WritePrivateProfileString(section, key, nullptr, m_fileName);
}

void TINIFile::EraseSection(const char* section) {
    WritePrivateProfileString(section, nullptr, nullptr, m_fileName);
}

void TINIFile::UpdateFile() {
    WritePrivateProfileString(nullptr, nullptr, nullptr, m_fileName);
}
