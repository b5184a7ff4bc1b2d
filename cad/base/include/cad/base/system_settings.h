#pragma once
// The library settings kept in CAD.INI that the macro language reads and sets.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class CAD_EXPORT tSystemSettings {
public:
    // Reads the settings from the file; missing keys give the defaults.
    void Load(const std::string& iniPath);
    // Writes them to the file given to Load; false when it cannot be written
    // or no file was given.
    bool Save() const;
    const std::string& GetFile() const { return m_iniPath; }

    std::int32_t WriteLogFile = 0;     // [LOGFILE] WriteLogFile
    std::int32_t CompileMacro = 0;     // [SETTINGS] CompileMacro
    std::int32_t MakeOpenDrgCopy = 0;  // [SETTINGS] MakeOpenDrgCopy: a locked drawing may be opened as a copy
    std::int32_t MouseToDefBtn =
        1;  // [SETTINGS] MouseToDefBtn: a centred dialog takes the mouse to its default button
    std::int32_t UseWidthInPerimeter = 0;  // [SETTINGS] UseWidthInPerimeter
    std::string DefaultEditor =
        "NOTEPAD.EXE";  // [SETTINGS] DefaultEditor: the program that shows macro files

private:
    std::string m_iniPath;
};

CAD_EXPORT tSystemSettings& cadSystemSettings();
