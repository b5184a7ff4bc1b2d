#include "map/themes/legend.h"

CLegendSettings::CLegendSettings() = default;

CLegendSettings::~CLegendSettings() {
    if (SymFontShared == 0) {
        delete pSymFont;
    }
}

void CLegendSettings::GetSymFontNameAndCharset(std::string& name, BYTE& charset) const {
    if (pSymFont == nullptr) {
        return;
    }
    LOGFONT font;
    if (pSymFont->GetLogFont(&font) == 0) {
        return;
    }
    name = font.lfFaceName;
    charset = font.lfCharSet;
}
