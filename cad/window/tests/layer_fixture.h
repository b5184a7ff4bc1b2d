#pragma once
// A drawing with named layers and one-line objects named after what they
// test, and the layers its stored objects and its blocks' objects lie on.

#include <map>
#include <string>
#include <vector>

#include "block_fixture.h"
#include "cad/store/block_records.h"
#include "cad/store/pattern_header.h"
#include "cad/window/layer_commands.h"
#include "macro_fixture.h"

// A stored object of one line on the layer, named name.
inline void AddLayerObject(tCadEngine& engine, int layer, const char* name, double x = 0) {
    tLayerTable& layers = engine.GetLayerTable();
    const int current = layers.GetCurrentLayer();
    layers.SetCurrentLayer(layer);
    engine.GetVirtualDrawing().addpat(name);
    cadbuild::AddLine(engine, x, 0, x + 100, 0);
    engine.GetVirtualDrawing().addpat("_");
    layers.SetCurrentLayer(current);
    engine.GetVirtualDrawing().addpat("_");
}

// Each stored object's name and layer.
inline std::map<std::string, int> ObjectLayersOf(tCadEngine& engine) {
    std::map<std::string, int> layers;
    tPatternWalk walk;
    walk.data = &layers;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader h(w->object);
            if (!w->drawing->IsCurrentObject(w->object))
                (*static_cast<std::map<std::string, int>*>(w->data))[h.GetName()] = h.GetLayer();
        },
        &walk);
    return layers;
}

class LayerFixture : public MacroTest {
public:
    tLayerTable& Layers() { return Engine().GetLayerTable(); }
    // Layers "0", then L1, L2 ... up to count - 1.
    void MakeLayers(int count) {
        for (int i = 1; i < count; ++i) {
            std::string name = "L" + std::to_string(i);
            cadAddLayer(Engine(), name, false);
        }
    }
    std::vector<std::string> LayerNames() {
        std::vector<std::string> names;
        for (const tLayerDef& def : Layers().layers)
            names.emplace_back(def.GetName());
        return names;
    }
    void Object(int layer, const char* name, double x = 0) { AddLayerObject(Engine(), layer, name, x); }
    std::map<std::string, int> ObjectLayers() { return ObjectLayersOf(Engine()); }
    // Another object of one line on the layer in the block of AddUnitBlock.
    void BlockObject(int layer, double x) {
        std::vector<std::uint8_t> object(kPatternHeaderLength);
        std::memcpy(object.data(), Engine().GetPrototype(kRecPatternHeader), kPatternHeaderLength);
        tPatternHeader(object.data()).SetLayer(static_cast<std::int16_t>(layer));
        std::vector<std::uint8_t> line = FromPrototype(kRecLine);
        cadPut(line.data(), LineLayout::kX1, x);
        cadPut(line.data(), LineLayout::kX2, x + 1000);
        object.insert(object.end(), line.begin(), line.end());
        tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
        Engine().UpdateObjectExtents(object.data());
        ASSERT_TRUE(cadAddPatternToBlock(Drawing().GetBlocks(), object.data(), 0));
    }
    // The layers of the first block's objects, in order.
    std::vector<int> BlockLayers() {
        std::vector<int> layers;
        StyleListbyHandle& blocks = Drawing().GetBlocks();
        tPatList* objects = blocks.GetCount() > 0 ? cadBlockObjects(blocks.GetStyle(0)) : nullptr;
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
            layers.push_back(tPatternHeader(cadPatListGet(objects, k)).GetLayer());
        return layers;
    }
    tDrawingSummary BlockSummary() {
        tDrawingSummary summary;
        std::memcpy(summary.bytes, Drawing().GetBlocks().GetStyle(0) + BlockHeaderLayout::kSummary,
                    SummaryLayout::kSize);
        return summary;
    }
};
