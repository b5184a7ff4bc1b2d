#include "database/road/road_layer_names.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "database/points/database_utilities.h"
#include "database/road/road_records.h"
#include "layer_names_cache.h"
#include "platform/ui/controls.h"

namespace {

constexpr int kNameLength = 25;
constexpr int kFromStrings = 129;

struct LayerNames {
    char names[kRoadLayers][kNameLength + 1] = {};
    bool loaded = false;
};

LayerNames gCache;

// The design file of road, or of the active road (road 0 or the same file).
INI_LIST* DesignFileOf(int road, std::unique_ptr<INI_LIST>& other) {
    INI_LIST* active = dbfGetDesFile();
    if (road == 0)
        return active;
    char path[MAX_PATH] = {};
    dbfFileName(path, (std::to_string(road) + ".des").c_str(), 2, 0);
    char activePath[MAX_PATH] = {};
    active->GetFileName(activePath);
    if (strcasecmp(path, activePath) == 0)
        return active;
    other = std::make_unique<INI_LIST>(path);
    return other.get();
}

void Load(int road) {
    for (int i = 0; i < kRoadLayers; ++i)
        std::snprintf(gCache.names[i], sizeof gCache.names[i], "Layer %d", i + 1);
    std::unique_ptr<INI_LIST> other;
    INI_LIST* design = DesignFileOf(road, other);
    int header = 0;
    int last = 0;
    if (design->GetSectionLimits("RoadLayerNames", &header, &last)) {
        for (int i = header + 1; i <= last; ++i) {
            std::string text = design->Get(i)->Text();
            const char* line = coreTrimStr(text.data());
            const int layer = coreGetFieldInt(line, 0, 1, ',');
            if (layer < 1 || layer > kRoadLayers)
                continue;
            // The field whole, then as much of it as a name holds, ending
            // between two characters: the road's name editor keeps 25
            // characters of any script, which may take more bytes.
            std::string name(std::strlen(line) + sizeof gCache.names[0], '\0');
            coreGetField(line, gCache.names[layer - 1], name.data(), static_cast<int>(name.size()), 2, ',');
            const std::string kept = coreUtf8Within(name.c_str(), kNameLength);
            std::snprintf(gCache.names[layer - 1], sizeof gCache.names[0], "%s", kept.c_str());
        }
    }
    gCache.loaded = true;
}

int HeldToLayers(int layer) {
    return std::clamp(layer, 1, kRoadLayers);
}

}  // namespace

void dbfForgetRoadLayerNames() {
    gCache.loaded = false;
}

char* dbfRoadLayerName(char* out, short layer, int road) {
    if (!gCache.loaded)
        Load(road);
    std::strcpy(out, layer >= 1 && layer <= kRoadLayers ? gCache.names[layer - 1] : "No Layer");
    return out;
}

int dbfRoadLayerNumber(char* name) {
    coreTrimStr(name);
    if (std::strcmp(name, "<From Strings>") == 0)
        return kFromStrings;
    if (!gCache.loaded)
        Load(0);
    for (int i = 0; i < kRoadLayers; ++i) {
        char trimmed[kNameLength + 1];
        std::strcpy(trimmed, gCache.names[i]);
        if (strcasecmp(coreTrimStr(trimmed), name) == 0)
            return i + 1;
    }
    return 1;
}

int dbfRoadLayerBox(CComboBox* box, int value, int road) {
    if (value > 0) {
        box->ResetContent();
        dbfForgetRoadLayerNames();
        char name[kNameLength + 1];
        for (short layer = 1; layer <= kRoadLayers; ++layer)
            box->AddString(dbfRoadLayerName(name, layer, road));
        box->SetCurSel(HeldToLayers(value) - 1);
        return 1;
    }
    if (value < 0) {
        box->SetCurSel(HeldToLayers(-value) - 1);
        return 1;
    }
    return HeldToLayers(box->GetCurSel() + 1);
}
