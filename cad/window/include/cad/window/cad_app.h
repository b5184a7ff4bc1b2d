#pragma once
// The start and end of the CAD library for a host, and whether the frame
// hides part of a window.

#include "cad/base/cad_export.h"
#include "cad/base/cad_library.h"

// frame null: the library's own main window (none in a test). Only the two
// characters of appCode are used. Starts the DDE service.
CAD_EXPORT void initCadAPI(CWnd* frame, HWND second, HWND status, int, int, int askLogin,
                           const char* appCode);
// Writes the user's settings back to CAD.INI and frees what the library made
// for the host (control-bar strip, macro state, temporary files of the
// drawing store, DDE service, hatch table); the frame is forgotten.
CAD_EXPORT void unInitCadAPI();

// True when part of the window may be hidden, so that its picture must not be kept.
CAD_EXPORT bool cadIsViewCovered(CCadWindow* window);
