#pragma once
// The paths settings of a host: the login dialog, and the folders, store and
// temporary-file settings of the user's CAD.INI read at the library's start
// and written back at its end.

#include <cstdint>

#include "cad/base/all_paths.h"
#include "cad/base/cad_export.h"

class CWnd;
// The login dialog "Enter Login Name": the user folders of the users folder
// to choose from; OK makes the chosen one the login name, writes it to the
// shared settings file and moves to its user folder. IDOK or IDCANCEL.
CAD_EXPORT int cadRunLoginDialog(AllPaths& paths, CWnd* parent = nullptr);

// The start of a host: the paths object (made when missing), the login dialog
// when askLogin is nonzero and the paths object asks at start-up, then the
// store, system, folder and temporary-file settings of the user's CAD.INI.
CAD_EXPORT void cadLoadPathSettings(int askLogin);
// Writes the folders, store options and temporary-file settings back to
// CAD.INI; nothing without a paths object.
CAD_EXPORT void cadSavePathSettings();

class tDrawingDocument;
// SETASKLOGON: asks whether the login dialog shows at start-up (1 ask, 0 do
// not); the shared settings file gets it the next time the login is written.
// The setting before.
CAD_EXPORT std::int32_t cadSetAskLogonCommand(tDrawingDocument& engine);
