#include "template_components.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/string_functions.h"

namespace {

// What a missing line reads as.
constexpr const char* kMissingLine = "NULL";

// The trimmed value of the row, or "" where the section's rows end. A point
// or additions section without a first line still gives one row ("NULL",
// read as zeros); a layerworks section gives none.
std::string SectionRow(TINIFile& file, const char* section, bool layerworks, int n) {
    char key[16];
    std::snprintf(key, sizeof key, "Line%d", n);
    std::string read = file.ReadString(section, key, kMissingLine);
    std::string value = coreTrimStr(read.data());
    if ((value == kMissingLine && (layerworks || n > 1)) || value.size() < 2)
        value.clear();
    return value;
}

// The values of the section's rows, at most room of them; a row of the file
// left without room is noted in cut.
std::vector<std::string> SectionLines(TINIFile& file, const char* section, bool layerworks, int room,
                                      TemplateReadCut* cut) {
    std::vector<std::string> lines;
    for (int n = 1;; ++n) {
        std::string value = SectionRow(file, section, layerworks, n);
        if (value.empty())
            break;
        if (static_cast<int>(lines.size()) >= room) {
            // The standing row of a section without rows is no row of the file.
            if (value != kMissingLine && cut != nullptr && cut->row == 0) {
                cut->section = section;
                cut->row = n;
            }
            break;
        }
        lines.push_back(std::move(value));
    }
    return lines;
}

double Number(const std::string& line, int field, double missing = 0) {
    return coreGetFieldDouble(line.c_str(), missing, field, ',');
}

int Whole(const std::string& line, int field) {
    return coreGetFieldInt(line.c_str(), 0, field, ',');
}

TEMPLATE_POINT PointOf(const std::string& line) {
    return {Number(line, 1), Number(line, 2), static_cast<std::int16_t>(Whole(line, 3))};
}

TEMPLATE_ADDITION AdditionOf(const std::string& line) {
    return {Number(line, 1),
            Number(line, 2),
            Number(line, 3),
            Number(line, 4),
            Number(line, 5, kNoAdditionMaxHeight),
            Number(line, 6),
            static_cast<std::int16_t>(Whole(line, 7)),
            Whole(line, 8)};
}

TEMPLATE_LAYER LayerOf(const std::string& line) {
    TEMPLATE_LAYER layer{};
    layer.leftShift = Number(line, 1);
    layer.leftCode = Whole(line, 2);
    layer.rightCode = Whole(line, 3);
    layer.rightShift = Number(line, 4);
    layer.depth = Number(line, 5);
    coreGetField(line.c_str(), "", layer.description, sizeof layer.description, 6, ',');
    return layer;
}

template <class Entry, class Parse>
TEMPDET ReadRange(TINIFile& file, const char* section, bool layerworks, Entry* table, int& fill,
                  TemplateReadCut* cut, Parse parse) {
    TEMPDET range{fill, 0};
    for (const std::string& line : SectionLines(file, section, layerworks, kTemplateTableSize - fill, cut))
        table[fill++] = parse(line);
    range.count = fill - range.first;
    return range;
}

}  // namespace

TEMPDET ReadTemplatePoints(TINIFile& file, const char* section, TEMPLATE& tpl, int& fill,
                           TemplateReadCut* cut) {
    return ReadRange(file, section, false, tpl.points, fill, cut, PointOf);
}

TEMPDET ReadTemplateAdditions(TINIFile& file, const char* section, TEMPLATE& tpl, int& fill,
                              TemplateReadCut* cut) {
    return ReadRange(file, section, false, tpl.additions, fill, cut, AdditionOf);
}

TEMPDET ReadTemplateLayers(TINIFile& file, const char* section, TEMPLATE& tpl, int& fill,
                           TemplateReadCut* cut) {
    return ReadRange(file, section, true, tpl.layers, fill, cut, LayerOf);
}
