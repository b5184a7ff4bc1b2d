// The arrow settings ("ArrowStyle"), balloon defaults and bad hatch perimeter
// dialogs, driven through queued answers.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/arrow_settings.h"
#include "cad/style/arrow_settings_dlg.h"
#include "cad/style/balloon_settings_dlg.h"
#include "cad/style/hatch_slow_dialog.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

using A = CArrowSettingsDlg;
using B = ArrowBlockLayout;

// An arrow-settings block: pen, length, width and flags.
std::array<std::uint8_t, kArrowDefaultsLength> Block(std::int32_t pen, float length, float width,
                                                     std::int16_t flags) {
    std::array<std::uint8_t, kArrowDefaultsLength> b{};
    cadPut(b.data(), 0, kArrowDefaultsLength);
    cadPut(b.data(), 4, static_cast<std::int16_t>(kRecArrowDefaults));
    cadPut(b.data(), B::kPen, pen);
    cadPut(b.data(), B::kLength, length);
    cadPut(b.data(), B::kWidth, width);
    cadPut(b.data(), B::kFlags, flags);
    return b;
}

// Notes what the dialog shows when OK or Cancel closes it.
class ShownArrowDlg : public CArrowSettingsDlg {
public:
    using CArrowSettingsDlg::CArrowSettingsDlg;
    void Look() {
        for (int id : {kLength, kWidth, kPen, kUnits})
            GetDlgItemText(id, text[id]);
        for (int id : {kLength, kWidth, kApply, kTakeFrom})
            enabled[id] = GetDlgItem(id)->IsWindowEnabled() != 0;
        for (int id : {kArrow, kBlob, kSlash})
            if (IsDlgButtonChecked(id))
                kind = id;
    }
    void OnOK() override {
        Look();
        CArrowSettingsDlg::OnOK();
    }
    void OnCancel() override {
        Look();
        CArrowSettingsDlg::OnCancel();
    }
    std::map<int, std::string> text;
    std::map<int, bool> enabled;
    int kind = 0;
};

class ArrowDialogTest : public MacroTest {
protected:
    std::int16_t ArrowUnit() {
        return cadGet<std::int16_t>(Engine().GetDrawingState().GetViewDefaults(), A::kArrowUnitField);
    }
    // An arrow with the block in the current object, selected or not.
    std::uint8_t* AddArrow(const std::array<std::uint8_t, kArrowDefaultsLength>& block, bool selected) {
        auto r = FromPrototype(kRecArrow);
        std::memcpy(r.data() + B::kInArrow, block.data(), block.size());
        std::uint8_t* e = Engine().AddRecord(r.data());
        tRecordFlags(e).SetSelection(selected ? 1 : 0);
        return e;
    }
    // Closes the current object with that mark.
    void Close(int mark) {
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetMark(static_cast<std::uint8_t>(mark));
        Engine().GetVirtualDrawing().addpat("_");
    }
    // The blocks of the drawing's arrows, in walk order.
    std::vector<std::array<std::uint8_t, kArrowDefaultsLength>> Arrows() {
        struct Walk {
            tPatternWalk walk;
            std::vector<std::array<std::uint8_t, kArrowDefaultsLength>> found;
        } w;
        Engine().ForEachPattern(
            [](tPatternWalk* walk) {
                auto& me = *reinterpret_cast<Walk*>(walk);
                cadForEachElement(walk->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) == kRecArrow) {
                        me.found.emplace_back();
                        std::memcpy(me.found.back().data(), e + B::kInArrow, kArrowDefaultsLength);
                    }
                    return true;
                });
            },
            &w.walk);
        return w.found;
    }
};

TEST_F(ArrowDialogTest, BothFlagBitsShowABlobWhichUsesOnlyItsLength) {
    auto block = Block(7, 30, 10, 3);
    uiQueueAnswer(IDOK, "");
    ShownArrowDlg dialog(Engine(), block.data(), 0);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.kind, A::kBlob);
    EXPECT_TRUE(dialog.enabled[A::kLength]);
    EXPECT_FALSE(dialog.enabled[A::kWidth]);
    EXPECT_EQ(cadGet<std::int16_t>(block.data(), B::kFlags), 1) << "OK reads blob: bit 0 only";
}

TEST_F(ArrowDialogTest, ChoosingAKindEnablesTheSizesItUses) {
    const struct {
        const char* radio;
        int kind;
        bool length, width;
        std::int16_t flags;
    } cases[] = {{"101", A::kArrow, true, true, 0},
                 {"102", A::kBlob, true, false, 1},
                 {"103", A::kSlash, false, true, 2}};
    for (const auto& c : cases) {
        auto block = Block(7, 30, 10, 0);
        uiQueueAnswer(IDOK, std::string("check ") + c.radio);
        ShownArrowDlg dialog(Engine(), block.data(), 0);
        dialog.DoModal();
        EXPECT_EQ(dialog.kind, c.kind);
        EXPECT_EQ(dialog.enabled[A::kLength], c.length) << c.radio;
        EXPECT_EQ(dialog.enabled[A::kWidth], c.width) << c.radio;
        EXPECT_EQ(cadGet<std::int16_t>(block.data(), B::kFlags), c.flags) << c.radio;
        EXPECT_FLOAT_EQ(cadGet<float>(block.data(), B::kWidth), 10.0f) << "an unused size stays";
    }
}

TEST_F(ArrowDialogTest, SizesShowInTheUnitAndOkKeepsTheUnitForNextTime) {
    auto block = Block(7, 30, 10, 0);
    uiQueueAnswer(IDOK, "select 110 inches");
    ShownArrowDlg dialog(Engine(), block.data(), 0);
    dialog.DoModal();
    EXPECT_EQ(dialog.text[A::kLength], "0.11811");
    EXPECT_NEAR(cadGet<float>(block.data(), B::kLength), 29.99994f, 1e-4);
    EXPECT_EQ(ArrowUnit(), 1);

    uiQueueAnswer(IDCANCEL, "select 110 points; type 104 9");
    ShownArrowDlg again(Engine(), block.data(), 0);
    again.DoModal();
    EXPECT_EQ(again.text[A::kUnits], "points");
    EXPECT_NEAR(cadGet<float>(block.data(), B::kLength), 29.99994f, 1e-4) << "Cancel keeps the block";
    EXPECT_EQ(ArrowUnit(), 1);

    auto mm = Block(7, 30, 10, 0);
    cadPut(Engine().GetDrawingState().GetViewDefaults(), A::kArrowUnitField, std::int16_t{0});
    uiQueueAnswer(IDOK, "");
    ShownArrowDlg inMm(Engine(), mm.data(), 0);
    inMm.DoModal();
    EXPECT_EQ(inMm.text[A::kLength], "3");
}

TEST_F(ArrowDialogTest, ThePenButtonNamesByLayerAndByBlockAndChoosesThePen) {
    const struct {
        std::int32_t pen;
        const char* caption;
    } cases[] = {{256, "ByLay"}, {0, "ByBlk"}, {12, "Pen"}};
    for (const auto& c : cases) {
        auto block = Block(c.pen, 30, 10, 0);
        uiQueueAnswer(IDOK, "");
        ShownArrowDlg dialog(Engine(), block.data(), 0);
        dialog.DoModal();
        EXPECT_EQ(dialog.text[A::kPen], c.caption);
    }
    auto block = Block(256, 30, 10, 0);
    uiQueueAnswer(0, "press 106");
    uiQueueAnswer(IDOK, "type 1009 37");  // the pen dialog
    uiQueueAnswer(IDOK, "");
    ShownArrowDlg dialog(Engine(), block.data(), 0);
    dialog.DoModal();
    EXPECT_EQ(dialog.text[A::kPen], "Pen");
    EXPECT_EQ(cadGet<std::int32_t>(block.data(), B::kPen), 37);
}

TEST_F(ArrowDialogTest, TakeFromAndApplyFollowTheSelectedArrows) {
    auto none = Block(7, 30, 10, 0);
    uiQueueAnswer(IDOK, "");
    ShownArrowDlg empty(Engine(), none.data(), 0);
    empty.DoModal();
    EXPECT_FALSE(empty.enabled[A::kApply]);
    EXPECT_FALSE(empty.enabled[A::kTakeFrom]);

    AddArrow(Block(4, 50, 20, 2), true);
    AddArrow(Block(5, 60, 25, 0), false);
    Close(1);
    uiQueueAnswer(IDOK, "press 107");
    auto taken = Block(7, 30, 10, 0);
    ShownArrowDlg one(Engine(), taken.data(), 0);
    one.DoModal();
    EXPECT_TRUE(one.enabled[A::kApply]);
    EXPECT_TRUE(one.enabled[A::kTakeFrom]);
    EXPECT_EQ(one.kind, A::kSlash);
    EXPECT_EQ(taken, Block(4, 50, 20, 2)) << "the selected arrow's block";

    AddArrow(Block(6, 70, 30, 0), true);
    Close(1);
    EXPECT_EQ(cadCountSelectedArrows(Engine()), 2);
    auto applied = Block(9, 40, 15, 1);
    uiQueueAnswer(IDCANCEL, "press 108");
    ShownArrowDlg two(Engine(), applied.data(), 0);
    two.DoModal();
    EXPECT_TRUE(two.enabled[A::kApply]);
    EXPECT_FALSE(two.enabled[A::kTakeFrom]);
    const auto arrows = Arrows();
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_EQ(arrows[0], Block(9, 40, 15, 1));
    EXPECT_EQ(arrows[1], Block(5, 60, 25, 0)) << "an arrow not selected keeps its own";
    EXPECT_EQ(arrows[2], Block(9, 40, 15, 1));
    EXPECT_EQ(Engine().GetUndo().size(), 2u) << "each changed object on the undo stack";
    EXPECT_TRUE(Engine().IsDataDirty());
}

class BalloonDialogTest : public MacroTest {
protected:
    std::int16_t Field(std::int32_t offset) {
        return cadGet<std::int16_t>(Engine().GetDrawingState().GetRecord(kRecTextBalloon), offset);
    }
};

TEST_F(BalloonDialogTest, OkWritesTheChoicesIntoTheBalloonRecordAndCancelDoesNot) {
    using L = TextBalloonLayout;
    EXPECT_EQ(Field(L::kArrows), 1);
    EXPECT_EQ(Field(L::kFixedSize), 0);
    uiQueueAnswer(IDCANCEL, "select 101 3; uncheck 102; check 103");
    CBalloonSettingsDlg cancelled(Engine());
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(Field(L::kArrows), 1);
    EXPECT_EQ(Field(L::kFixedSize), 0);
    EXPECT_EQ(Field(L::kTwoRows), 0);

    uiQueueAnswer(IDOK, "select 101 3; uncheck 102; check 103");
    CBalloonSettingsDlg dialog(Engine());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Field(L::kArrows), 0);
    EXPECT_EQ(Field(L::kFixedSize), 3);
    EXPECT_EQ(Field(L::kTwoRows), 1);
}

TEST(BadHatchDialog, EveryWayOutHandsBackTheEditedScale) {
    const struct {
        const char* script;
        int answer;
        int result;
    } cases[] = {
        {"type 1068 2.5", IDCANCEL, IDCANCEL},
        {"type 1068 3.5; press 1064", 0, CBadHatchDlg::kDelete},
        {"type 1068 4.5; press 1066", 0, CBadHatchDlg::kContinue},
        {"type 1068 5.5", CBadHatchDlg::kSkip, CBadHatchDlg::kSkip},
    };
    double expected = 2.5;
    for (const auto& c : cases) {
        uiClearAnswers();
        double scale = 1.0;
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(cadBadHatchDialog(nullptr, scale, 10), c.result) << c.script;
        EXPECT_DOUBLE_EQ(scale, expected) << c.script;
        expected += 1.0;
    }
}

}  // namespace
