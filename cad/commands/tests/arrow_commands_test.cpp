// ARROW and ARROWDEF from typed-ahead answers, the arrow settings block's
// kind bits, and the edit of one arrow.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/arrow_commands.h"
#include "cad/style/arrow_record.h"
#include "cad/style/arrow_settings.h"
#include "cad/style/arrow_settings_dlg.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

using B = ArrowBlockLayout;

struct Element {
    int type;
    double x1, y1, x2, y2;
    std::int32_t pen;
    std::array<std::uint8_t, kArrowDefaultsLength> block{};  // arrows only
    int lineType = 0;
    float width = 0;
};

class ArrowCommandTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        cadMacroUndo = 1;  // typed-ahead answers record undo too
        SetDefaults(7, 40, 15, 0);
    }
    void TearDown() override {
        cadMacroUndo = 0;
        MacroTest::TearDown();
    }
    std::uint8_t* Defaults() { return Engine().GetDrawingState().GetRecord(kRecArrowDefaults); }
    void SetDefaults(std::int32_t pen, float length, float width, std::uint8_t kind) {
        cadPut(Defaults(), B::kPen, pen);
        cadPut(Defaults(), B::kLength, length);
        cadPut(Defaults(), B::kWidth, width);
        Defaults()[tArrowRecord::kKind] = kind;
    }
    // A typed point at a drawing position.
    std::string At(double x, double y) {
        Engine().DrawingToWorld(x, y);
        char text[80];
        std::snprintf(text, sizeof text, "[%.9g,%.9g] ", x, y);
        return text;
    }
    std::vector<Element> CurrentElements() {
        std::vector<Element> out;
        cadForEachElement(Drawing().CurrentObject(), [&](std::uint8_t* e) {
            Element el{cadRecordType(e), 0, 0, 0, 0, 0};
            if (el.type == kRecArrow) {
                el.x1 = cadGet<double>(e, ArrowLayout::kX1);
                el.y1 = cadGet<double>(e, ArrowLayout::kY1);
                el.x2 = cadGet<double>(e, ArrowLayout::kX2);
                el.y2 = cadGet<double>(e, ArrowLayout::kY2);
                el.pen = cadGet<std::int32_t>(e, ArrowLayout::kPen);
                std::memcpy(el.block.data(), e + ArrowLayout::kStyle, kArrowDefaultsLength);
            } else if (el.type == kRecLine) {
                el.x1 = cadGet<double>(e, LineLayout::kX1);
                el.y1 = cadGet<double>(e, LineLayout::kY1);
                el.x2 = cadGet<double>(e, LineLayout::kX2);
                el.y2 = cadGet<double>(e, LineLayout::kY2);
                el.pen = cadGet<std::int32_t>(e, LineLayout::kPen);
                el.lineType = e[LineLayout::kLineType];
                el.width = cadGet<float>(e, LineLayout::kWidth);
            }
            out.push_back(el);
            return true;
        });
        return out;
    }
    std::array<std::uint8_t, kArrowDefaultsLength> DefaultsBlock() {
        std::array<std::uint8_t, kArrowDefaultsLength> b{};
        std::memcpy(b.data(), Defaults(), b.size());
        return b;
    }
};

void ExpectShaft(const Element& e, int type, double x1, double y1, double x2, double y2) {
    EXPECT_EQ(e.type, type);
    EXPECT_NEAR(e.x1, x1, 1e-6);
    EXPECT_NEAR(e.y1, y1, 1e-6);
    EXPECT_NEAR(e.x2, x2, 1e-6);
    EXPECT_NEAR(e.y2, y2, 1e-6);
}

TEST_F(ArrowCommandTest, OneFurtherPointMakesOneArrowWithTheDefaultsAndNoLine) {
    EXPECT_EQ(Commands().InvokeVerb("ARROW", (At(0, 0) + At(100, 0)).c_str(), false), 1);
    const auto elements = CurrentElements();
    ASSERT_EQ(elements.size(), 1u);
    ExpectShaft(elements[0], kRecArrow, 0, 0, 100, 0);
    EXPECT_EQ(elements[0].pen, 7);
    EXPECT_EQ(elements[0].block, DefaultsBlock());
    // The leader was one undo step: the object as it was before it.
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    std::vector<std::uint8_t> kept = Engine().GetUndo()[0];
    EXPECT_FALSE(tPatternHeader(kept.data()).HasElements());
}

TEST_F(ArrowCommandTest, ALeaderKeepsItsLinesAndTheLastSegmentBecomesTheArrow) {
    SetDefaults(12, 30, 0, 2);  // slash
    const std::string points = At(0, 0) + At(100, 0) + At(100, 100) + At(200, 100);
    EXPECT_EQ(Commands().InvokeVerb("ARROW", points.c_str(), false), 1);
    const auto elements = CurrentElements();
    ASSERT_EQ(elements.size(), 3u);
    ExpectShaft(elements[0], kRecLine, 0, 0, 100, 0);
    ExpectShaft(elements[1], kRecLine, 100, 0, 100, 100);
    ExpectShaft(elements[2], kRecArrow, 100, 100, 200, 100);
    for (int i : {0, 1}) {
        EXPECT_EQ(elements[i].pen, 12) << "the leader takes the arrow pen";
        EXPECT_EQ(elements[i].lineType, 1);
        EXPECT_EQ(elements[i].width, 0.0f);
    }
    EXPECT_EQ(elements[2].block[tArrowRecord::kKind], 2) << "slash";
}

TEST_F(ArrowCommandTest, PointsWithinTenUnitsOfThePreviousOneAreIgnored) {
    // (5, 0) adds nothing; (100, 0) is far from it, so the shaft runs from the tail.
    const std::string points = At(0, 0) + At(5, 0) + At(100, 0) + At(104, 3);
    EXPECT_EQ(Commands().InvokeVerb("ARROW", points.c_str(), false), 1);
    const auto elements = CurrentElements();
    ASSERT_EQ(elements.size(), 1u);
    ExpectShaft(elements[0], kRecArrow, 0, 0, 100, 0);
}

TEST_F(ArrowCommandTest, EachLeaderEndsWithItsArrowAndTheCommandCountsThem) {
    const std::string points = At(0, 0) + At(50, 0) + "[#] " + At(0, 50) + At(0, 150) + "[#] [#]";
    EXPECT_EQ(Commands().InvokeVerb("ARROW", points.c_str(), false), 2);
    const auto elements = CurrentElements();
    ASSERT_EQ(elements.size(), 2u);
    ExpectShaft(elements[0], kRecArrow, 0, 0, 50, 0);
    ExpectShaft(elements[1], kRecArrow, 0, 50, 0, 150);
}

TEST_F(ArrowCommandTest, ATailAloneOrNoPointAddsNothing) {
    EXPECT_EQ(Commands().InvokeVerb("ARROW", At(0, 0).c_str(), false), 0);
    EXPECT_EQ(Commands().InvokeVerb("ARROW", (At(0, 0) + At(3, 3)).c_str(), false), 0);
    EXPECT_EQ(Commands().InvokeVerb("ARROW", "", false), 0);
    EXPECT_TRUE(CurrentElements().empty());
}

TEST_F(ArrowCommandTest, TypedArrowDefaultsSetTheKindByTheFirstLetterAndKeepTheOtherBits) {
    const struct {
        const char* answers;
        std::uint8_t kind;
    } cases[] = {
        {"b 3 50 0", 0x81},      // lower-case b: blob, slash cleared
        {"Slash 3 0 20", 0x82},  // slash, blob cleared
        {"A 3 50 20", 0x80},     // arrow head: neither
        {"x 3 50 20", 0x80},     // anything else too
    };
    for (const auto& c : cases) {
        SetDefaults(7, 40, 15, 0x83);
        Engine().SetDataDirty(false);
        EXPECT_EQ(Commands().InvokeVerb("ARROWDEF", c.answers, false), 0);
        EXPECT_EQ(Defaults()[tArrowRecord::kKind], c.kind) << c.answers;
        EXPECT_EQ(cadGet<std::int32_t>(Defaults(), B::kPen), 3) << c.answers;
        EXPECT_TRUE(Engine().IsDataDirty());
    }
    EXPECT_FLOAT_EQ(cadGet<float>(Defaults(), B::kLength), 50.0f);
    EXPECT_FLOAT_EQ(cadGet<float>(Defaults(), B::kWidth), 20.0f);
    // New arrows take what was set: the immediate add as well.
    ASSERT_EQ(Commands().InvokeVerb("ARROWDEF", "s 9 0 25", false), 0);
    ASSERT_EQ(cadAddArrow(Engine(), 0, 0, 40, 0), 0);
    const auto elements = CurrentElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].block, DefaultsBlock());
    EXPECT_EQ(elements[0].pen, 9);
    EXPECT_EQ(elements[0].block[tArrowRecord::kKind] & 3, 2) << "slash terminated";
}

TEST_F(ArrowCommandTest, KeptAnswersKeepThePresentValues) {
    SetDefaults(7, 40, 15, 1);
    EXPECT_EQ(Commands().InvokeVerb("ARROWDEF", "! ! ! !", false), 0);
    EXPECT_EQ(Defaults()[tArrowRecord::kKind], 1);
    EXPECT_EQ(cadGet<std::int32_t>(Defaults(), B::kPen), 7);
    EXPECT_FLOAT_EQ(cadGet<float>(Defaults(), B::kLength), 40.0f);
    EXPECT_FLOAT_EQ(cadGet<float>(Defaults(), B::kWidth), 15.0f);
}

TEST_F(ArrowCommandTest, WithoutTypedAnswersTheDialogEditsTheDefaults) {
    uiQueueAnswer(IDOK, "check 102; type 104 5");
    EXPECT_EQ(Commands().InvokeVerb("ARROWDEF", "", false), 0);
    EXPECT_EQ(Shown("Dialog"), std::vector<std::string>{"126"});
    EXPECT_TRUE(tArrowRecord(Defaults()).GetBit0());
    EXPECT_FLOAT_EQ(cadGet<float>(Defaults(), B::kLength), 50.0f) << "5 mm";
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(ArrowCommandTest, EditingAnArrowWritesTheEditedBlockIntoIt) {
    ASSERT_EQ(cadAddArrow(Engine(), 0, 0, 40, 0), 0);
    ASSERT_EQ(cadAddArrow(Engine(), 0, 10, 40, 10), 0);
    std::uint8_t* object = Drawing().CurrentObject();
    std::uint8_t* second = nullptr;
    cadForEachElement(object, [&](std::uint8_t* e) {
        second = e;
        return true;
    });
    uiQueueAnswer(IDOK, "check 103; type 105 12");
    Engine().SetDataDirty(false);
    cadEditArrow(Engine(), object, second);
    const auto elements = CurrentElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].block, DefaultsBlock()) << "the other arrow keeps its block";
    EXPECT_EQ(elements[1].block[tArrowRecord::kKind] & 3, 2);
    EXPECT_FLOAT_EQ(cadGet<float>(elements[1].block.data(), B::kWidth), 120.0f);
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_EQ(tArrowRecord(Defaults()).GetBit1(), false) << "the defaults are not touched";
}

// "Take From" sent while no arrow is selected (its button is disabled then,
// so the command is sent as the button would).
class TakeFromAtOnceDlg : public CArrowSettingsDlg {
public:
    using CArrowSettingsDlg::CArrowSettingsDlg;
    BOOL OnInitDialog() override {
        CArrowSettingsDlg::OnInitDialog();
        OnCommand(MAKELONG(kTakeFrom, BN_CLICKED), 0);
        return TRUE;
    }
};

TEST_F(ArrowCommandTest, TakeFromWithNoSelectedArrowRefusesAndKeepsTheBlock) {
    ASSERT_EQ(cadAddArrow(Engine(), 0, 0, 40, 0), 0);  // not selected
    auto block = DefaultsBlock();
    cadPut(block.data(), B::kPen, std::int32_t{33});
    const auto before = block;
    uiQueueAnswer(IDOK, "");  // the warning
    uiQueueAnswer(IDOK, "");
    TakeFromAtOnceDlg dialog(Engine(), block.data(), 0);
    dialog.DoModal();
    EXPECT_EQ(block, before);
    const auto warnings = Shown("MessageBox");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No arrow is selected"), std::string::npos);
}

TEST(ArrowRecord, EachAccessorSetsOrReadsItsOwnBitOnly) {
    std::array<std::uint8_t, kArrowDefaultsLength> b{};
    b[tArrowRecord::kKind] = 0xF0;
    tArrowRecord kind(b.data());
    kind.SetBit0(true);
    EXPECT_EQ(b[tArrowRecord::kKind], 0xF1);
    kind.SetBit1(true);
    EXPECT_EQ(b[tArrowRecord::kKind], 0xF3);
    EXPECT_TRUE(kind.GetBit0());
    EXPECT_TRUE(kind.GetBit1());
    kind.SetBit0(false);
    EXPECT_EQ(b[tArrowRecord::kKind], 0xF2);
    EXPECT_FALSE(kind.GetBit0());
    kind.SetBit1(false);
    EXPECT_EQ(b[tArrowRecord::kKind], 0xF0);
    EXPECT_EQ(b[tArrowRecord::kKind + 1], 0) << "the byte after the kind is untouched";
}

}  // namespace
