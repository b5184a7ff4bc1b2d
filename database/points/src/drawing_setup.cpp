// A new project drawing set up for the project: paper, units, hemisphere,
// origin, scale, angle format and point style, as CAD macro lines.

#include <cstdio>
#include <cstring>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "platform/proj/projection.h"

void dbfSetupDrawing(int force) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr)
        return;
    if (force == 0) {
        char drawing[MAX_PATH] = {};
        coreGetJobDefault("Global", "Drawing", "<none>", drawing, sizeof drawing);
        if (std::strcmp(drawing, "<none>") != 0)
            return;
    }
    const bool northern = dbfGetHemisphere() != 0;
    const double midH = coreGetJobDefaultDouble("Global", "MidH", 0);
    const double midV = coreGetJobDefaultDouble("Global", "MidV", 0);
    const double scale = coreGetJobDefaultDouble("Global", "Scale", 1000);
    // Three coordinates of up to 309 digits each fit a line.
    char line[1024];
    cad->gsExecuteMacro("#SETPORTRAIT 0");
    cad->gsExecuteMacro("#UNITS 1 \" m\"");
    cad->gsExecuteMacro("#SETAREAUNITS 8 \"sq m\" 1000000");
    if (projGetProjectionNumber() == 1)
        cad->gsExecuteMacro("#HEMISPHR \"N\"");
    else {
        std::snprintf(line, sizeof line, "#HEMISPHR \"%s\"", northern ? "N" : "Y");
        cad->gsExecuteMacro(line);
    }
    std::snprintf(line, sizeof line, "#CHGCOORD \"S\" \"Y\"%.3lf %.3lf", midH, midV);
    cad->gsExecuteMacro(line);
    std::snprintf(line, sizeof line, "#NEWSCALE 10 %.3lf [%.3lf,%.3lf]", scale, midH, midV);
    cad->gsExecuteMacro(line);
    cad->gsExecuteMacro("#SETNORTHEAST 0");
    std::snprintf(line, sizeof line, "#SETANGFORMAT 2 0 %d %d", northern ? 12 : 6, northern ? 0 : 1);
    cad->gsExecuteMacro(line);
    cad->gsExecuteMacro("#SETPOINTDEF 0 -2");
}
