// Dimension and arrow edits: EDDIM, CUTDIMLN, EDARROW, DIMALTER and ARRSIZE
// from typed-ahead answers, the retext of a dimension with given decimals and
// the apply dialog's choices written into the selected dimensions. Expected
// geometry is worked out here from the rules, not read back from the code.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/edit/dimension_edits.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/dimension_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/angle_text.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/style/arrow_record.h"
#include "cad/style/arrow_settings.h"
#include "cad/style/dim_default_dlg.h"
#include "cad/style/dimension_arrow_edits.h"
#include "edit_verb_fixture.h"
#include "found_elements.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using L = LinearDimLayout;

constexpr double kNear = 1e-6;

class DimensionEditTest : public EditVerbTest {
public:
    void SetUp() override {
        EditVerbTest::SetUp();
        // A witness gap of 10000 drawing units.
        tDimensionDefault d(cadDimensionDefaultRecord(Engine()));
        d.SetGap(1.0);
        d.CopyTo(cadDimensionDefaultRecord(Engine()));
    }
    // A horizontal dimension of (x1, 0)-(x2, 0) with its line at y = 50000.
    void AddHorizontal(double x1, double x2, const char* text) {
        ASSERT_EQ(cadAddLinearDimension(Engine(), x1, 0, x2, 0, (x1 + x2) / 2, 50000, text, 0, 0), 0);
    }
    void Close() { Drawing().addpat("_"); }
    std::vector<FoundElement> Found(int type) { return FindElements(Engine(), type); }
    static std::string Text(const FoundElement& e) {
        return reinterpret_cast<const char*>(e.data() + cadTextOffset(cadRecordType(e.data())));
    }
    double Gap() { return tDimensionDefault(cadDimensionDefaultRecord(Engine())).GetGap() * 10000; }
};

TEST_F(DimensionEditTest, RetextWritesTheMeasuredValueWithTheGivenDecimals) {
    AddHorizontal(0, 123456, "old");
    ASSERT_EQ(cadAddAngularDimension(Engine(), 0, 0, 0, 100000, 100000, 0, 50000, 50000, 0, "a"), 0);
    ASSERT_EQ(cadAddRadialDimension(Engine(), 0, 0, 30000, 40000, 0, 0, 0, 1, "R 1"), 0);
    ASSERT_EQ(cadAddRadialDimension(Engine(), 0, 0, 30000, 40000, 0, 0, 0, 1, "DIA \xD8"), 0);
    const std::int16_t decimals = tDimensionDefault(cadDimensionDefaultRecord(Engine())).GetDecimals();
    std::uint8_t* object = Drawing().CurrentObject();
    std::vector<std::uint8_t*> dims;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) >= kRecLinearDim && cadRecordType(e) <= kRecRadialDim)
            dims.push_back(e);
        return true;
    });
    ASSERT_EQ(dims.size(), 4u);
    // From the last: a record that grows moves the ones after it.
    for (auto it = dims.rbegin(); it != dims.rend(); ++it)
        cadRetextDimension(Engine(), object, *it, 3);
    std::uint8_t* record = cadDimensionDefaultRecord(Engine());
    EXPECT_EQ(tDimensionDefault(record).GetDecimals(), decimals);  // put back
    cadPut(record, DimDefaultLayout::kDecimals, std::int16_t{3});
    const std::vector<FoundElement> linear = Found(kRecLinearDim), angular = Found(kRecAngularDim),
                                    radial = Found(kRecRadialDim);
    EXPECT_EQ(Text(linear[0]), Engine().FormatDistance(123456));
    // The angle from the first leg clockwise to the second, -90, brought into 0..360.
    EXPECT_EQ(Text(angular[0]), cadFormatAngle(Engine(), 270, 0, false));
    EXPECT_EQ(Text(radial[0]), "R " + Engine().FormatDistance(50000));
    // The diameter sign anywhere in the text makes it a diameter.
    EXPECT_EQ(Text(radial[1]), "\xD8 " + Engine().FormatDistance(100000));
}

// Points of the alter fixture: a dimension of (0,0)-(100000,0) and lines
// below it, one from its fixed to its moving witness line and one beyond each.
struct AlterPoints {
    double p1, p2, ownStart, ownEnd, right, left;
};

TEST_F(DimensionEditTest, AlterStretchesThePointsAboutTheMovingWitnessPoint) {
    const double shift = Engine().ParseLength("1.5") - 100000;
    const struct {
        const char* answers;
        AlterPoints after;
    } cases[] = {
        // Area, the left point kept: everything right of the moving line.
        {"A Y", {0, 100000 + shift, 0, 100000 + shift, 200000 + shift, -200000}},
        // Area, the right point kept: the left point moves the other way.
        {"A N", {-shift, 100000, -shift, 100000, 200000, -200000 - shift}},
        // Line: only points within 10000 of the moving witness line's x.
        {"l Y", {0, 100000 + shift, 0, 100000 + shift, 200000, -200000}},
        // Point: only the square about the moving witness point.
        {"P Y", {0, 100000 + shift, 0, 100000, 200000, -200000}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        AddHorizontal(0, 100000, "1");
        AddLine(0, -30000, 100000, -30000);
        AddLine(200000, -30000, 300000, -30000);
        AddLine(-200000, -30000, -100000, -30000);
        Close();
        const Bytes before = Stored();
        EXPECT_EQ(Run("DIMALTER", std::string("Y 100000 50000 1.5 ") + c.answers), 1) << c.answers;
        const std::vector<FoundElement> dims = Found(kRecLinearDim), lines = Found(kRecLine);
        ASSERT_EQ(dims.size(), 1u);
        ASSERT_EQ(lines.size(), 3u);
        const AlterPoints now{dims[0].Get<double>(L::kX1), dims[0].Get<double>(L::kX2),
                              lines[0].Get<double>(12),    lines[0].Get<double>(28),
                              lines[1].Get<double>(12),    lines[2].Get<double>(12)};
        EXPECT_NEAR(now.p1, c.after.p1, kNear) << c.answers;
        EXPECT_NEAR(now.p2, c.after.p2, kNear) << c.answers;
        EXPECT_NEAR(now.ownStart, c.after.ownStart, kNear) << c.answers;
        EXPECT_NEAR(now.ownEnd, c.after.ownEnd, kNear) << c.answers;
        EXPECT_NEAR(now.right, c.after.right, kNear) << c.answers;
        EXPECT_NEAR(now.left, c.after.left, kNear) << c.answers;
        // The new value is written whole, though it is longer than the old text.
        EXPECT_EQ(Text(dims[0]), Engine().FormatDistance(100000 + shift)) << c.answers;
        EXPECT_EQ(Run("UNDO", ""), 0);
        EXPECT_EQ(Stored(), before) << c.answers;
    }
}

TEST_F(DimensionEditTest, AlterAVerticalDimensionAlongItsLowerWitnessLine) {
    const double shift = Engine().ParseLength("1.5") - 100000;
    ASSERT_EQ(cadAddLinearDimension(Engine(), 0, 0, 0, 100000, -50000, 50000, "1", 90, 0), 0);
    AddLine(30000, 0, 60000, 0);            // on the lower witness line
    AddLine(30000, 100000, 60000, 100000);  // on the upper one
    AddLine(30000, 20000, 60000, 20000);    // beyond the reach of the lower one
    Close();
    // The upper point kept: the lower one moves down by the change.
    EXPECT_EQ(Run("DIMALTER", "Y -25000 25000 1.5 L N"), 1);
    const FoundElement dim = Found(kRecLinearDim)[0];
    EXPECT_NEAR(dim.Get<double>(L::kY1), -shift, kNear);
    EXPECT_NEAR(dim.Get<double>(L::kY2), 100000, kNear);
    EXPECT_NEAR(dim.Get<double>(L::kX1), 0, kNear);
    const std::vector<FoundElement> lines = Found(kRecLine);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].Get<double>(20), -shift, kNear);
    EXPECT_NEAR(lines[0].Get<double>(36), -shift, kNear);
    EXPECT_NEAR(lines[1].Get<double>(20), 100000, kNear);
    EXPECT_NEAR(lines[2].Get<double>(20), 20000, kNear);
    EXPECT_EQ(Text(dim), Engine().FormatDistance(100000 + shift));
}

TEST_F(DimensionEditTest, AlterAFullCircleMovesItsEndsOutFromTheCentre) {
    AddArc(0, 0, 100000, 0, 2 * std::acos(-1.0));
    ASSERT_EQ(cadAddRadialDimension(Engine(), 0, 0, 0, 100000, 0, 0, 0, 1, "R 1"), 0);
    Close();
    EXPECT_EQ(Run("DIMALTER", "N \"R 1\" \"R 2\" A Y"), 1);
    const double wanted = Engine().ParseLength("2");
    const FoundElement arc = Found(kRecArc)[0];
    EXPECT_NEAR(arc.Get<double>(ArcLayout::kCentreX), 0, kNear);
    EXPECT_NEAR(arc.Get<double>(ArcLayout::kStartX), wanted, 1e-3);
    EXPECT_NEAR(arc.Get<double>(ArcLayout::kEndX), wanted, 1e-3);
    EXPECT_NEAR(arc.Get<double>(ArcLayout::kEndY), 0, 1e-3);
    EXPECT_NEAR(Found(kRecRadialDim)[0].Get<double>(RadialDimLayout::kRimY), wanted, 1e-3);
}

TEST_F(DimensionEditTest, AlterFindsRadialDimensionsByTextAndGivesTheirArcTheRadius) {
    const double r = 100000;
    const double rim = r * std::sqrt(0.5);
    const struct {
        int radiusBit;
        const char* text;
        const char* typed;
    } cases[] = {{1, "R 1", "\"R 2\""}, {0, "\xD8 2", "\"\xD8 4\""}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        AddArc(0, 0, r, 0, std::acos(-1.0) / 2);
        Close();  // the arc and the dimension in objects of their own
        ASSERT_EQ(cadAddRadialDimension(Engine(), 0, 0, rim, rim, 0, 0, 0, c.radiusBit, c.text), 0);
        Close();
        const Bytes before = Stored();
        EXPECT_EQ(Run("DIMALTER", std::string("N \"") + c.text + "\" " + c.typed + " A Y"), 1) << c.text;
        const double wanted = Engine().ParseLength("2");
        // The ends stay; the centre lies on the left of start to end at the new radius.
        const double sx = r, sy = 0, ex = 0, ey = r;
        const double chord = std::hypot(ex - sx, ey - sy);
        const double h = std::sqrt(wanted * wanted - chord * chord / 4);
        const double cx = (sx + ex) / 2 - (ey - sy) / chord * h, cy = (sy + ey) / 2 + (ex - sx) / chord * h;
        const FoundElement arc = Found(kRecArc)[0];
        EXPECT_NEAR(arc.Get<double>(ArcLayout::kCentreX), cx, 1e-3) << c.text;
        EXPECT_NEAR(arc.Get<double>(ArcLayout::kCentreY), cy, 1e-3) << c.text;
        EXPECT_NEAR(arc.Get<double>(ArcLayout::kStartX), sx, kNear);
        EXPECT_NEAR(arc.Get<double>(ArcLayout::kEndY), ey, kNear);
        const FoundElement dim = Found(kRecRadialDim)[0];
        EXPECT_NEAR(dim.Get<double>(RadialDimLayout::kRimX), wanted * std::sqrt(0.5), 1e-3) << c.text;
        EXPECT_NEAR(dim.Get<double>(RadialDimLayout::kRimY), wanted * std::sqrt(0.5), 1e-3) << c.text;
        EXPECT_EQ(Text(dim), std::string(c.typed).substr(1, std::string(c.typed).size() - 2)) << c.text;
        EXPECT_EQ(Run("UNDO", ""), 0);
        EXPECT_EQ(Stored(), before) << c.text;
    }
}

TEST_F(DimensionEditTest, AlterDoesNotFindAngularDimensionsByText) {
    ASSERT_EQ(cadAddAngularDimension(Engine(), 0, 0, 100000, 0, 0, 100000, 50000, 50000, 0, "45"), 0);
    Close();
    const Bytes before = Stored();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run("DIMALTER", "N 45"), 0);
    EXPECT_EQ(Shown("MessageBox"), (std::vector<std::string>{"No dimension 45 found in drawing"}));
    EXPECT_EQ(Stored(), before);
}

TEST_F(DimensionEditTest, CutWitnessLineByABox) {
    const double G = Gap();
    // The first witness line runs from (0, 0) towards its end (0, 50000) and is
    // drawn from W = (0, G / 2): its length 50000 counts as the floor 100000.
    const double w = G * 50000 / 100000;
    // The witness point set back from a meeting point m so that the line
    // drawn from it starts at m.
    auto setBack = [&](double m) { return m - G * (50000 - m) / 100000; };
    const struct {
        double box[4];
        double p1y;
        std::vector<double> piece;  // y from and to of the outer piece, none when empty
    } cases[] = {
        {{-10000, 20000, 10000, 30000}, setBack(30000), {20000, w}},  // crossed twice
        {{-10000, -10000, 10000, 30000}, setBack(30000), {}},         // W inside, crossed once
        {{-10000, 60000, 10000, 70000}, 0, {}},                       // beside the line
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        AddHorizontal(0, 100000, "1");
        Close();
        const Bytes before = Stored();
        const std::string box = World(c.box[0], c.box[1]) + " " + World(c.box[2], c.box[3]);
        EXPECT_EQ(Run("CUTDIMLN", "0 25000 " + box), 1) << box;
        const FoundElement dim = Found(kRecLinearDim)[0];
        EXPECT_NEAR(dim.Get<double>(L::kX1), 0, kNear) << box;
        EXPECT_NEAR(dim.Get<double>(L::kY1), c.p1y, kNear) << box;
        EXPECT_NEAR(dim.Get<double>(L::kX2), 100000, kNear) << box;  // the second line is left
        EXPECT_NEAR(dim.Get<double>(L::kY2), 0, kNear) << box;
        const std::vector<FoundElement> lines = Found(kRecLine);
        ASSERT_EQ(lines.size(), c.piece.empty() ? 0u : 1u) << box;
        if (!c.piece.empty()) {
            EXPECT_NEAR(lines[0].Get<double>(20), c.piece[0], kNear);
            EXPECT_NEAR(lines[0].Get<double>(36), c.piece[1], kNear);
            EXPECT_EQ(lines[0].Get<std::int32_t>(LineLayout::kPen), dim.Get<std::int32_t>(L::kPen));
        }
        EXPECT_EQ(Run("UNDO", ""), 0);
        EXPECT_EQ(Stored(), before) << box;
        EXPECT_TRUE(Found(kRecLine).empty()) << box;
    }
}

TEST_F(DimensionEditTest, EditArrowSetsSizeAndPenOrLeavesItOnCancel) {
    cadAddArrow(Engine(), 0, 0, 100000, 0);
    Close();
    const Bytes before = Stored();
    EXPECT_EQ(Run("EDARROW", "50000 0 25 0 7"), 1);
    FoundElement arrow = Found(kRecArrow)[0];
    EXPECT_EQ(arrow.Get<float>(ArrowLayout::kHeadLength), 25.0f);
    EXPECT_EQ(arrow.Get<float>(ArrowLayout::kHeadWidth), 0.0f);
    EXPECT_EQ(arrow.Get<std::int32_t>(ArrowLayout::kPen), 7);
    EXPECT_EQ(Run("UNDO", ""), 0);
    EXPECT_EQ(Stored(), before);
    // The size question cancelled by the user: nothing changes, the command ends.
    EXPECT_EQ(Run("EDARROW", "50000 0"), 0);
    EXPECT_EQ(Stored(), before);
}

TEST_F(DimensionEditTest, EditDimensionByMenu) {
    const double width = tDimensionDefault(cadDimensionDefaultRecord(Engine())).GetArrowWidth();
    ASSERT_NE(width, 0);
    const struct {
        const char* answers;
        const char* text;
        int arrow1, arrow2;
        std::int32_t pen;
    } cases[] = {
        {"T \"12.345 m\"", "12.345 m", 0, 0, -1},  // the record grows
        {"A 10000 50000", "1", 1, 0, -1},          // nearer the first end
        {"2 50000 50000", "1", 0, 1, -1},          // item 2; a tie goes to the second end
        {"p 5", "1", 0, 0, 5},
        {"X", "1", 0, 0, -1},  // no such item: nothing
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        AddHorizontal(0, 100000, "1");
        AddLine(0, -100000, 100000, -100000);  // after the dimension
        Close();
        const std::int32_t pen = Found(kRecLinearDim)[0].Get<std::int32_t>(L::kPen);
        EXPECT_EQ(Run("EDDIM", std::string("50000 50000 ") + c.answers),
                  std::string(c.answers) == "X" ? 0 : 1)
            << c.answers;
        const FoundElement dim = Found(kRecLinearDim)[0];
        EXPECT_EQ(Text(dim), c.text) << c.answers;
        EXPECT_EQ(dim.bytes[L::kArrow1], c.arrow1) << c.answers;
        EXPECT_EQ(dim.bytes[L::kArrow2], c.arrow2) << c.answers;
        EXPECT_EQ(dim.Get<std::int32_t>(L::kPen), c.pen < 0 ? pen : c.pen) << c.answers;
        EXPECT_EQ(Found(kRecLine)[0].Get<double>(28), 100000.0) << c.answers;
    }
}

TEST_F(DimensionEditTest, EditRadialDimensionMenuHasTextAndPenOnly) {
    ASSERT_EQ(cadAddRadialDimension(Engine(), 0, 0, 30000, 40000, 0, 0, 0, 1, "R 1"), 0);
    Close();
    EXPECT_EQ(Run("EDDIM", "30000 40000 2 9"), 1);  // item 2 is the pen
    EXPECT_EQ(Found(kRecRadialDim)[0].Get<std::int32_t>(RadialDimLayout::kPen), 9);
    const Bytes before = Stored();
    EXPECT_EQ(Run("EDDIM", "30000 40000 A"), 0);  // no arrow heads to change
    EXPECT_EQ(Stored(), before);
}

TEST_F(DimensionEditTest, ArrowSizeSetsTheArrowDefaults) {
    using A = ArrowBlockLayout;
    EXPECT_EQ(Run("ARRSIZE", "30 15 4 1 0"), 0);
    std::uint8_t* block = Engine().GetDrawingState().GetRecord(kRecArrowDefaults);
    EXPECT_EQ(cadGet<float>(block, A::kLength), 30.0f);
    EXPECT_EQ(cadGet<float>(block, A::kWidth), 15.0f);
    EXPECT_EQ(cadGet<std::int32_t>(block, A::kPen), 4);
    EXPECT_TRUE(tArrowRecord(block).GetBit0());
    EXPECT_FALSE(tArrowRecord(block).GetBit1());
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_EQ(Run("ARRSIZE", "! ! ! 0 7"), 0);  // kept sizes and pen; any non-zero sets a bit
    EXPECT_EQ(cadGet<float>(block, A::kLength), 30.0f);
    EXPECT_FALSE(tArrowRecord(block).GetBit0());
    EXPECT_TRUE(tArrowRecord(block).GetBit1());
}

TEST_F(DimensionEditTest, ApplyWritesTheTickedSettingsIntoSelectedDimensionsOnly) {
    AddHorizontal(0, 123456, "1");
    AddHorizontal(0, 123456, "1");
    Close();
    std::uint8_t* object = Drawing().FirstObject();
    cadMarkElement(Engine(), tPatternHeader(object).FirstElement(), object, 1);
    const Bytes before = Stored();
    tDimensionDefault settings(cadDimensionDefaultRecord(Engine()));
    settings.SetWitnessPen(9);
    settings.SetDecimals(3);
    const struct {
        const char* checks;
        std::int32_t pen;
        bool retexted;
    } cases[] = {
        {"check 2531;check 2539", 9, true},
        {"check 2531", 9, false},
        {"check 2539", -1, true},
    };
    const std::int32_t pen = Found(kRecLinearDim)[0].Get<std::int32_t>(L::kPen);
    std::uint8_t* record = cadDimensionDefaultRecord(Engine());
    for (const auto& c : cases) {
        uiQueueAnswer(IDOK, c.checks);
        EXPECT_GT(cadApplyDimensionDefaults(Engine(), settings, nullptr), 0) << c.checks;
        const std::vector<FoundElement> dims = Found(kRecLinearDim);
        EXPECT_EQ(dims[0].Get<std::int32_t>(L::kPen), c.pen < 0 ? pen : c.pen) << c.checks;
        const std::int16_t kept = tDimensionDefault(record).GetDecimals();
        cadPut(record, DimDefaultLayout::kDecimals, std::int16_t{3});
        EXPECT_EQ(Text(dims[0]), c.retexted ? Engine().FormatDistance(123456) : "1") << c.checks;
        cadPut(record, DimDefaultLayout::kDecimals, kept);
        EXPECT_EQ(Text(dims[1]), "1") << c.checks;  // not selected
        EXPECT_EQ(dims[1].Get<std::int32_t>(L::kPen), pen) << c.checks;
        EXPECT_EQ(Run("UNDO", ""), 0);
        EXPECT_EQ(Stored(), before) << c.checks;
    }
    uiQueueAnswer(IDCANCEL, "check 2531");
    EXPECT_EQ(cadApplyDimensionDefaults(Engine(), settings, nullptr), 0);
    EXPECT_EQ(Stored(), before);
}

TEST_F(DimensionEditTest, TheSettingsDialogsApplyButtonWritesItsPen) {
    AddHorizontal(0, 100000, "1");
    Close();
    std::uint8_t* object = Drawing().FirstObject();
    cadMarkElement(Engine(), tPatternHeader(object).FirstElement(), object, 1);
    tDimensionDefault d(cadDimensionDefaultRecord(Engine()));
    d.SetWitnessPen(6);
    d.CopyTo(cadDimensionDefaultRecord(Engine()));
    uiQueueAnswer(IDCANCEL, "click 2530");
    uiQueueAnswer(IDOK, "check 2531");
    CDimDefaultDlg dialog(Engine());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Found(kRecLinearDim)[0].Get<std::int32_t>(L::kPen), 6);
}

}  // namespace
