#include "map/ui/font_families.h"

#include <strings.h>

#include "platform/gdi/font_enum.h"

namespace {

// One report per family: the enumeration gives a family once for each of its
// character sets, one after the other, and the first stands for it.
int AddFamily(const LOGFONT* font, const TEXTMETRIC* /*metrics*/, DWORD /*fontType*/, LPARAM lParam) {
    auto* fonts = reinterpret_cast<std::vector<FontSaver>*>(lParam);
    if (fonts->empty() || fonts->back().faceName != font->lfFaceName) {
        fonts->push_back(FontSaver{font->lfFaceName, font->lfCharSet, font->lfPitchAndFamily});
    }
    return 1;
}

}  // namespace

std::vector<FontSaver> mapListFontFamilies() {
    std::vector<FontSaver> fonts;
    LOGFONT every{};
    every.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesEx(nullptr, &every, &AddFamily, reinterpret_cast<LPARAM>(&fonts), 0);
    return fonts;
}

int mapFontIndex(const std::vector<FontSaver>& fonts, const std::string& face) {
    int found = -1;
    for (int i = 0; i < static_cast<int>(fonts.size()); ++i) {
        if (strcasecmp(fonts[i].faceName.c_str(), face.c_str()) == 0) {
            found = i;
        }
    }
    return found;
}
