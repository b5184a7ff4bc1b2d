#include "core/font_info.h"

#include <strings.h>

#include <cstring>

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
    // Only the families of that name are offered (a text is given its face
    // at every repaint, and measuring every installed family costs): a name
    // that fits whole offers at least every family the comparison takes.
    if (std::strlen(lookup.faceName) < LF_FACESIZE - 1)
        std::strcpy(every.lfFaceName, lookup.faceName);
    EnumFontFamiliesEx(nullptr, &every, &StopAtFace, reinterpret_cast<LPARAM>(&lookup), 0);
    pitchAndFamily = lookup.pitchAndFamily;
    charSet = lookup.charSet;
}
