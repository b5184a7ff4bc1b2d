#include "installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/gdi/gdi_defs.h"

// The device-context layer has no font enumeration yet; fontconfig is what it
// would stand on, so this file goes once the layer offers one.

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// A character that only fonts of the character set hold.
struct CharsetProbe {
    BYTE charSet;
    FcChar32 character;
};
constexpr CharsetProbe kProbes[] = {
    {ANSI_CHARSET, 0x00E9},        // e acute
    {kEastEuropeCharset, 0x0151},  // o double acute
    {kGreekCharset, 0x03A9},       // capital omega
    {kRussianCharset, 0x0416},     // capital zhe
};

bool Contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

BYTE PitchAndFamilyOf(const std::string& family, int spacing) {
    if (spacing >= FC_MONO) {
        return FIXED_PITCH | FF_MODERN;
    }
    if (Contains(family, "Sans")) {
        return VARIABLE_PITCH | FF_SWISS;
    }
    if (Contains(family, "Serif") || Contains(family, "Roman")) {
        return VARIABLE_PITCH | FF_ROMAN;
    }
    return VARIABLE_PITCH | FF_DONTCARE;
}

}  // namespace

std::vector<InstalledFontFamily> coreEnumFontFamilies(BYTE charSet) {
    std::vector<InstalledFontFamily> families;
    if (FcInit() == FcFalse) {
        return families;
    }
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FAMILY, FC_SPACING, FC_CHARSET, static_cast<char*>(nullptr)));
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts) {
        return families;
    }
    std::set<std::pair<std::string, BYTE>> seen;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
        FcCharSet* coverage = nullptr;
        FcPatternGetCharSet(font, FC_CHARSET, 0, &coverage);
        // A face may carry several family names ("DejaVu Sans", "DejaVu Sans Condensed").
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            const std::string face(reinterpret_cast<const char*>(family));
            for (const CharsetProbe& probe : kProbes) {
                if (charSet != DEFAULT_CHARSET && charSet != probe.charSet) {
                    continue;
                }
                if (coverage == nullptr || FcCharSetHasChar(coverage, probe.character) == FcFalse) {
                    continue;
                }
                if (seen.emplace(face, probe.charSet).second) {
                    families.push_back({face, PitchAndFamilyOf(face, spacing), probe.charSet});
                }
            }
        }
    }
    return families;
}
