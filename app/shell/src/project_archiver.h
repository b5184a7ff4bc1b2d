#pragma once
// The files of a project put into an archive, component by component: each
// component's data file and the files its data files refer to, each
// referenced file once. Failures are shown as they happen and the work goes
// on; Errors and Added tell the outcome.

#include <functional>
#include <string>

#include "core/ui_list.h"

class TINIFile;
class tZipArchive;

// The archive entry of a file: its full local path without the leading
// separator, so that unpacking at the root restores it where it came from.
std::string ArchiveEntryName(const std::string& localPath);

class tProjectArchiver {
public:
    // prompt shows a progress text (and lets waiting messages through).
    tProjectArchiver(tZipArchive& archive, TINIFile& project, std::function<void(const char*)> prompt);

    void ArchiveProjectFile(const char* path);
    void ArchiveDrawing();
    // The point database, its roads (sections, designs, strings, templates,
    // kerbs, pavements), terrain strings and pipe databases.
    void ArchiveTerrain();
    void ArchiveSewer();
    void ArchiveStorm();
    // The inflow hydrographs and pumps the sewer and stormwater defaults named.
    void ArchiveHydrographsAndPumps();
    void ArchiveWater();
    void ArchiveMap();

    bool Errors() const { return m_errors; }
    bool Added() const { return m_added; }

private:
    // Adds the file; on failure notes the error and shows the message.
    void Add(const char* path, const char* failure);
    void AddExisting(const char* path, const char* failure);
    void AddEveryExisting(const UI_LIST& files, const char* failure);
    // The component's data file named by [Global] key, added (or its missing
    // message shown); its path, empty when the project names none.
    std::string DataFile(const char* key, const char* missing, const char* failure);
    // Reads a network's defaults file: hydrographs, pumps and, for
    // stormwater, reservoirs and the storm file.
    void ReadNetworkDefaults(const char* path, bool storm);
    void ReadDesignFile(const char* path, UI_LIST& templates, UI_LIST& kerbs);

    tZipArchive& m_archive;
    TINIFile& m_project;
    std::function<void(const char*)> m_prompt;
    UI_LIST m_hydrographs;
    UI_LIST m_pumps;
    bool m_errors = false;
    bool m_added = false;
};
