#include "cad/window/control_bar_area.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "cad/base/all_paths.h"
#include "cad/engine/cad_engine.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/wnd.h"
#include "platform/win/profile.h"

namespace {

constexpr const char* kSection = "CONTROLBAR";
constexpr std::size_t kMaxFaceName = 80;

struct tControlBarArea {
    std::unique_ptr<CWnd> bar;
    CWnd* host = nullptr;
    tControlBarFont font;
    CFont barFont;
};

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

// The bar window takes the font: the point size at the screen's resolution.
void ApplyFont(tControlBarArea& area, const tControlBarFont& font) {
    area.font = font;
    CFont sized;
    sized.CreatePointFont(font.size * 10, font.name.c_str());
    LOGFONT description = sized.Description();
    description.lfWeight = font.weight;
    description.lfItalic = static_cast<BYTE>(font.italic);
    description.lfCharSet = static_cast<BYTE>(font.charset);
    description.lfPitchAndFamily = static_cast<BYTE>(font.pitchAndFamily);
    area.barFont.CreateFontIndirect(&description);
}

// The bar's height: the font's height with a margin above and below.
int BarHeight(const tControlBarArea& area) {
    const LONG height = area.barFont.Description().lfHeight;
    return (height < 0 ? -height : height) + 8;
}

}  // namespace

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

int cadSetupControlBarArea(CWnd* host, int x, int y) {
    tControlBarArea& area = Area();
    cadCloseControlBarArea();
    if (host == nullptr || host->m_hWnd == nullptr)
        return 0;
    ApplyFont(area, cadReadControlBarFont(GetAllPaths()->cadIniPath));
    RECT client{};
    host->GetClientRect(&client);
    const RECT place{x, y, client.right > x ? client.right : x + 1, y + BarHeight(area)};
    auto bar = std::make_unique<CWnd>();
    if (!bar->Create(nullptr, "", WS_CHILD | WS_VISIBLE, place, host, 0))
        return 0;
    // Hidden and shown again so that the host repaints round the new strip.
    bar->ShowWindow(SW_HIDE);
    bar->ShowWindow(SW_SHOW);
    host->Invalidate();
    host->UpdateWindow();
    area.bar = std::move(bar);
    area.host = host;
    return 1;
}

void cadCloseControlBarArea() {
    tControlBarArea& area = Area();
    if (area.bar && area.bar->m_hWnd != nullptr)
        area.bar->DestroyWindow();
    area.bar.reset();
    area.host = nullptr;
}

bool cadControlBarsInUse() {
    const tControlBarArea& area = Area();
    return area.bar && area.bar->m_hWnd != nullptr;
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
    const LOGFONT current = area.barFont.Description();
    CFontDialog dialog(&current, CF_EFFECTS | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, nullptr,
                       cadWindowOf(engine));
    if (dialog.DoModal() != IDOK)
        return 0;
    LOGFONT chosen{};
    dialog.GetCurrentFont(&chosen);
    tControlBarFont font;
    font.name = chosen.lfFaceName;
    font.size = dialog.GetSize() / 10;
    font.weight = chosen.lfWeight;
    font.italic = chosen.lfItalic;
    font.charset = chosen.lfCharSet;
    font.pitchAndFamily = chosen.lfPitchAndFamily;
    ApplyFont(area, font);
    if (area.bar && area.host != nullptr)
        area.bar->Invalidate();
    cadWriteControlBarFont(font, GetAllPaths()->cadIniPath);
    return 0;
}
