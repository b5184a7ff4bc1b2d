#include "core/font_info.h"

#include <strings.h>

#include "installed_fonts.h"
#include "platform/gdi/gdi_defs.h"

void coreGetFontPitchAndFamily(const char* faceName, BYTE& pitchAndFamily, BYTE& charSet) {
    pitchAndFamily = 0;
    charSet = 0;
    if (faceName == nullptr) {
        return;
    }
    for (const InstalledFontFamily& family : coreEnumFontFamilies(DEFAULT_CHARSET)) {
        if (strcasecmp(family.faceName.c_str(), faceName) == 0) {
            pitchAndFamily = family.pitchAndFamily;
            charSet = family.charSet;
            return;
        }
    }
}
