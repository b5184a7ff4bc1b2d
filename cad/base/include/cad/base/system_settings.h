#pragma once
// The program-wide switches of the CAD library, kept in CAD.INI sections
// [SETTINGS] and [LOGFILE]: one object per process, read by many parts of the
// library and edited by the "System Settings" dialog.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class CAD_EXPORT tSystemSettings {
public:
    // The values of a new installation, then Load.
    tSystemSettings();

    // Reads every key from the paths object's settings list (CAD.INI); without
    // a paths object the values stay. A missing key, a blank text or an empty
    // text gives the default; an integer that is no number reads as 0. Sets the
    // maximum object size: 15800 when Create16BitCompatible is on (MaxPatternSize
    // is then not read).
    void Load();
    // The same from that file (through the paths object's list when it holds it).
    void Load(const std::string& iniPath);
    // Writes every key to the file last loaded, through the same settings list,
    // so its readers see the values at once; false when none was loaded or the
    // file cannot be written.
    bool Save() const;
    const std::string& GetFile() const { return m_iniPath; }

    std::int32_t UseWidthInPerimeter = 0;    // hatch perimeters take pen widths into account
    std::int32_t OpenCreatesNewWindow = 1;   // opening a drawing makes a new CAD window
    std::int32_t WriteLogFile = 0;           // [LOGFILE]: every command goes to the CAD log file
    std::int32_t CompileMacro = 0;           // macros are compiled before they run
    std::int32_t Create16BitCompatible = 0;  // new objects small enough for the DOS format (next start)
    std::int32_t ZoomOutFactor = 10;         // zoom-out step of a long pan
    std::int32_t PopUpDoneButton = 0;        // the floating Done button while a point is awaited
    std::int32_t MaxSecondsHatch = 10;       // before a slow hatch is offered to be skipped
    std::int32_t BitmapTilingThreshold = 5000;
    std::int32_t CompressedTiles = 1;
    std::int32_t LowResPrint = 0;      // images print at no more than 300 dots per inch
    std::int32_t MouseToDefBtn = 1;    // a centred dialog takes the mouse to its default button
    std::int32_t MakeOpenDrgCopy = 0;  // a drawing in use elsewhere is opened as a copy
    std::int32_t EnableDwgWizard = 1;
    std::string DefaultEditor = "NOTEPAD.EXE";  // the program that edits macro files
    std::string TilePath = ".";
    std::int32_t RedrawByLayer = 0;  // redraws go layer by layer in the layer list's order
    std::int32_t VerifyOnSave = 1;   // a stored drawing is read back and verified
    std::int32_t SuppressMsg = 0;    // kept and shown only
    std::int32_t ScaleWidth = 1;     // pen widths scale with a scaled entity

private:
    std::string m_iniPath;
    // The maximum object size in force came from the 16-bit switch.
    bool m_compatibleAtLoad = false;
};

CAD_EXPORT tSystemSettings& cadSystemSettings();

// The folder text with a backslash appended when it does not end with one.
CAD_EXPORT std::string cadAddBackslash(const std::string& folder);
