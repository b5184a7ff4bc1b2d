/*
 * Keeps the print settings, one set per named profile in an ini file, and uses them to choose the
 * colour a pen prints in. ReadProfiles loads the list of names and then the current profile;
 * WriteProfile writes both back. The settings object from cadPrintPenSettings is shared, and
 * cadPrintPenColour uses its pen colours only once a profile has been read. For pens, a written
 * profile holds only widths other than zero and colours that differ from the drawing's; reading
 * fills in the rest.
 */
#include "cad/render/print_pens.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/pen_matching.h"
#include "cad/render/tdc.h"
#include "core/ini_list.h"

std::int16_t ImageOutput = 0;
std::int16_t ZoomPlotActive = 0;
double PlotFactor = 1.0;

namespace {

constexpr const char* kListSection = "PRINTDEF";
// Default asked for by ReadProfile, so that a missing colour key can be told from a stored value.
constexpr const char* kNotStored = "<NULL>";

COLORREF DrawingPen(const tLayerTable* layers, int pen) {
    return layers != nullptr ? cadPenToRGB(*layers, pen) & 0xFFFFFF : 0;
}

}  // namespace

tPrintSettings& cadPrintPenSettings() {
    static tPrintSettings settings;
    return settings;
}

std::string cadPrintProfileSection(const std::string& name) {
    return "PRINT_PROFILE_" + name;
}

void tPrintSettings::ReadProfiles(INI_LIST& ini, const tLayerTable* layers) {
    char text[4097];
    ini.GetString(kListSection, "PROFILES", "PRINT", text, sizeof text);
    profileNames.clear();
    std::istringstream in(text);
    std::string name;
    while (std::getline(in, name, ','))
        profileNames.push_back(name.substr(0, kProfileNameLength));
    char current[kProfileNameLength + 1];
    ini.GetString(kListSection, "CURRPROFILE", "PRINT", current, sizeof current);
    currentProfile = current;
    ReadProfile(ini, layers);
}

void tPrintSettings::ReadProfile(INI_LIST& ini, const tLayerTable* layers) {
    const std::string section = cadPrintProfileSection(currentProfile);
    const char* s = section.c_str();
    printerArcs = static_cast<std::int16_t>(ini.GetInt(s, "PRINTERARCS", 1));
    allPensToBlack = static_cast<std::int16_t>(ini.GetInt(s, "ALLPENSTOBLACK", 1));
    scaleHatch = ini.GetInt(s, "SCALEHATCH", 0);
    scaleFatLines = ini.GetInt(s, "SCALEFATLINES", 1);
    xOffset = ini.GetReal(s, "XOFFSET", 0);
    yOffset = ini.GetReal(s, "YOFFSET", 0);
    minPen = static_cast<std::int16_t>(ini.GetInt(s, "MINPEN", 1));
    maxPen = static_cast<std::int16_t>(ini.GetInt(s, "MAXPEN", 15));
    char key[24];
    char value[80];
    for (int pen = 0; pen < kPrintPenCount; ++pen) {
        std::snprintf(key, sizeof key, "PEN%d_WIDTH", pen);
        penWidth[pen] = ini.GetReal(s, key, 0);
        // The drawing's own colour stands unless three numbers can be read: "255 0 0" replaces it,
        // "255 0" does not. Each number keeps its low 8 bits, so 300 becomes 44.
        penColour[pen] = DrawingPen(layers, pen);
        std::snprintf(key, sizeof key, "PEN%d_COLOR", pen);
        ini.GetString(s, key, kNotStored, value, sizeof value);
        int r = 0, g = 0, b = 0;
        if (std::string(value) != kNotStored && std::sscanf(value, "%d %d %d", &r, &g, &b) == 3)
            penColour[pen] = RGB(r & 0xFF, g & 0xFF, b & 0xFF);
    }
    hasPenColours = true;
}

void cadDeletePrintProfile(INI_LIST& ini, const std::string& name) {
    // A file edited by hand may hold the section twice; a copy left behind
    // would be read in place of what is written next.
    const std::string section = cadPrintProfileSection(name);
    while (ini.DeleteSection(section.c_str()) != 0) {
    }
}

void tPrintSettings::WriteProfileList(INI_LIST& ini) const {
    StoreProfileList(ini);
    ini.Save();
}

// Changes the list in ini without saving, so WriteProfile can add its section and save once.
void tPrintSettings::StoreProfileList(INI_LIST& ini) const {
    std::string list;
    for (std::size_t i = 0; i < profileNames.size(); ++i)
        list += (i == 0 ? "" : ",") + profileNames[i];
    ini.SetString(kListSection, "PROFILES", list.c_str());
    ini.SetString(kListSection, "CURRPROFILE", currentProfile.c_str());
}

void tPrintSettings::WriteProfile(INI_LIST& ini, const tLayerTable* layers) const {
    StoreProfileList(ini);
    // Zero widths and colours equal to the drawing's are not written below, so without this
    // removal their old keys would stay and be read back.
    cadDeletePrintProfile(ini, currentProfile);
    const std::string section = cadPrintProfileSection(currentProfile);
    const char* s = section.c_str();
    ini.SetInt(s, "PRINTERARCS", printerArcs);
    ini.SetInt(s, "ALLPENSTOBLACK", allPensToBlack);
    ini.SetInt(s, "SCALEHATCH", scaleHatch);
    ini.SetInt(s, "SCALEFATLINES", scaleFatLines);
    ini.SetReal(s, "XOFFSET", xOffset, 3);
    ini.SetReal(s, "YOFFSET", yOffset, 3);
    ini.SetInt(s, "MINPEN", minPen);
    ini.SetInt(s, "MAXPEN", maxPen);
    char key[24];
    char value[48];
    for (int pen = 0; pen < kPrintPenCount; ++pen) {
        if (std::fabs(penWidth[pen]) > 1e-12) {
            std::snprintf(key, sizeof key, "PEN%d_WIDTH", pen);
            ini.SetReal(s, key, penWidth[pen], 3);
        }
        const COLORREF c = penColour[pen] & 0xFFFFFF;
        // Without a drawing the default is black: a kept colour is not lost.
        if (c != DrawingPen(layers, pen)) {
            std::snprintf(key, sizeof key, "PEN%d_COLOR", pen);
            std::snprintf(value, sizeof value, "%d %d %d", GetRValue(c), GetGValue(c), GetBValue(c));
            ini.SetString(s, key, value);
        }
    }
    ini.Save();
}

bool cadPrintMapsPenColours() {
    return OutputKind != 0 && ImageOutput == 0;
}

// Gives either a direct colour or value as it came. The tests run in order of precedence: all pens
// to black, then pen 7, then the background, then the profile's colour for the pen.
std::int32_t cadPrintPenColour(std::int32_t value, COLORREF penColour, COLORREF background) {
    if (!cadPrintMapsPenColours())
        return value;
    const tPrintSettings& settings = cadPrintPenSettings();
    const bool isPen = (value & kDirectColour) == 0;
    const COLORREF compared = (isPen ? penColour : static_cast<COLORREF>(value)) & 0xFFFFFF;
    const COLORREF back = background & 0xFFFFFF;
    // What has the background's colour turns white and everything else black: on a black
    // background, a black pen prints white and a red one black.
    if (settings.allPensToBlack)
        return kDirectColour | (compared == back ? 0xFFFFFF : 0);
    // Checked before the background, so pen 7 prints black even when its colour equals the
    // background's.
    if (isPen && cadAutoCadColours != 0 && value == 7)
        return kDirectColour;
    if (compared == back)
        return kDirectColour | 0xFFFFFF;
    // The range test guards the table index; a negative pen or one above 255 comes back unchanged.
    if (isPen && value >= 0 && value <= 255 && settings.hasPenColours)
        return kDirectColour | static_cast<std::int32_t>(settings.penColour[value] & 0xFFFFFF);
    return value;
}
