#pragma once
// Symbol files for the tests: drawings of named objects of one line each,
// stored through the real file code; the library's symbol table is emptied
// after every test.

#include <string>
#include <vector>

#include "cad/draw/symbol_files.h"
#include "cad/engine/element_adding.h"
#include "cad/store/block_merge.h"
#include "drg_fixture.h"

// Stores objects of those names, each a line from (0, 0) to (100, 0) in
// drawing units, and after the first a label object "TAG"; 0 when stored.
inline int StoreSymbolDrawing(const std::string& path, const std::vector<std::string>& names) {
    tCadEngine engine;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    auto add = [&](const std::string& name, const char* parent) {
        vd.addpat(name.c_str());
        tPatternHeader(vd.CurrentObject()).SetParentName(parent);
        cadbuild::AddLine(engine, 0, 0, 100, 0);
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        add(names[i], "");
        if (i == 0)
            add("TAG", "__label__");
    }
    vd.addpat("_");
    return cadStoreDrawing(engine, path, 0, 0, 0);
}

// Empties the library's symbol table.
inline void ForgetSymbols() {
    cadSymbolTable().entries.clear();
    cadSymbolTable().merge.reset();
}

class SymbolFileTest : public DrgTest {
public:
    void TearDown() override {
        ForgetSymbols();
        DrgTest::TearDown();
    }
    // Stores a drawing of those symbols and a label object as the symbol file.
    std::string SymbolFile(const std::vector<std::string>& names) {
        const std::string path = PathOf("symbols.drg");
        EXPECT_EQ(StoreSymbolDrawing(path, names), 0);
        return path;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const tSymbolEntry& e : cadSymbolTable().entries)
            names.push_back(e.name);
        return names;
    }
};
