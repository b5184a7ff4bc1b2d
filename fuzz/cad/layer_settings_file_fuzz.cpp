// A layer settings file (".lay") read into the layer settings dialog's list
// (cadReadLayerSettingsFile) over two layers. What is read must hold names
// that are set, unique ignoring case and at most 31 characters, and values
// in the rows' ranges; written back and read into the same list again it
// must change nothing.
#include <strings.h>

#include <cstdlib>
#include <string>

#include "cad/store/line_type_table.h"
#include "cad/window/layer_settings.h"
#include "cad_fuzz_support.h"

namespace {

tLayerElements TwoLayers() {
    tLayerElements elements(2);
    elements[0].name = "0";
    elements[0].openingIndex = 1;
    elements[1].name = "ROADS";
    elements[1].openingIndex = 2;
    return elements;
}

void Check(const tLayerElements& elements) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const LayerElement& e = elements[i];
        if (e.name.empty() || e.name.size() > 31)
            std::abort();
        for (std::size_t j = 0; j < i; ++j)
            if (strcasecmp(elements[j].name.c_str(), e.name.c_str()) == 0)
                std::abort();
        if (!(e.magnification >= kLeastLayerMagnification &&
              e.magnification <= kGreatestLayerMagnification) ||
            !(e.width >= 0 && e.width <= kGreatestLayerWidth) || e.pen < 1 || e.pen > 255 || e.lineType < 1 ||
            (e.visible != 0 && e.visible != 1) || (e.locked != 0 && e.locked != 1))
            std::abort();
    }
    if (elements[1].visible != 1)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("layers.lay", data, size);
    tLayerElements elements = TwoLayers();
    cadReadLayerSettingsFile(path.c_str(), elements, 1);
    Check(elements);
    const std::string again = tvfuzz::PathOf("again.lay");
    std::remove(again.c_str());
    cadWriteLayerSettingsFile(again.c_str(), elements, 1);
    tLayerElements reread = elements;
    if (cadReadLayerSettingsFile(again.c_str(), reread, 1) != 0)
        std::abort();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const LayerElement& a = elements[i];
        const LayerElement& b = reread[i];
        if (a.name != b.name || a.visible != b.visible || a.locked != b.locked || a.pen != b.pen ||
            a.lineType != b.lineType)
            std::abort();
    }
    return 0;
}
