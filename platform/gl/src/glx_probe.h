#pragma once
// What the X display's GL system offers: its configurations and whether a
// context can be made and drawn with (the renderer's name then).

#include <string>
#include <vector>

#include "gl_config.h"

namespace tvgl {

struct DisplayProbe {
    bool displayOpened = false;
    bool contextWorks = false;
    std::string renderer;
    std::vector<GlConfig> configs;
};

// Opens the display of $DISPLAY for the probe; one whose GL works is kept
// open for the run.
DisplayProbe ProbeDisplay();

}  // namespace tvgl
