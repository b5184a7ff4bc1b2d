#pragma once
// A window test with a symbol file loaded (see symbol_file_fixture.h), and
// the element records of a window's drawing.

#include <string>
#include <vector>

#include "cad/store/record_stream.h"
#include "symbol_file_fixture.h"
#include "window_fixture.h"

class SymbolWindowTest : public WindowTest {
public:
    void TearDown() override {
        ForgetSymbols();
        WindowTest::TearDown();
    }
    // Stores objects of those names and loads them as absolute symbols.
    void LoadSymbols(const std::vector<std::string>& names) {
        const std::string path = (m_folder / "symbols.drg").string();
        ASSERT_EQ(StoreSymbolDrawing(path, names), 0);
        uiQueueAnswer(IDYES);  // absolute symbols
        uiQueueAnswer(IDNO);
        ASSERT_EQ(cadLoadSymbolFile(Window().Engine(), path), 0);
        uiClearAnswers();
    }
};

// The element records of a drawing with the layer of their object, in stored order.
struct tStoredElement {
    std::uint8_t* record;
    int layer;
};
inline std::vector<tStoredElement> StoredElements(tCadEngine& engine) {
    std::vector<tStoredElement> found;
    tPatternWalk walk;
    walk.data = &found;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& out = *static_cast<std::vector<tStoredElement>*>(w->data);
            const int layer = tPatternHeader(w->object).GetLayer();
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                out.push_back({e, layer});
                return true;
            });
        },
        &walk);
    return found;
}
