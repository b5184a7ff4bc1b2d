#pragma once
// IMPORTEXP: the older exchange routes of the CAD window in one pick menu:
// HPGL plot files through the window's import, DXF files through the DXF
// import into an empty drawing and through the DXF export out of a drawing
// that is not empty, text files in and out
// (cad/file/text_files.h), and
// the application launcher, which stores the drawing as ABACKUP9 in the
// user's CAD folder and runs a program listed in APPLICS.PRG there.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;

inline constexpr const char* kImportExportItems =
    "Import &HPGL, Import &DXF, Import &ASCII, E&xport DXF, T&ext->ASCII, Dump &Macro";
// Most lines of APPLICS.PRG offered, and the longest line read.
inline constexpr int kMostApplications = 50;
inline constexpr int kApplicationLineLength = 200;
// Longest display name of an application.
inline constexpr std::size_t kApplicationNameLength = 9;
// Most arguments handed to a program.
inline constexpr std::size_t kMostProgramArguments = 35;

// The window registers how a plot file (full path) goes into the engine's
// drawing: 0 converted, -1 not.
using tHpglImport = int (*)(tCadEngine& engine, const std::string& path);
CAD_EXPORT void cadSetHpglImport(tHpglImport import);

// IMPORTEXP: 0, or -1 on a refusal or a cancelled file question.
CAD_EXPORT std::int32_t cadImportExportMenu(tCadEngine& engine);

// The user's CAD folder, which holds APPLICS.PRG and the launcher's ABACKUP9.
CAD_EXPORT std::string cadApplicationFolder();
// The launcher: a program of APPLICS.PRG chosen in a side menu and started
// on the stored drawing. 0 when one was started, -1 otherwise.
CAD_EXPORT std::int32_t cadRunApplication(tCadEngine& engine);
// Stores the drawing as the launcher's ABACKUP9, asks for the command line
// (proposing commandLine) and starts it. 0 started, -1 otherwise.
CAD_EXPORT std::int32_t cadStartApplication(tCadEngine& engine, const std::string& commandLine);
// Starts the program with up to 35 arguments (up to the first empty one), no
// shell in between; the box "WinExec on '...' failed; error code = n" when it
// cannot start. The start result: above 31 when started.
CAD_EXPORT unsigned cadRunProgram(const std::string& program, const std::vector<std::string>& arguments);
