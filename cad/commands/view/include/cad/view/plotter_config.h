#pragma once
// The plotter settings recorded by CONFIGPL for the life of the process:
// plotter type, channel, the output transformation and the plotter pen of
// each drawing pen. The serial line of a COM channel is the library's
// plotter channel (cadLibrary().plotterSerial), which a CAD window's set-up
// resets. Printing through the system's printers takes nothing from them.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

struct tPlotterSettings {
    std::int16_t plotterType = 101;
    std::string channel = "COM1";  // upper case, at most 40 characters
    // 0 none, 1 mirror in x, 2 mirror in y, 3 rotate 90, 4 rotate 180, 5 rotate 270.
    std::int16_t transformation = 0;
    std::uint8_t penMap[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
};
CAD_EXPORT tPlotterSettings& cadPlotterSettings();

// CONFIGPL: asks every setting in turn; 0.
CAD_EXPORT std::int32_t cadConfigurePlotterCommand(tCadEngine& engine);
