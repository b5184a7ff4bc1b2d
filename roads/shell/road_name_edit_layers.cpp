#include "shell/road_name_edit_layers.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "shell/design_section.h"

namespace {

constexpr const char* kSection = "RoadLayerNames";

// The name's first 25 characters: the grid lets the user type 25 characters
// of any script, and a cut inside a character would store broken text.
std::string CutName(const std::string& name) {
    std::size_t end = 0;
    for (int characters = 0; end < name.size(); ++end) {
        const bool continues = (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80;
        if (!continues && characters++ == kRoadLayerNameLength)
            break;
    }
    return name.substr(0, end);
}

// Without the blanks and tabs about it, as the section walk takes them off
// the row the name is written in.
std::string Trimmed(const std::string& name) {
    constexpr const char* kBlanks = " \t\r\n";
    const std::size_t first = name.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    return name.substr(first, name.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

RoadLayerNames roadDefaultLayerNames() {
    RoadLayerNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = "Layer " + std::to_string(i + 1);
    return names;
}

void roadReadLayerNames(INI_LIST& design, RoadLayerNames& names) {
    roadReadDesignSection(&design, kSection, std::numeric_limits<int>::max(), [&names](int, const char* row) {
        const int layer = coreGetFieldInt(row, 0, 1, ',');
        if (layer < 1 || layer > static_cast<int>(names.size()))
            return;
        // Room for the whole field, or for the default name an empty one gives.
        const std::size_t length = std::strlen(row);
        std::string name(length + names[layer - 1].size() + 1, '\0');
        coreGetField(row, names[layer - 1].c_str(), name.data(), static_cast<int>(name.size()), 2, ',');
        // Kept on one line and trimmed as it is written, so the name shown is
        // the name saved. An empty name is none: written, it reads back as
        // the layer's own.
        if (const std::string trimmed = Trimmed(CutName(roadOneLine(name.c_str()).c_str())); !trimmed.empty())
            names[layer - 1] = trimmed;
    });
}

void roadWriteLayerNames(INI_LIST& design, const RoadLayerNames& names) {
    std::vector<std::string> rows;
    rows.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string name = roadOneLine(names[i]);
        std::replace(name.begin(), name.end(), ',', ' ');
        rows.push_back(std::to_string(i + 1) + "," + Trimmed(name));
    }
    roadWriteDesignSection(design, kSection, rows);
}
