// Map publishing's template lines and symbol definitions.

#include "map/themes/map_publish.h"

#include <algorithm>
#include <string_view>

#include "core/file_functions.h"

namespace {

struct Placeholder {
    std::string_view text;
    MapPublishValue value;
};

// The order matters: a value may hold a placeholder replaced after it.
constexpr Placeholder kPlaceholders[] = {
    {"[NAME]", kPublishName},           {"[EXTENTS]", kPublishExtents},
    {"[IMAGESIZE]", kPublishImageSize}, {"[REFIMAGESIZE]", kPublishRefImageSize},
    {"[IMAGETYPE]", kPublishImageType}, {"[MINSCALE]", kPublishMinScale},
    {"[MAXSCALE]", kPublishMaxScale},
};

// The symbol font's characters are reached through the private-use range.
constexpr int kSymbolCharacterBase = 0xF000;

// A new line rather than replacing in place, which moves the rest of the
// line at every occurrence; searching on after each occurrence, so a value
// holding its own placeholder is not replaced again.
std::string Replaced(const std::string& line, std::string_view placeholder, const std::string& value) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(placeholder, from)) != std::string::npos;
         from = at + placeholder.size())
        out.append(line, from, at - from).append(value);
    return out.append(line, from);
}

}  // namespace

void mapPublishFillTemplate(std::string& line, const MapPublishValues& values) {
    if (line.size() <= 1)
        return;
    for (const Placeholder& placeholder : kPlaceholders)
        line = Replaced(line, placeholder.text, values[placeholder.value]);
}

std::string mapPublishQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string mapPublishFontKey(const std::string& fontName) {
    std::string key = fontName;
    std::replace_if(key.begin(), key.end(), [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\\'; }, '_');
    return key;
}

int mapPublishWriteSymbol(FILE* file, const std::string& fontName, int character) {
    // The symbol's own font, by its key in the font set.
    const std::string lines[] = {
        "SYMBOL",
        "    NAME " + mapPublishQuoted(fontName + "_" + std::to_string(character)),
        "    TYPE truetype",
        "    FONT \"" + mapPublishFontKey(fontName) + "\"",
        "    FILLED true",
        "    ANTIALIAS true",
        "    CHARACTER \"&#" + std::to_string(character + kSymbolCharacterBase) + ";\"",
        "END",
        "",
    };
    for (const std::string& line : lines)
        if (!coreFileTxtWrite(line.c_str(), file))
            return -1;
    return 0;
}
