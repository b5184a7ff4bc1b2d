#pragma once
// The library's paths and login (one per process, GetAllPaths): the login
// name chosen from the maker's shared settings file, the user folder below the
// shared users folder that holds CAD.INI, HATCH.PAT and the start-up drawing,
// the library's program folder and the drawing, symbol and macro folders.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"

class INI_LIST;

class CAD_EXPORT AllPaths {
public:
    // The shared data folder and users folder of Core.
    AllPaths();
    // The same on explicit folders (sharedFolder ends in a separator).
    AllPaths(const std::string& sharedFolder, const std::string& usersFolder);
    ~AllPaths();
    AllPaths(const AllPaths&) = default;
    AllPaths& operator=(const AllPaths&) = default;

    // Reads [Logon] AskLogon and LastLogon of the shared settings file; a name
    // that is empty or holds a blank or a comma becomes "Guest" after an error box.
    void GetLoginName();
    // Writes AskLogon and LastLogon to the shared settings file.
    void SetLoginName();
    // Derives the user folder (falling back on Guest when it does not exist),
    // makes it Core's defaults folder and reopens CAD.INI from it.
    void UserDirectory();

    // CAD.INI [Paths] drawpath, symbolpath and macropath, trailing separators
    // stripped; a folder that does not exist gives the user folder.
    void LoadFolders();
    // The drawing "Startup" of the user folder.
    std::string StartupDrawingPath() const;
    INI_LIST* Settings() const { return settings.get(); }

    int askLogin = 1;
    std::string loginName = "Guest";
    std::string programFolder;
    std::string usersFolder;
    std::string drawingFolder;
    std::string symbolFolder;
    std::string thirdFolder;
    std::string textFile;
    std::string macroFile;
    std::string macroFolder;
    std::string geometryFile;  // the geometry file used last
    std::string userFolder;
    std::string sharedSettingsFile;  // "vellmor.ini" in the shared data folder
    std::string cadIniPath;          // user folder + "/CAD.INI"

private:
    // Shared by copies; saved when the last one goes.
    std::shared_ptr<INI_LIST> settings;
};

// The process's paths object, made from Core's folders at the first call
// unless a host (or a test) set one before.
CAD_EXPORT AllPaths* GetAllPaths();
CAD_EXPORT void cadSetAllPaths(const AllPaths& paths);
// The paths object when one exists, else null (makes none).
CAD_EXPORT AllPaths* cadFindAllPaths();
// The drawing folder of the paths object, empty when there is none.
CAD_EXPORT std::string cadDrawingFolder();
// Drops the paths object, saving its settings; the next GetAllPaths makes one.
CAD_EXPORT void cadForgetAllPaths();
// A folder without its trailing separators (the root keeps its one).
CAD_EXPORT std::string cadStripFolderSeparators(std::string folder);
// A folder with one trailing separator (an empty folder stays empty).
CAD_EXPORT std::string cadWithFolderSeparator(std::string folder);
// A login name is not empty and holds no blank or comma.
CAD_EXPORT bool cadIsValidLoginName(const std::string& name);
