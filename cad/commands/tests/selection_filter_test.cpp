// The element filter against the current line-and-arc defaults: which
// elements of a small drawing the marking commands take for each setting of
// pen, line type, width, kind and layer.
#include <cmath>
#include <string>
#include <vector>

#include "cad/edit/selection.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "macro_fixture.h"

namespace {

using V = std::vector<int>;

constexpr std::int32_t kPen = 7;
constexpr std::int16_t kLineType = 2;
constexpr float kWidth = 0.1f;  // not exact in binary: widened it is not the double 0.1

class SelectionFilterTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        std::uint8_t* d = Engine().GetDrawingState().GetLineArcDefaults();
        cadPut(d, 10, kPen);
        cadPut(d, 14, kLineType);
        cadPut(d, 18, 0.1);
    }

    // A line with the given pen, line type and width.
    void Line(double y, std::int32_t pen, std::uint8_t lineType, float width) {
        std::uint8_t* e = AddLine(0, y, 100, y);
        cadPut(e, 48, pen);
        e[52] = lineType;
        cadPut(e, 54, width);
    }
    std::int32_t Close(int layer) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    std::vector<int> Marks(std::int32_t sequence) {
        std::vector<int> marks;
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            if (tPatternHeader(p).GetSequence() == sequence)
                cadForEachElement(p, [&](std::uint8_t* e) {
                    marks.push_back(tRecordFlags(e).GetSelection());
                    return true;
                });
        return marks;
    }
};

TEST_F(SelectionFilterTest, PicksExactlyTheElementsOfEachSetting) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int other = layers.Add("OTHER");
    layers.SetAllLayersOpen(true);
    // Object on the current layer: the first line has every current property;
    // each of the next three differs in one.
    Line(0, kPen, kLineType, kWidth);
    Line(10, kPen + 1, kLineType, kWidth);
    Line(20, kPen, kLineType + 1, kWidth);
    Line(30, kPen, kLineType, 0.25f);
    std::uint8_t* arc = AddArc(0, 0, 50, 0, 1);
    cadPut(arc, 64, kPen);
    arc[68] = static_cast<std::uint8_t>(kLineType);
    cadPut(arc, 70, 0.2f);
    std::uint8_t* poly = AddPolyline({{0, 0}, {10, 10}});
    cadPut(poly, 32, kPen);
    poly[48] = static_cast<std::uint8_t>(kLineType);
    cadPut(poly, 22, kWidth);
    std::uint8_t* text = AddText(0, 40, "T");
    cadPut(text, 72, kPen + 1);  // the text's pen is compared with the line-and-arc pen
    const std::int32_t here = Close(0);
    Line(0, kPen, kLineType, kWidth);
    const std::int32_t elsewhere = Close(other);

    struct Case {
        const char* what;
        std::vector<std::pair<tSelectionDef::Value, int>> settings;
        V here, elsewhere;
    } cases[] = {
        {"reset", {}, {1, 1, 1, 1, 1, 1, 1}, {1}},
        {"current pen", {{tSelectionDef::kColour, 1}}, {1, 0, 1, 1, 1, 1, 0}, {1}},
        {"current line type", {{tSelectionDef::kLineType, 1}}, {1, 1, 0, 1, 1, 1, 1}, {1}},
        {"current width 0.1", {{tSelectionDef::kWidth, 1}}, {1, 1, 1, 0, 0, 1, 1}, {1}},
        {"current layer", {{tSelectionDef::kLayer, 1}}, {1, 1, 1, 1, 1, 1, 1}, {0}},
        {"arcs and polylines off",
         {{tSelectionDef::kArcs, 0}, {tSelectionDef::kPolylines, 0}},
         {1, 1, 1, 1, 0, 0, 1},
         {1}},
        {"lines and text off",
         {{tSelectionDef::kLines, 0}, {tSelectionDef::kText, 0}},
         {0, 0, 0, 0, 1, 1, 0},
         {0}},
        {"pen, width and layer",
         {{tSelectionDef::kColour, 1}, {tSelectionDef::kWidth, 1}, {tSelectionDef::kLayer, 1}},
         {1, 0, 1, 0, 0, 1, 0},
         {0}},
    };
    for (const Case& c : cases) {
        Engine().SelectionDef().Reset();
        for (auto [v, value] : c.settings)
            Engine().SelectionDef().Set(v, value);
        cadDeselectAll(Engine());
        cadMarkAll(Engine(), 1);
        EXPECT_EQ(Marks(here), c.here) << c.what;
        EXPECT_EQ(Marks(elsewhere), c.elsewhere) << c.what;
    }
}

TEST_F(SelectionFilterTest, WidthsMatchAtTheirStoredPrecision) {
    // Current widths with no exact float: only the float nearest to each
    // matches, and a width differing in the last float digit does not.
    for (double current : {0.1, 0.35, 1.0 / 3.0, 2.0}) {
        std::uint8_t* d = Engine().GetDrawingState().GetLineArcDefaults();
        cadPut(d, 18, current);
        const float stored = static_cast<float>(current);
        std::uint8_t* e = AddLine(0, 0, 100, 0);
        Engine().SelectionDef().Reset();
        Engine().SelectionDef().Set(tSelectionDef::kWidth, 1);
        cadPut(e, 54, stored);
        EXPECT_TRUE(cadSelectionMatches(Engine(), e, nullptr, nullptr, false)) << current;
        cadPut(e, 54, std::nextafter(stored, 100.0f));
        EXPECT_FALSE(cadSelectionMatches(Engine(), e, nullptr, nullptr, false)) << current;
    }
}

TEST_F(SelectionFilterTest, RecordsOfOtherTypesNeverMatch) {
    for (int type : {0, 1, 20, 35, 99}) {
        std::vector<std::uint8_t> record(64, 0);
        cadPut(record.data(), 0, std::int32_t(64));
        cadPut(record.data(), RecordHeaderLayout::kType, static_cast<std::int16_t>(type));
        EXPECT_FALSE(cadSelectionMatches(Engine(), record.data(), nullptr, nullptr, false)) << type;
    }
}

}  // namespace
