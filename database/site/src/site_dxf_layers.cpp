#include "database/site/site_dxf_layers.h"

#include <strings.h>

#include <algorithm>

#include "core/defaults.h"

namespace {

constexpr const char* kSection = "DXF Export";

bool Allowed(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' ||
           c == '_' || c == '-';
}

}  // namespace

std::string dbfDxfLayerName(std::string_view name) {
    std::string valid;
    valid.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // A character of several bytes becomes one "_".
        if ((byte & 0xC0) == 0x80)
            continue;
        valid += Allowed(byte) ? c : '_';
    }
    return valid;
}

std::vector<std::string> dbfDxfLayerList() {
    const int count = std::clamp(coreGetDefaultInt(kSection, "LayerCount", 0), 0, kDxfLayerListMax);
    std::vector<std::string> layers;
    for (int i = 1; i <= count; ++i) {
        char stored[kDxfLayerNameLength + 1] = {};
        coreGetDefault(kSection, ("Layer" + std::to_string(i)).c_str(), "", stored, sizeof stored);
        if (stored[0] == '\0')
            continue;
        std::string layer = dbfDxfLayerName(stored);
        // Readers take layer names without regard to case: one table entry each.
        const bool listed = std::any_of(layers.begin(), layers.end(), [&](const std::string& other) {
            return strcasecmp(other.c_str(), layer.c_str()) == 0;
        });
        if (!listed)
            layers.push_back(std::move(layer));
    }
    return layers;
}

std::string dbfDxfDefaultLayer() {
    std::vector<std::string> layers = dbfDxfLayerList();
    return layers.empty() ? "0" : std::move(layers.front());
}
