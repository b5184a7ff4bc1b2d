/*
 * Reads the DXF exchange options from the settings INI and holds one shared pair of font name
 * tables, one for each direction of exchange. The option readers and Load accept a null INI_LIST,
 * so the result of cadExchangeIni can be passed straight on. The tables exist from
 * cadEnsureDxfFontMaps until cadFreeExchangeMaps; creating them does not call Load, which is a
 * separate step.
 */
#include "cad/exchange/exchange_settings.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "cad/base/all_paths.h"
#include "cad/base/cad_settings.h"
#include "core/ini_list.h"

namespace {

std::unique_ptr<tDxfFontMaps>& FontMaps() {
    static std::unique_ptr<tDxfFontMaps> maps;
    return maps;
}

}  // namespace

INI_LIST* cadExchangeIni() {
    AllPaths* paths = GetAllPaths();
    return paths != nullptr ? paths->Settings() : nullptr;
}

int cadTargetVersion(INI_LIST* ini) {
    const int v = ini != nullptr ? ini->GetInt("DXFFlags", "TargetVersion", 15) : 15;
    switch (v) {
        case 12:
        case 13:
        case 14:
        case 18:
        case 21:
        case 24:
            return v;
        default:
            return 15;
    }
}

int cadSurveyCoordSwap(INI_LIST* ini) {
    const int v = ini != nullptr ? ini->GetInt("DXFFlags", "SurveyCoordSwap", 0) : 0;
    return v == 1 || v == 2 ? v : 0;
}

// Keys count from zero but the stored value is returned unshifted: index 8 reads pen7, and a
// stored 3 gives 3. A missing key or a value such as 300 leaves the pen at 8.
int cadMappedPen(INI_LIST* ini, const char* section, int index) {
    if (ini == nullptr)
        return index;
    char key[32];
    std::snprintf(key, sizeof key, "pen%d", index - 1);
    const int v = ini->GetInt(section, key, -1);
    return v >= 0 && v <= 255 ? v : index;
}

tDxfFontMaps::tDxfFontMaps() = default;

void tDxfFontMaps::AddOrReplace(StyleList& list, const char* name, const char* value) {
    // The length counts the terminating zero, which Lookup relies on when it returns the stored
    // data as a C string.
    const auto length = static_cast<std::int32_t>(std::strlen(value) + 1);
    const std::int32_t at = list.IndexOfName(name);
    if (at >= 0)
        list.Replace(at, length, value);
    else
        list.FindOrAdd(name, length, value);
}

const char* tDxfFontMaps::Lookup(const StyleList& list, const char* name) {
    const std::int32_t at = list.IndexOfName(name);
    return at >= 0 ? reinterpret_cast<const char*>(list.GetStyle(at)) : nullptr;
}

// The lists are not cleared first, so a second call merges into them.
void tDxfFontMaps::Load(INI_LIST* ini) {
    if (ini != nullptr) {
        for (const char* section : {"FromDXFFonts", "ToDXFFonts"}) {
            int first = 0, last = 0;
            if (!ini->GetSectionLimits(section, &first, &last))
                continue;
            const bool import = std::strcmp(section, "FromDXFFonts") == 0;
            // The line at first is skipped; last is inclusive. A repeated key keeps its last
            // value.
            for (int i = first + 1; i <= last; ++i) {
                const INI_LINE* line = ini->Get(i);
                if (line == nullptr || line->GetData() == nullptr || *line->GetKey() == '\0')
                    continue;
                AddOrReplace(import ? from : to, line->GetKey(), line->GetData());
                if (strcasecmp(line->GetKey(), "UNKNOWNNAME") == 0) {
                    // Where an unmapped name goes.
                    std::string& name = import ? cadSettings().importFont : cadSettings().exportFont;
                    name = std::string(line->GetData()).substr(0, 33);
                }
            }
        }
    }
    static const char* const kPairs[][2] = {
        {"Modern", "TXT"},     {"Modern.B", "TXT"},     {"Modern.I", "TXT"},     {"Modern.B.I", "TXT"},
        {"Roman", "ROMANS"},   {"Roman.B", "ROMANC"},   {"Roman.I", "ROMAND"},   {"Roman.B.I", "ROMANT"},
        {"Script", "SCRIPTS"}, {"Script.B", "SCRIPTS"}, {"Script.I", "SCRIPTC"}, {"Script.B.I", "SCRIPTS"}};
    // Runs after the INI entries, and without an INI too, so these pairs only fill names still
    // missing from the export table.
    for (const auto& pair : kPairs)
        AddDefault(pair[0], pair[1]);
}

void tDxfFontMaps::AddDefault(const char* drawingFont, const char* dxfFont) {
    if (to.IndexOfName(drawingFont) < 0)
        to.FindOrAdd(drawingFont, static_cast<std::int32_t>(std::strlen(dxfFont) + 1), dxfFont);
}

const char* tDxfFontMaps::FromDxf(const char* dxfFont) const {
    return Lookup(from, dxfFont);
}

const char* tDxfFontMaps::ToDxf(const char* drawingFont) const {
    return Lookup(to, drawingFont);
}

// Null until cadEnsureDxfFontMaps has run.
tDxfFontMaps* cadDxfFontMaps() {
    return FontMaps().get();
}

tDxfFontMaps& cadEnsureDxfFontMaps() {
    if (!FontMaps())
        FontMaps() = std::make_unique<tDxfFontMaps>();
    return *FontMaps();
}

// Pointers and references obtained earlier to the maps dangle after this.
void cadFreeExchangeMaps() {
    FontMaps().reset();
}
