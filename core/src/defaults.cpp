/*
 * Reads and writes settings at two levels: program defaults, kept in an INI file, and project
 * settings, held in one INI_LIST while a project is open. Program calls go through the Windows
 * profile functions to the file coreFolders names at that moment. Project calls work on the list
 * between coreStartProject and coreEndProject; without a project, reads give the default and
 * changes are dropped. Datum names come from a third file, which is only read here.
 */
#include "core/defaults.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/file_functions.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "data_folders_state.h"
#include "platform/win/profile.h"

namespace {

// The open project; saved when it is closed, also at the end of the process.
std::unique_ptr<INI_LIST> project;

// Asked anew for each access, so a change by coreSetDefaultPath takes effect at the next call. The
// pointer should not be kept beyond that.
const char* ProgramDefaults() {
    return coreFolders().programDefaultsFile.c_str();
}

// Room for any double printed in fixed point with its decimals.
constexpr int kNumberText = 400;

}  // namespace

void coreGetDefault(const char* section, const char* key, const char* defaultValue, char* buffer, int size) {
    GetPrivateProfileString(section, key, defaultValue, buffer, static_cast<DWORD>(size), ProgramDefaults());
}

// The default travels as text and is parsed back like a stored value. An entry that exists but
// holds no number gives 0, not defaultValue.
int coreGetDefaultInt(const char* section, const char* key, int defaultValue) {
    char text[32], value[32];
    std::snprintf(text, sizeof text, "%d", defaultValue);
    coreGetDefault(section, key, text, value, 20);
    return std::atoi(value);
}

// The default passes through six decimals: 1.23456789 comes back as 1.234568.
double coreGetDefaultDouble(const char* section, const char* key, double defaultValue) {
    char text[kNumberText], value[kNumberText];
    std::snprintf(text, sizeof text, "%f", defaultValue);
    coreGetDefault(section, key, text, value, sizeof value);
    return std::atof(value);
}

void coreSetDefault(const char* section, const char* key, const char* value) {
    WritePrivateProfileString(section, key, value, ProgramDefaults());
}

void coreSetDefaultInt(const char* section, const char* key, int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    coreSetDefault(section, key, text);
}

void coreSetDefaultDouble(const char* section, const char* key, double value, int decimals) {
    char text[kNumberText];
    std::snprintf(text, sizeof text, "%.*lf", decimals, value);
    coreSetDefault(section, key, text);
}

// A null key tells the profile call to remove the whole section.
void coreDeleteSection(const char* section) {
    WritePrivateProfileString(section, nullptr, nullptr, ProgramDefaults());
}

// The null value removes the entry. With a null key this is the same call as coreDeleteSection.
void coreDeleteItem(const char* section, const char* key) {
    WritePrivateProfileString(section, key, nullptr, ProgramDefaults());
}

// With all three names null, Windows writes out its cached copy of the file.
void coreFlushDefault() {
    WritePrivateProfileString(nullptr, nullptr, nullptr, ProgramDefaults());
}

void coreGetDatum(const char* section, const char* key, const char* defaultValue, char* buffer, int size) {
    const std::string& datums = coreFolders().datumsFile;
    // A missing file is reported but does not stop the call, so the buffer still receives the
    // default.
    if (!coreFileExist(datums.c_str()))
        ErrorMessage(("File not found:- " + datums).c_str());
    GetPrivateProfileString(section, key, defaultValue, buffer, static_cast<DWORD>(size), datums.c_str());
}

// Counts up from Datum1 to the first empty entry, so a gap ends the list: with Datum1, Datum2 and
// Datum4 present, two names come back.
std::vector<std::string> coreDatumNames() {
    std::vector<std::string> names;
    for (int n = 1;; ++n) {
        const std::string key = "Datum" + std::to_string(n);
        char entry[32] = "";
        coreGetDatum("Datums", key.c_str(), "", entry, sizeof entry);
        if (entry[0] == '\0')
            return names;
        char name[sizeof entry] = "";
        coreGetField(entry, "WGS 1984", name, sizeof name, 1, ',');
        names.emplace_back(name);
    }
}

void coreProjectFileName(char* buffer) {
    coreGetDefault("Main", "JobPath", "untitled", buffer, MAX_PATH);
}

void coreStartProject() {
    // The old project must be saved before the new list is built, as both may use the same file.
    coreEndProject();
    char jobPath[MAX_PATH];
    coreGetDefault("Main", "JobPath", "", jobPath, sizeof jobPath);
    project = std::make_unique<INI_LIST>(jobPath, "=");
}

// Does nothing when no project is open, so it can be called again at exit.
void coreEndProject() {
    if (!project)
        return;
    project->Save();
    project.reset();
}

void coreFlushJobDefault() {
    if (project)
        project->Save();
}

// Without a project, a size of zero or less is passed as 0, since a negative one would turn into a
// huge unsigned length.
void coreGetJobDefault(const char* section, const char* key, const char* defaultValue, char* buffer,
                       int size) {
    if (project)
        project->GetString(section, key, defaultValue ? defaultValue : "", buffer, size);
    else
        coreStrncpy(buffer, defaultValue, size > 0 ? static_cast<std::size_t>(size) : 0);
}

int coreGetJobDefaultInt(const char* section, const char* key, int defaultValue) {
    return project ? project->GetInt(section, key, defaultValue) : defaultValue;
}

// Without a project there is still one empty section per name, so results can be matched to names
// by index.
std::vector<tIniSection> coreGetJobSections(const std::vector<std::string>& names) {
    return project ? project->GetSections(names) : std::vector<tIniSection>(names.size());
}

double coreGetJobDefaultDouble(const char* section, const char* key, double defaultValue) {
    return project ? project->GetReal(section, key, defaultValue) : defaultValue;
}

void coreSetJobDefault(const char* section, const char* key, const char* value) {
    if (project)
        project->SetString(section, key, value);
}

void coreSetJobDefaultInt(const char* section, const char* key, int value) {
    if (project)
        project->SetInt(section, key, value);
}

void coreSetJobDefaultDouble(const char* section, const char* key, double value, int decimals) {
    if (project)
        project->SetReal(section, key, value, decimals);
}

void coreDeleteJobSection(const char* section) {
    if (project)
        project->DeleteSection(section);
}

void coreDeleteJobItem(const char* section, const char* key) {
    if (project)
        project->DeleteItem(section, key);
}
