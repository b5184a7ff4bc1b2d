#include "cad/window/layer_settings.h"
#include "cad/store/layer_fields.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "cad/base/name_correction.h"
#include "cad/store/drawing_document.h"
#include "cad/store/layer_removal.h"
#include "cad/store/line_type_table.h"
#include "cad/window/layer_commands.h"
#include "core/ini_file.h"
#include "core/string_functions.h"
#include "platform/win/profile.h"

namespace {

constexpr int kNameLength = 31;
constexpr int kHighestPen = 255;
constexpr int kFieldLength = 1024;

const char* YesNo(int value) {
    return value != 0 ? "Yes" : "No";
}

int FindName(const tLayerElements& elements, const std::string& name) {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (strcasecmp(elements[i].name.c_str(), name.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

std::string Field(const char* line, const char* defaultValue, int field) {
    char text[kFieldLength];
    coreGetField(line, defaultValue, text, sizeof text, field, ',');
    return text;
}

}  // namespace

void LayerElement::SetDeleted(bool deleted) {
    if (deleted == IsDeleted())
        return;
    if (deleted)
        openingIndex = openingIndex == 0 ? kDeletedNew : -openingIndex;
    else
        openingIndex = openingIndex == kDeletedNew ? 0 : -openingIndex;
}

tLayerElements cadLayerElementsOf(tDrawingDocument& engine) {
    tLayerTable& layers = engine.GetLayerTable();
    const int lineTypes = cadLineTypes().GetCount();
    tLayerElements elements;
    elements.reserve(static_cast<std::size_t>(layers.GetCount()));
    for (int i = 0; i < layers.GetCount(); ++i) {
        const tLayerDef& def = layers.layers[static_cast<std::size_t>(i)];
        LayerElement e;
        e.name = def.GetName();
        e.visible = def.GetVisibility();
        e.locked = def.IsLocked() ? 1 : 0;
        e.magnification = def.GetMagX();
        e.pen = def.GetPen();
        e.lineType = def.GetLineType() > lineTypes ? 1 : def.GetLineType();
        e.width = cadLayerWidth(def);
        e.openingIndex = i + 1;
        elements.push_back(e);
    }
    return elements;
}

int cadReadLayerSettingsFile(const char* path, tLayerElements& elements, int currentRow) {
    // The file as it is now, not as an earlier read left it in the profile cache.
    WritePrivateProfileString(nullptr, nullptr, nullptr, path);
    TINIFile file(path);
    int appended = 0;
    for (int n = 1;; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "Layer%d", n);
        const std::string line = file.ReadString("Layers", key, "");
        if (line.empty())
            break;
        std::string name = Field(line.c_str(), "", 1).substr(0, kNameLength);
        if (name.empty())
            continue;
        cadCorrectName(name, true);
        if (name.empty())
            continue;
        int row = FindName(elements, name);
        if (row < 0) {
            LayerElement added;
            added.name = name;
            elements.push_back(added);
            row = static_cast<int>(elements.size()) - 1;
            ++appended;
        }
        LayerElement& e = elements[static_cast<std::size_t>(row)];
        e.visible =
            strcasecmp(Field(line.c_str(), "Yes", 2).c_str(), "Yes") == 0 || row == currentRow ? 1 : 0;
        e.locked = strcasecmp(Field(line.c_str(), "No", 3).c_str(), "Yes") == 0 ? 1 : 0;
        // A file is not checked as typed values are: its values are brought into the rows' ranges.
        e.magnification = std::clamp(coreGetFieldDouble(line.c_str(), 1.0, 4, ','), kLeastLayerMagnification,
                                     kGreatestLayerMagnification);
        if (!(e.magnification >= kLeastLayerMagnification))
            e.magnification = 1.0;
        e.pen = coreGetFieldInt(line.c_str(), 1, 5, ',');
        if (e.pen < 1 || e.pen > kHighestPen)
            e.pen = 1;
        e.lineType = coreGetFieldInt(line.c_str(), 1, 6, ',');
        if (e.lineType < 1 || e.lineType > cadLineTypes().GetCount())
            e.lineType = 1;
        e.width = std::clamp(coreGetFieldDouble(line.c_str(), 0.0, 7, ','), 0.0, kGreatestLayerWidth);
        if (!(e.width >= 0.0))
            e.width = 0.0;
    }
    return appended;
}

void cadWriteLayerSettingsFile(const char* path, const tLayerElements& elements, int currentRow) {
    TINIFile file(path);
    file.EraseSection("Layers");
    int n = 0;
    // A row marked deleted is not a layer of the configuration.
    for (const LayerElement& e : elements) {
        if (e.IsDeleted())
            continue;
        char key[32];
        char value[kFieldLength];
        std::snprintf(key, sizeof key, "Layer%d", ++n);
        std::snprintf(value, sizeof value, "%s,%s,%s,%g,%d,%d,%g", e.name.c_str(), YesNo(e.visible),
                      YesNo(e.locked), e.magnification, e.pen, e.lineType, e.width);
        file.WriteString("Layers", key, value);
    }
    if (currentRow >= 0 && static_cast<std::size_t>(currentRow) < elements.size())
        file.WriteString("Current", "Name", elements[static_cast<std::size_t>(currentRow)].name.c_str());
    file.UpdateFile();
}

int cadApplyLayerElements(tDrawingDocument& engine, const tLayerElements& elements, int currentRow,
                          bool orderChanged) {
    tLayerTable& layers = engine.GetLayerTable();
    const int before = layers.GetCount();
    for (int i = layers.GetCount() - 1; i >= 0; --i)
        cadRemoveLayerEntry(engine, i);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const LayerElement& e = elements[i];
        std::string name = e.name;
        int layer = cadAddLayer(engine, name, false);
        // Each element gets a record of its own, also one whose name an
        // earlier element already took.
        if (layer != static_cast<int>(i)) {
            char unique[32];
            int n = static_cast<int>(i) + 1;
            do
                std::snprintf(unique, sizeof unique, "LAYER_%d", n++);
            while (cadFindLayerNoCase(layers, unique) >= 0);
            layer = layers.Add(unique);
        }
        tLayerDef& def = layers.layers[static_cast<std::size_t>(layer)];
        const std::string stored = def.GetName();
        def = tLayerDef();
        def.SetName(stored.c_str());
        def.SetVisibility(e.visible);
        def.SetLock(e.locked != 0 ? 1 : 0);
        cadSetLayerStyle(def, e.pen >= 1 && e.pen <= kHighestPen ? e.pen : cadDefaultPen,
                         static_cast<std::int16_t>(e.lineType > 0 ? e.lineType : 1),
                         static_cast<float>(e.width < 0 ? 0 : e.width));
        cadSetLayerMagnification(def, static_cast<float>(e.magnification));
    }
    layers.SetCurrentLayer(currentRow);
    if (orderChanged) {
        std::vector<int> newIndex(static_cast<std::size_t>(before));
        for (int i = 0; i < before; ++i)
            newIndex[static_cast<std::size_t>(i)] = i;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const int opening = elements[i].openingIndex == LayerElement::kDeletedNew
                                    ? 0
                                    : std::abs(elements[i].openingIndex);
            if (opening > 0 && opening <= before)
                newIndex[static_cast<std::size_t>(opening - 1)] = static_cast<int>(i);
        }
        cadRenumberLayers(engine, newIndex);
    }
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        if (!elements[static_cast<std::size_t>(i)].IsDeleted() || i == currentRow)
            continue;
        cadRedoBlockMaxMin(engine, i);
        // The removal keeps the current layer the same layer.
        cadRemoveLayer(engine, i);
        if (i < currentRow)
            --currentRow;
    }
    layers.SetCurrentLayer(currentRow);
    if (currentRow >= 0 && currentRow < layers.GetCount())
        layers.layers[static_cast<std::size_t>(currentRow)].SetVisibility(1);
    engine.SetDataDirty(true);
    return currentRow;
}
