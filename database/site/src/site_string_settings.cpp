// The drawing settings of a string.

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/site/site_strings.h"

// Fields are counted from 1 and each has its own fallback: a string with no entry is drawn with
// pen 1, line type 1 and width 0, without bank, circles or labels. An entry "1,0,3" changes only
// the pen.
StringPlotSettings dbfReadStringPlotSettings(const char* section, const char* name) {
    char line[256] = {};
    coreGetJobDefault(section, name, "", line, sizeof line);
    StringPlotSettings s;
    s.draw = coreGetFieldInt(line, 1, 1, ',');
    s.bank = coreGetFieldInt(line, 0, 2, ',');
    s.pen = coreGetFieldInt(line, 1, 3, ',');
    // The line type is a 16-bit word.
    s.lineType = static_cast<short>(coreGetFieldInt(line, 1, 4, ','));
    s.width = static_cast<float>(coreGetFieldDouble(line, 0, 5, ','));
    s.circleSize = coreGetFieldDouble(line, 0, 6, ',');
    s.chainages = coreGetFieldInt(line, 0, 7, ',');
    s.heights = coreGetFieldInt(line, 0, 8, ',');
    return s;
}
