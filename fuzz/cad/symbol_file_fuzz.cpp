// A DRG drawing loaded as the symbol file: its named objects indexed, its
// blocks merged into the drawing, and every symbol of the index read back
// from its recorded offset, found by name and inserted (cut points,
// attributes at their defaults, block keys mapped).
#include <vector>

#include "cad/draw/symbol_files.h"
#include "cad/draw/symbol_loading.h"
#include "cad/draw/symbol_placement.h"
#include "cad/store/block_merge.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("symbols.drg", data, size);
    {
        tCadEngine engine;
        tvfuzz::BuildHeldDrawing(engine);
        if (cadLoadSymbolFile(engine, path) == 0) {
            std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cadMaxPatternSize));
            const auto& entries = cadSymbolTable().entries;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                cadFindSymbol(entries[i].name.c_str(), false);
                if (cadLoadSymbol(engine, static_cast<int>(i), buffer.data()) == 0)
                    engine.UpdateObjectExtents(buffer.data());
                tSymbolPoint snip1, snip2;
                std::uint8_t* object = nullptr;
                cadInsertSymbol(engine, 0, 0, 2, 1, 30, static_cast<int>(i), snip1, snip2, object, true);
            }
        }
        cadSymbolTable().entries.clear();
        cadSymbolTable().merge.reset();
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
