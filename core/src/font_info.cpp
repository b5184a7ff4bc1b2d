#include "core/font_info.h"

#include <strings.h>

#include "platform/gdi/font_enum.h"

namespace {

struct Lookup {
    const char* faceName;
    BYTE pitchAndFamily = 0;
    BYTE charSet = 0;
};

int StopAtFace(const LOGFONT* font, const TEXTMETRIC* /*metrics*/, DWORD /*fontType*/, LPARAM lParam) {
    auto* lookup = reinterpret_cast<Lookup*>(lParam);
    if (strcasecmp(font->lfFaceName, lookup->faceName) != 0) {
        return 1;
    }
    lookup->pitchAndFamily = font->lfPitchAndFamily;
    lookup->charSet = font->lfCharSet;
    return 0;
}

}  // namespace

void coreGetFontPitchAndFamily(const char* faceName, BYTE& pitchAndFamily, BYTE& charSet) {
    Lookup lookup{faceName != nullptr ? faceName : ""};
    LOGFONT every;
    every.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesEx(nullptr, &every, &StopAtFace, reinterpret_cast<LPARAM>(&lookup), 0);
    pitchAndFamily = lookup.pitchAndFamily;
    charSet = lookup.charSet;
}
