#pragma once
// Program defaults (the user's "Tevan6.INI" in the defaults folder, one section
// per module, read and written through the private-profile functions at every
// call), datums ("Datums.INI" beside it) and job defaults (the open project
// file, held in memory from coreStartProject to coreEndProject). With no
// project open the job reads give their defaults and the job writes are
// dropped.

#include <string>
#include <vector>

#include "core/ini_section.h"

void coreGetDefault(const char* section, const char* key, const char* defaultValue, char* buffer, int size);
int coreGetDefaultInt(const char* section, const char* key, int defaultValue);
// A missing key gives the default rounded to six decimals.
double coreGetDefaultDouble(const char* section, const char* key, double defaultValue);
void coreSetDefault(const char* section, const char* key, const char* value);
void coreSetDefaultInt(const char* section, const char* key, int value);
void coreSetDefaultDouble(const char* section, const char* key, double value, int decimals);
void coreDeleteSection(const char* section);
void coreDeleteItem(const char* section, const char* key);
// Writes the cached program defaults file.
void coreFlushDefault();
// Reports "File not found:- <path>" when the datums file is missing.
void coreGetDatum(const char* section, const char* key, const char* defaultValue, char* buffer, int size);
// The datums' names as the lists offer them: [Datums] "Datum1" upwards to
// the first entry missing or empty, each entry read as 32 characters and
// named by its first comma-separated field ("WGS 1984" when it has none).
std::vector<std::string> coreDatumNames();
// [Main] JobPath, "untitled" when unset; a buffer of MAX_PATH characters.
void coreProjectFileName(char* buffer);

// Ends the open project, then opens the file named by [Main] JobPath.
void coreStartProject();
// Saves and closes the open project.
void coreEndProject();
void coreFlushJobDefault();
// A null default reads as "".
void coreGetJobDefault(const char* section, const char* key, const char* defaultValue, char* buffer,
                       int size);
int coreGetJobDefaultInt(const char* section, const char* key, int defaultValue);
// The first project section of each name in one walk over the project, each
// key with the value coreGetJobDefault gives it; empty without a project.
std::vector<tIniSection> coreGetJobSections(const std::vector<std::string>& names);
double coreGetJobDefaultDouble(const char* section, const char* key, double defaultValue);
void coreSetJobDefault(const char* section, const char* key, const char* value);
void coreSetJobDefaultInt(const char* section, const char* key, int value);
void coreSetJobDefaultDouble(const char* section, const char* key, double value, int decimals);
void coreDeleteJobSection(const char* section);
void coreDeleteJobItem(const char* section, const char* key);
