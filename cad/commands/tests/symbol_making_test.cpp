// MAKESYM: what a polygon encloses becomes a named symbol object with its
// hook point, its two snip-box cut points and its own attributes.
#include <string>
#include <vector>

#include "cad/draw/symbol_files.h"
#include "cad/input/data_items.h"
#include "macro_fixture.h"

namespace {

class SymbolMakingTest : public MacroTest {
public:
    // A drawing point of world coordinates.
    std::pair<double, double> At(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    // A stored object holding a line from (0,0) to (20,20) world and, for
    // another symbol, its two cut points and an attribute.
    void AddGeometry() {
        Drawing().addpat("PIPE");
        std::uint8_t* line = Engine().AddElement(kRecLine);
        const auto [x1, y1] = At(0, 0);
        const auto [x2, y2] = At(20, 20);
        cadPut(line, LineLayout::kX1, x1);
        cadPut(line, LineLayout::kY1, y1);
        cadPut(line, LineLayout::kX2, x2);
        cadPut(line, LineLayout::kY2, y2);
        Drawing().addpat("OTHER");
        const auto [ox, oy] = At(5, 5);
        cadAddDataItem(Engine(), ox, oy, 1, 0, 0, "cutpt");
        cadAddDataItem(Engine(), ox, oy, 1, 0, 0, "cutpt");
        cadAddDataItem(Engine(), ox, oy, 2, 0, 0, "SIZE:10");
        // A selected line well outside the symbol's polygon.
        Drawing().addpat("FAR");
        std::uint8_t* far = Engine().AddElement(kRecLine);
        const auto [fx, fy] = At(500, 500);
        cadPut(far, LineLayout::kX1, fx);
        cadPut(far, LineLayout::kY1, fy);
        cadPut(far, LineLayout::kX2, fx);
        cadPut(far, LineLayout::kY2, fy);
        tRecordFlags(far).SetSelection(1);
        tPatternHeader(Drawing().CurrentObject()).SetMark(1);
        Drawing().addpat("_");
    }
    std::uint8_t* Stored(const char* name) {
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            if (tPatternHeader(p).GetName() == std::string(name) && tPatternHeader(p).HasElements())
                return p;
        return nullptr;
    }
};

TEST_F(SymbolMakingTest, TheSymbolKeepsItsOwnCutPointsAndAttributesAndItsHook) {
    AddGeometry();
    const int made = Commands().InvokeVerb(
        "MAKESYM", "tee [3,4] [-5,-5] [50,50] [-1,-1] [40,-1] [40,40] [-1,40] [#] DIA 150 [3,3] \"\" \"\"",
        false);
    EXPECT_EQ(made, 1);
    std::uint8_t* symbol = Stored("TEE");
    ASSERT_NE(symbol, nullptr);
    const auto [hx, hy] = At(3, 4);
    EXPECT_DOUBLE_EQ(tPatternHeader(symbol).Get(PatternLayout::kHookX), hx);
    EXPECT_DOUBLE_EQ(tPatternHeader(symbol).Get(PatternLayout::kHookY), hy);
    std::vector<std::string> items;
    int lines = 0;
    cadForEachElement(symbol, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecDataItem)
            items.push_back(std::to_string(cadDataItemKind(e)) + " " +
                            reinterpret_cast<const char*>(e + DataItemLayout::kText));
        lines += cadRecordType(e) == kRecLine;
        return true;
    });
    EXPECT_EQ(items, (std::vector<std::string>{"1 cutpt", "1 cutpt", "2 DIA:150"}));
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Engine().IsDataDirty());
    // Nothing stays selected.
    std::uint8_t* far = Stored("FAR");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(tPatternHeader(far).GetMark(), 0);
    EXPECT_EQ(cadRecordMark(tPatternHeader(far).FirstElement()), 0);
}

TEST_F(SymbolMakingTest, ABlankNameStopsAtOnce) {
    EXPECT_EQ(Commands().InvokeVerb("MAKESYM", "\" \"", false), 0);
    EXPECT_EQ(Commands().InvokeVerb("MAKESYM", "pump [0,0]", false), 0);  // the snip box never came
}

}  // namespace
