// The companion .INI of a DOS drawing, which names the drawing's layer
// letters and their magnifications, read as a fresh load of a small DOS
// drawing with objects on five letters. The load succeeds, every object lies
// on a layer of the table, and every layer's magnification is a number.
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "cad/file/dos_drawing.h"
#include "cad/store/layer_table.h"
#include "cad_fuzz_support.h"

namespace {

constexpr char kLetters[] = "ABCDE";

// A DOS drawing of one line object per letter, written once per process.
std::string Drawing() {
    static const std::string path = [] {
        std::vector<std::uint8_t> file(kDosHeaderLength, 0);
        file[DosHeaderLayout::kOne] = 1;
        file[DosHeaderLayout::kVariant] = 'c';
        file[DosHeaderLayout::kUnitsCode] = 1;
        file[DosHeaderLayout::kCoordSystem] = 1;
        cadPut(file.data(), DosHeaderLayout::kScale, 200.0f);
        for (const char* letter = kLetters; *letter != '\0'; ++letter) {
            std::vector<std::uint8_t> object(kDosObjectHeaderLength + 22, 0);
            object[DosObjectLayout::kHeaderLength] = kDosObjectHeaderLength;
            object[DosObjectLayout::kType] = 2;
            object[DosObjectLayout::kLayer] = static_cast<std::uint8_t>(*letter);
            cadPut<std::uint16_t>(object.data(), DosObjectLayout::kTotalLength,
                                  static_cast<std::uint16_t>(object.size()));
            object[kDosObjectHeaderLength] = 22;  // a line element
            object[kDosObjectHeaderLength + 1] = 3;
            cadPut<std::int32_t>(object.data(), kDosObjectHeaderLength + 11, 100);
            file.insert(file.end(), object.begin(), object.end());
        }
        cadPut(file.data(), DosHeaderLayout::kDrawingLength, static_cast<std::int32_t>(file.size()));
        return tvfuzz::WriteInput("lettered.drg", file.data(), file.size());
    }();
    return path;
}

struct LayerWalk {
    tPatternWalk walk;
    int layers = 0;
    bool outside = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string drawing = Drawing();
    tvfuzz::WriteInput("lettered.INI", data, size);
    {
        tCadEngine engine;
        if (cadLoadDosDrawing(engine, drawing, 0, 0, 1, 1, 0) != 1)
            std::abort();
        tLayerTable& table = engine.GetLayerTable();
        for (int i = 0; i < table.GetCount(); ++i) {
            const tLayerDef& layer = table.layers[static_cast<std::size_t>(i)];
            if (!std::isfinite(layer.GetMagX()) || !std::isfinite(layer.GetMagY()))
                std::abort();
        }
        LayerWalk walk;
        walk.layers = table.GetCount();
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                auto& self = *reinterpret_cast<LayerWalk*>(w);
                const int layer = tPatternHeader(w->object).GetLayer();
                self.outside |=
                    tPatternHeader(w->object).HasElements() && (layer < 0 || layer >= self.layers);
            },
            &walk.walk);
        if (walk.outside)
            std::abort();
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
