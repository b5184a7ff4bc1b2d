#pragma once
// The control-bar area: the strip window the library lays out inside the
// host's prompt dialog, with the font of CAD.INI [CONTROLBAR]. The host hands
// its prompt dialog over once (CCadWindow::gsSetPromptDialog); SHOWPOWERBAR,
// HIDEPOWERBAR and SETPOWERBARFONT read and change it.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class CWnd;
class tCadEngine;

// The bars' font as CAD.INI [CONTROLBAR] keeps it (size in points).
struct tControlBarFont {
    std::string name = "MS Sans Serif";
    int size = 8;
    int weight = 400;
    int italic = 0;
    int charset = 0;
    int pitchAndFamily = 34;
};
// [CONTROLBAR] of the settings file, each key with its default when missing.
CAD_EXPORT tControlBarFont cadReadControlBarFont(const std::string& settingsFile);
CAD_EXPORT void cadWriteControlBarFont(const tControlBarFont& font, const std::string& settingsFile);

// Closes any earlier bar window, creates the bar window inside host at
// (x, y) with the user's CAD.INI font and remembers host. 1, or 0 when no bar
// window could be made there (no host window).
CAD_EXPORT int cadSetupControlBarArea(CWnd* host, int x, int y);
// Closes the bar window (the library's end).
CAD_EXPORT void cadCloseControlBarArea();
// Whether the bars are in use: a bar window exists in a host.
CAD_EXPORT bool cadControlBarsInUse();
// The bar window's font (the defaults before one was set up).
CAD_EXPORT const tControlBarFont& cadControlBarFont();
// The host the bars were set up in, or null.
CAD_EXPORT CWnd* cadControlBarHost();

// SHOWPOWERBAR and HIDEPOWERBAR: whether the bars are in use (1 or 0).
CAD_EXPORT std::int32_t cadShowPowerBarCommand(tCadEngine& engine);
// SETPOWERBARFONT: the font dialog from the bars' font; on OK the bars take
// the chosen font and CAD.INI [CONTROLBAR] keeps it. 0.
CAD_EXPORT std::int32_t cadSetPowerBarFontCommand(tCadEngine& engine);
