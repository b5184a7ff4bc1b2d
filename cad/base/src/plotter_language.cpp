#include "cad/base/plotter_language.h"

#include <cstdlib>
#include <string>

#include "cad/base/cad_library.h"

tHpglScaling& cadHpglScaling() {
    static tHpglScaling scaling;
    return scaling;
}

namespace {

void SkipBlanks(const char*& text) {
    while (*text == ' ')
        ++text;
}

// Reads the value that runs to the next comma, blank or semicolon; false when it is empty.
bool ReadValue(const char*& text, double& value) {
    const char* end = text;
    while (*end != '\0' && *end != ',' && *end != ' ' && *end != ';')
        ++end;
    if (end == text)
        return false;
    value = std::strtod(std::string(text, end).c_str(), nullptr);
    text = end;
    if (*text == ',')
        ++text;
    return true;
}

}  // namespace

int cadParseXY(const char*& text, double& x, double& y) {
    SkipBlanks(text);
    if (*text == '\0' || !ReadValue(text, x))
        return 0;
    SkipBlanks(text);
    if (*text == '\0' || !ReadValue(text, y))
        return 1;
    return 2;
}

void cadHpglToDrawing(const double plotter[2], double drawing[2]) {
    const tHpglScaling& s = cadHpglScaling();
    const double px = plotter[0], py = plotter[1], scale = s.drawingScale;
    if (s.relative) {
        drawing[0] = s.currentX + px / (s.factorX * kHpglUnitsPerMm) * scale;
        drawing[1] = s.currentY + py / (s.factorY * kHpglUnitsPerMm) * scale;
    } else if (s.userScaling) {
        drawing[0] = scale * ((px - s.userMinX) / s.factorX + s.p1x) / kHpglUnitsPerMm;
        drawing[1] = scale * ((py - s.userMinY) / s.factorY + s.p1y) / kHpglUnitsPerMm;
    } else {
        drawing[0] = px / kHpglUnitsPerMm * scale;
        drawing[1] = py / kHpglUnitsPerMm * scale;
    }
}

int cadIsPeFlag(int c) {
    return c == '7' || c == ':' || c == '<' || c == '=' || c == '>' ? 1 : 0;
}

int cadPeFlag(const char* text) {
    const int c = static_cast<unsigned char>(*text) & 0x7F;
    return cadIsPeFlag(c) != 0 ? c : 0;
}

void cadResetPlotterChannel() {
    cadLibrary().plotterSerial = tSerialSettings{};
}
