#include "map/ui/font_families.h"

#include <strings.h>

#include "platform/ui/paint_dc.h"

int mapFontEnumProc(const LOGFONT* font, const TEXTMETRIC* /*metrics*/, DWORD /*fontType*/, LPARAM lParam) {
    auto* fonts = reinterpret_cast<std::vector<FontSaver>*>(lParam);
    // Every character set of a family is reported, one after the other; the
    // first stands for the family. Only the same name exactly is a repeat:
    // families differing in case are distinct faces.
    if (fonts->empty() || fonts->back().faceName != font->lfFaceName) {
        fonts->emplace_back(font->lfFaceName, font->lfCharSet, font->lfPitchAndFamily);
    }
    return 1;
}

std::vector<FontSaver> mapListFontFamilies(CWnd* window) {
    std::vector<FontSaver> fonts;
    CClientDC dc(window);
    LOGFONT every{};
    every.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesEx(dc.GetSafeHdc(), &every, &mapFontEnumProc, reinterpret_cast<LPARAM>(&fonts), 0);
    return fonts;
}

int mapFontIndex(const std::vector<FontSaver>& fonts, const std::string& face) {
    int found = -1;
    for (int i = 0; i < static_cast<int>(fonts.size()); ++i) {
        if (fonts[i].faceName == face) {
            return i;
        }
        if (strcasecmp(fonts[i].faceName.c_str(), face.c_str()) == 0) {
            found = i;
        }
    }
    return found;
}
