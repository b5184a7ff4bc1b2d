/*
 * Keeps one shared record of the control bar's host window and font, and ties it to the settings
 * file and to the bar object. Setup closes what was there, loads the font, attaches the bar and
 * records the host last, so a failed setup leaves the host null. The font command runs the other
 * way: it takes the user's choice from a dialog, stores it in the record, applies it to the bar
 * and writes it to the same file.
 */
#include "cad/window/control_bar_area.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/option_bars.h"
#include "cad/engine/cad_engine.h"
#include "cad/window/cad_window.h"
#include "cad/window/control_bar.h"
#include "cad/window/prompt_area_bars.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/wnd.h"
#include "platform/win/profile.h"

namespace {

constexpr const char* kSection = "CONTROLBAR";
constexpr std::size_t kMaxFaceName = 80;

struct tControlBarArea {
    CWnd* host = nullptr;
    tControlBarFont font;
};

// Built on the first call and then shared by the functions below; the font keeps its default
// values until setup or the font command replaces it.
tControlBarArea& Area() {
    static tControlBarArea area;
    return area;
}

int ReadInt(const char* key, int fallback, const std::string& file) {
    return static_cast<int>(GetPrivateProfileInt(kSection, key, fallback, file.c_str()));
}

void WriteInt(const char* key, int value, const std::string& file) {
    char text[24];
    std::snprintf(text, sizeof text, "%d", value);
    WritePrivateProfileString(kSection, key, text, file.c_str());
}

}  // namespace

// A key missing from the file leaves the default that tControlBarFont starts with. A face name
// longer than 80 characters is cut to fit the buffer.
tControlBarFont cadReadControlBarFont(const std::string& settingsFile) {
    tControlBarFont font;
    char face[kMaxFaceName + 1] = {};
    GetPrivateProfileString(kSection, "name", font.name.c_str(), face, sizeof face, settingsFile.c_str());
    font.name = face;
    font.size = ReadInt("size", font.size, settingsFile);
    font.weight = ReadInt("weight", font.weight, settingsFile);
    font.italic = ReadInt("italic", font.italic, settingsFile);
    font.charset = ReadInt("charset", font.charset, settingsFile);
    font.pitchAndFamily = ReadInt("pitchandfamily", font.pitchAndFamily, settingsFile);
    return font;
}

void cadWriteControlBarFont(const tControlBarFont& font, const std::string& settingsFile) {
    WritePrivateProfileString(kSection, "name", font.name.c_str(), settingsFile.c_str());
    WriteInt("size", font.size, settingsFile);
    WriteInt("weight", font.weight, settingsFile);
    WriteInt("italic", font.italic, settingsFile);
    WriteInt("charset", font.charset, settingsFile);
    WriteInt("pitchandfamily", font.pitchAndFamily, settingsFile);
}

int cadSetupControlBarArea(CWnd* host, int, int) {
    tControlBarArea& area = Area();
    cadCloseControlBarArea();
    if (host == nullptr || host->m_hWnd == nullptr)
        return 0;
    // Loaded before the bar is attached, so cadControlBarFont() already gives the stored values
    // during the attach.
    area.font = cadReadControlBarFont(GetAllPaths()->cadIniPath);
    CWnd* frame = cadLibrary().frame;
    if (cadAttachControlBar(frame != nullptr && frame->m_hWnd != nullptr ? frame : host, host) == 0)
        return 0;
    area.host = host;
    return 1;
}

void cadCloseControlBarArea() {
    // The font stays in the record; a later setup reads it again from the file.
    Area().host = nullptr;
    cadControlBar().DestroyBar();
    cadSetBarsInUse(false);
}

bool cadControlBarsInUse() {
    return cadBarsInUse() && cadControlBar().GetHwnd() != nullptr;
}

const tControlBarFont& cadControlBarFont() {
    return Area().font;
}

CWnd* cadControlBarHost() {
    return Area().host;
}

std::int32_t cadShowPowerBarCommand(tCadEngine&) {
    return cadControlBarsInUse() ? 1 : 0;
}

std::int32_t cadSetPowerBarFontCommand(tCadEngine& engine) {
    tControlBarArea& area = Area();
    gControlBar& bar = cadControlBar();
    LOGFONT current{};
    bar.GetLogFont(current);
    CFontDialog dialog(&current, CF_EFFECTS | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, nullptr,
                       cadWindowOf(engine));
    if (dialog.DoModal() != IDOK)
        return 0;
    LOGFONT chosen{};
    dialog.GetCurrentFont(&chosen);
    tControlBarFont font;
    font.name = chosen.lfFaceName;
    // GetSize() counts in tenths of a point and the division drops the fraction: 120 gives 12, 105
    // gives 10.
    font.size = dialog.GetSize() / 10;
    font.weight = chosen.lfWeight;
    font.italic = chosen.lfItalic;
    font.charset = chosen.lfCharSet;
    font.pitchAndFamily = chosen.lfPitchAndFamily;
    area.font = font;
    bar.SetFont(chosen);
    cadWriteControlBarFont(font, GetAllPaths()->cadIniPath);
    return 0;
}
