#pragma once
// The data folders every library uses, worked out when the Core library starts
// (CCoreApp::InitInstance, run at the first call): the shared base folder
// "Vellmora Software" under the public documents folder (the XDG data folder),
// its "Examples" and "Users" folders (the users folder moves with the registry
// value SharedPath of HKEY_LOCAL_MACHINE\SOFTWARE\Vellmora), the defaults
// folder Users/Guest/ and the swap folder (CAD.INI [VMEM] Vmempath, else the
// temporary folder). Buffers hold MAX_PATH characters; folders ending in a
// separator end in '/'.

#include <string>

#include "platform/win/windefs.h"

class CCoreApp {
public:
    // Works out the folders; TRUE.
    BOOL InitInstance();
    // Saves and closes the open project.
    int ExitInstance();
};

// The library's application object.
CCoreApp& coreApp();

// The shared base folder, ending in a separator.
void coreGetVLPath(char* buffer);
// The users folder (no trailing separator).
void coreGetVLUserPath(char* buffer);
// The examples folder (no trailing separator).
void coreGetExamplesPath(char* buffer);
// The current user's defaults folder, ending in a separator.
void coreGetDefaultPath(char* buffer);
// Makes folder (a separator added when missing) the defaults folder, with the
// program defaults file "CAD.INI" in it when cadIni is set, else "Tevan6.INI",
// and "Datums.INI".
void coreSetDefaultPath(const char* folder, BOOL cadIni);
void coreGetVirtualPath(char* buffer);
// Replaces the swap folder (not checked, not written to any file).
void coreSetVirtualPath(const char* folder);
// The Core library's file version, "Unknown" when it has none.
std::string coreGetAppVersion();
