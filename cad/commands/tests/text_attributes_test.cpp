// The text default taken from texts, written from a macro, applied to the
// selected texts by attribute, converted to and from a LOGFONT, given a font
// or a stroke font; the selection's text and property filters.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/window_services.h"
#include "cad/engine/selection_def.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/text_attribute_apply_dlg.h"
#include "cad/style/text_attributes.h"
#include "macro_fixture.h"
#include "platform/gdi/dc.h"
#include "platform/ui/modal_answers.h"

namespace {

using T = TextDefaultLayout;

// The style word is stored as a signed 16-bit value, so this helper and the next convert to and
// from unsigned and the bit tests never meet a sign extension. Both expect the start of a text
// default; for the copy inside a text, pass the element pointer plus TextLayout::kDefaults.
void SetStyle(std::uint8_t* td, std::uint16_t style) {
    cadPut(td, T::kStyle, static_cast<std::int16_t>(style));
}
std::uint16_t Style(const std::uint8_t* td) {
    return static_cast<std::uint16_t>(cadGet<std::int16_t>(td, T::kStyle));
}

// A text default whose every attribute differs from those of texts made by
// the builders: after an apply, the changed bytes show which fields moved.
void FillDistinct(std::uint8_t* td) {
    cadPut(td, T::kPen, std::int32_t{11});
    td[T::kLorg] = 6;
    cadPut(td, T::kAngle, std::int16_t{450});
    // Offset 19 holds a second copy of the angle. The conversion from a LOGFONT writes both, so
    // the two are filled alike here.
    cadPut(td, 19, std::int16_t{450});
    cadPut(td, T::kHeight, 35.0f);
    cadPut(td, T::kWidth, 20.0f);
    cadPut(td, T::kSpacing, 1.5f);
    cadPutTextField(td, T::kFont, 32, "Courier New");
    SetStyle(td, 0x01FF);  // every style bit up to the stroke font
    td[T::kPitch] = 0x31;
    td[T::kCharset] = 0xEE;
    td[T::kFrame] = 3;
}

// Fixture for the tests that run against a drawing. Tests add texts, end an object with Close, run
// a verb and compare snapshots from Texts. The mark of an object and the selection of a text are
// set separately, because the verbs look at both.
class TextAttributeTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        // cadTextApplyFlags returns a reference to state shared between tests. Without a fresh
        // value here, the flags answered in one test would become the starting flags of the next.
        cadTextApplyFlags() = tTextApplyFlags();
    }
    std::uint8_t* Default() { return Engine().GetDrawingState().GetTextDefault(); }
    // Returns a pointer into the record itself, so that a test can patch further fields. The tests
    // finish with it before they add another element or close the object.
    std::uint8_t* Text(double x, double y, bool selected) {
        std::uint8_t* e = AddText(x, y, "T");
        cadPutTextField(e, TextLayout::kFont, 32, "Arial");
        tRecordFlags(e).SetSelection(selected ? 1 : 0);
        return e;
    }
    // Closes the current object with that mark; the new current object is empty.
    void Close(int mark) {
        // The mark has to be set before addpat: afterwards CurrentObject is the new empty object,
        // and the mark would land on that one.
        tPatternHeader(Drawing().CurrentObject()).SetMark(static_cast<std::uint8_t>(mark));
        Drawing().addpat("_");
    }
    // Every text of the drawing, whole, in walk order.
    std::vector<std::vector<std::uint8_t>> Texts() {
        // The callback receives only a tPatternWalk pointer and casts it back to Walk to reach the
        // result list. This works only while walk stays the first member.
        struct Walk {
            tPatternWalk walk;
            std::vector<std::vector<std::uint8_t>> found;
        } w;
        Engine().ForEachPattern(
            [](tPatternWalk* walk) {
                auto& me = *reinterpret_cast<Walk*>(walk);
                cadForEachElement(walk->object, [&](std::uint8_t* e) {
                    // The bytes are copied out, so a snapshot taken before a command stays
                    // unchanged when the command edits the records in place.
                    if (cadRecordType(e) == kRecText)
                        me.found.emplace_back(e, e + cadRecordLength(e));
                    return true;
                });
            },
            &w.walk);
        return w.found;
    }
};

TEST(TextLogFont, BoldItalicAndTheEffectsConvertBothWays) {
    std::vector<std::uint8_t> td(kTextDefaultLength);
    // The fractions show that the conversion truncates: 12.7 becomes -12 and 5.9 becomes 5, where
    // rounding would give -13 and 6. In a LOGFONT a negative height asks for the character height
    // rather than the cell height.
    cadPut(td.data(), T::kHeight, 12.7f);
    cadPut(td.data(), T::kWidth, 5.9f);
    cadPut(td.data(), T::kAngle, std::int16_t{900});
    cadPutTextField(td.data(), T::kFont, 32, "Liberation Serif");
    SetStyle(td.data(), 0x0B);  // italic, bold, strike-out
    td[T::kPitch] = 0x12;
    td[T::kCharset] = 0xA1;
    // The structure is deliberately not zeroed: the zeros expected below for the two precisions
    // and the quality must come from the conversion, which has to overwrite the 7s.
    LOGFONT f;
    f.lfOutPrecision = f.lfClipPrecision = f.lfQuality = 7;  // cleared by the conversion
    cadTextDefaultToLogFont(td.data(), f);
    EXPECT_EQ(f.lfHeight, -12);
    EXPECT_EQ(f.lfWidth, 5);
    EXPECT_EQ(f.lfEscapement, 900);
    EXPECT_EQ(f.lfOrientation, 900);
    EXPECT_EQ(f.lfWeight, 700);
    EXPECT_EQ(f.lfItalic, 1);
    EXPECT_EQ(f.lfUnderline, 0);
    EXPECT_EQ(f.lfStrikeOut, 1);
    EXPECT_EQ(f.lfCharSet, 0xA1);
    EXPECT_EQ(f.lfPitchAndFamily, 0x12);
    EXPECT_EQ(f.lfOutPrecision, 0);
    EXPECT_EQ(f.lfClipPrecision, 0);
    EXPECT_EQ(f.lfQuality, 0);
    EXPECT_STREQ(f.lfFaceName, "Liberation Serif");

    const struct {
        LONG weight;
        bool bold;
    } weights[] = {{400, false}, {600, false}, {601, true}, {700, true}};
    // Bold begins above 600, not at it: 600 leaves bit 1 clear and 601 sets it. Each weight starts
    // from a fresh record, so a bold bit from one round can't leak into the next.
    for (const auto& w : weights) {
        std::vector<std::uint8_t> back(kTextDefaultLength);
        SetStyle(back.data(), 0x0130);  // justification and stroke font bits stay
        LOGFONT g{};
        g.lfHeight = -9;
        g.lfWidth = 4;
        g.lfEscapement = 450;
        g.lfWeight = w.weight;
        g.lfUnderline = 1;
        g.lfCharSet = 1;
        g.lfPitchAndFamily = 0x22;
        std::strcpy(g.lfFaceName, "Arial");
        cadLogFontToTextDefault(g, back.data());
        EXPECT_EQ(((Style(back.data()) >> 1) & 1) != 0, w.bold) << w.weight;
        // Bit 1 is masked out because it depends on the weight. What remains is the 0x0130 set
        // beforehand plus 0x04 for underline, that is 0x0134; italic and strike-out stay clear
        // because g was zeroed.
        EXPECT_EQ(Style(back.data()) & ~0x02u, 0x0134u) << "underline set, the other bits kept";
        EXPECT_FLOAT_EQ(cadGet<float>(back.data(), T::kHeight), 9.0f);
        EXPECT_FLOAT_EQ(cadGet<float>(back.data(), T::kWidth), 4.0f);
        EXPECT_EQ(cadGet<std::int16_t>(back.data(), T::kAngle), 450);
        EXPECT_EQ(cadGet<std::int16_t>(back.data(), 19), 450) << "the second angle follows";
        EXPECT_EQ(back[T::kPitch], 0x22);
        EXPECT_EQ(back[T::kCharset], 1);
        EXPECT_STREQ(cadTextField(back.data(), T::kFont), "Arial");
    }
}

TEST_F(TextAttributeTest, EachApplyFlagCopiesOnlyItsOwnFields) {
    using L = TextLayout;
    // A run of bytes counted from the start of the text element, not from its embedded default. In
    // the table, 144 is the character set and 145 the frame, as the test of all ten flags also
    // reads them.
    struct Range {
        std::int32_t at, length;
    };
    const struct {
        const char* answers;  // height width spacing, pen font angle, lorg justification, fill frame
        std::vector<Range> changed;
    } cases[] = {
        {"0 0 0 0 0 1 0 0 0 0", {{L::kAngle, 2}}},
        {"1 0 0 0 0 0 0 0 0 0", {{L::kHeight, 4}}},
        {"0 1 0 0 0 0 0 0 0 0", {{L::kWidth, 4}}},
        {"0 0 1 0 0 0 0 0 0 0", {{L::kDefaults + T::kSpacing, 4}}},
        {"0 0 0 1 0 0 0 0 0 0", {{L::kPen, 4}}},
        {"0 0 0 0 1 0 0 0 0 0", {{L::kFont, 32}, {L::kStyle, 1}, {L::kDefaults + T::kPitch, 1}, {144, 1}}},
        {"0 0 0 0 0 0 1 0 0 0", {{L::kLorg, 1}}},
        {"0 0 0 0 0 0 0 1 0 0", {{L::kStyle, 1}}},
        {"0 0 0 0 0 0 0 0 0 1", {{145, 1}}},
    };
    for (const auto& c : cases) {
        // The default, the drawing and the undo stack all belong to the engine, so this has to
        // come before FillDistinct and the first Text. An undo stack carried over would also spoil
        // the expected count of 1 below.
        m_engine.reset();  // a new drawing for each case
        FillDistinct(Default());
        // Three texts cover the combinations that matter: index 0 is selected in a marked object,
        // index 1 is unselected in the same object, index 2 is selected in an unmarked object.
        // Only index 0 may change.
        Text(0, 0, true);
        Text(10, 0, false);
        Close(1);
        Text(20, 0, true);
        Close(0);  // not a selected object
        const auto before = Texts();
        EXPECT_EQ(Commands().InvokeVerb("TEXTSTYLEAPPLY", c.answers, false), 0);
        const auto after = Texts();
        ASSERT_EQ(after.size(), 3u);
        std::set<std::int32_t> expected;
        // A byte counts as expected only if the default differs from the old text there; copying
        // an equal byte leaves no trace. Text offset i corresponds to default offset i -
        // kDefaults.
        for (const Range& r : c.changed)
            for (std::int32_t i = r.at; i < r.at + r.length; ++i)
                if (before[0][i] != Default()[i - L::kDefaults])
                    expected.insert(i);
        std::set<std::int32_t> changed;
        for (std::size_t i = 0; i < before[0].size(); ++i)
            if (before[0][i] != after[0][i])
                changed.insert(static_cast<std::int32_t>(i));
        EXPECT_EQ(changed, expected) << c.answers;
        // Guards against an empty comparison: if the default happened to match the text, both sets
        // would be empty and the check above would pass without proving anything.
        EXPECT_FALSE(expected.empty()) << c.answers;
        EXPECT_EQ(after[1], before[1]) << "a text not selected keeps its look";
        EXPECT_EQ(after[2], before[2]) << "a selected text of an object not selected too";
        EXPECT_EQ(Engine().GetUndo().size(), 1u) << "the changed object on the undo stack";
        EXPECT_EQ(cadTextApplyFlags().all, 0);
    }
}

TEST_F(TextAttributeTest, TheFontFlagCarriesItalicBoldEffectsAndBitsSixAndSevenOnly) {
    FillDistinct(Default());
    // The source lacks bits 4, 5 and 8 while the text below has exactly those. Copying 0xCF and
    // keeping 0x0130 gives 0x01FF; copying the justification bits as well would give 0x01CF, and
    // copying bit 8 would give 0x00FF.
    SetStyle(Default(), 0x00CF);
    std::uint8_t* e = Text(0, 0, true);
    SetStyle(e + TextLayout::kDefaults, 0x0130);  // justification and the stroke-font bit
    Close(1);
    ASSERT_EQ(Commands().InvokeVerb("TEXTSTYLEAPPLY", "0 0 0 0 1 0 0 0 0 0", false), 0);
    EXPECT_EQ(cadGet<std::int16_t>(Texts()[0].data(), TextLayout::kStyle), 0x01FF);
}

TEST_F(TextAttributeTest, AllTenFlagsCopyTheWholeDefaultAndTheBoxAnswersAreOptional) {
    FillDistinct(Default());
    Text(0, 0, true);
    Close(1);
    // Only eight of the ten answers are given. The two box flags keep the 1 they have in the fresh
    // flags from SetUp, so all ten are set and the combined flag becomes 1.
    ASSERT_EQ(Commands().InvokeVerb("TEXTSTYLEAPPLY", "1 1 1 1 1 1 1 1", false), 0);
    EXPECT_EQ(cadTextApplyFlags().all, 1) << "the box flags kept their 1";
    const auto text = Texts()[0];
    EXPECT_EQ(std::memcmp(text.data() + TextLayout::kDefaults, Default(), 84), 0);
    EXPECT_EQ(text[144], Default()[T::kCharset]);
    EXPECT_EQ(text[145], Default()[T::kFrame]);
}

// Notes which boxes are checked and enabled when OK or Cancel closes it.
class ShownApplyDlg : public CWinGetWhatDefaultsDlg {
public:
    using CWinGetWhatDefaultsDlg::CWinGetWhatDefaultsDlg;
    // The controls can be read only while the dialog is open, so both closing handlers call this
    // before handing over to the base class. The control ids run on from kAll, and index 0 is the
    // All box itself.
    void Look() {
        for (int i = 0; i < kFlagCount; ++i) {
            checked[i] = IsDlgButtonChecked(kAll + i) == BST_CHECKED;
            enabled[i] = GetDlgItem(kAll + i)->IsWindowEnabled() != 0;
        }
    }
    void OnOK() override {
        Look();
        CWinGetWhatDefaultsDlg::OnOK();
    }
    void OnCancel() override {
        Look();
        CWinGetWhatDefaultsDlg::OnCancel();
    }
    bool checked[kFlagCount] = {};
    bool enabled[kFlagCount] = {};
};

TEST(TextApplyDialog, AllChecksAndGreysTheOthersAndOkStoresElevenOnes) {
    tTextApplyFlags flags;
    flags.all = 0;
    flags.height = 0;
    // An answer has to be queued before DoModal, which takes it instead of waiting for a user. Ids
    // start at 101 for All, so 102 is the height and 111 the box frame.
    uiQueueAnswer(IDOK, "check 101");
    ShownApplyDlg dialog(flags);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Starts at 1 to leave out the All box, which is the one that greys the others.
    for (int i = 1; i < ShownApplyDlg::kFlagCount; ++i) {
        EXPECT_TRUE(dialog.checked[i]) << i;
        EXPECT_FALSE(dialog.enabled[i]) << i;
    }
    EXPECT_EQ(flags.all, 1);
    EXPECT_EQ(flags.height, 1);
    EXPECT_EQ(flags.boxFrame, 1);

    // The flags start at 1 here, left by the first dialog. The width is not unchecked by name, so
    // its 0 below can only come from unchecking All.
    uiQueueAnswer(IDOK, "uncheck 101; uncheck 102; uncheck 111");
    ShownApplyDlg some(flags);
    ASSERT_EQ(some.DoModal(), IDOK);
    EXPECT_TRUE(some.enabled[1]);
    EXPECT_EQ(flags.all, 0);
    EXPECT_EQ(flags.height, 0);
    EXPECT_EQ(flags.width, 0) << "unchecking All cleared every flag";
    EXPECT_EQ(flags.boxFrame, 0);

    uiQueueAnswer(IDCANCEL, "check 101");
    ShownApplyDlg cancelled(flags);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(flags.all, 0) << "Cancel leaves the flags";
}

TEST_F(TextAttributeTest, InteractivelyTheDialogChoosesAndCancelAppliesNothing) {
    FillDistinct(Default());
    Text(0, 0, true);
    Close(1);
    const auto before = Texts();
    uiQueueAnswer(IDCANCEL, "");
    // The verb returns 0 after Cancel too, so the result says nothing about whether texts changed;
    // the snapshot and the empty undo stack do.
    EXPECT_EQ(Commands().InvokeVerb("TEXTSTYLEAPPLY", "", false), 0);
    EXPECT_EQ(Texts(), before);
    EXPECT_TRUE(Engine().GetUndo().empty());

    // The order matters: unchecking All clears the other flags and enables their boxes, then 104,
    // the third box after All, turns on the line spacing alone.
    uiQueueAnswer(IDOK, "uncheck 101; check 104");
    EXPECT_EQ(Commands().InvokeVerb("TEXTSTYLEAPPLY", "", false), 0);
    EXPECT_EQ(Shown("Dialog").back(), "152");
    const auto after = Texts();
    EXPECT_FLOAT_EQ(cadGet<float>(after[0].data(), TextLayout::kDefaults + T::kSpacing), 1.5f);
    EXPECT_EQ(cadGet<std::int32_t>(after[0].data(), TextLayout::kPen),
              cadGet<std::int32_t>(before[0].data(), TextLayout::kPen))
        << "only the line spacing";
}

TEST_F(TextAttributeTest, CollectTakesTheLastSelectedTextOfTheFirstSelectedObject) {
    std::vector<std::uint8_t> td(Default(), Default() + kTextDefaultLength);
    EXPECT_FALSE(cadCollectSelectedText(Engine(), td.data()));
    EXPECT_EQ(std::memcmp(td.data(), Default(), kTextDefaultLength), 0) << "nothing selected: unchanged";

    // Distinct pens tell which text was taken. 22 is the last selected one in the first marked
    // object; 21 would mean the first was taken, 23 that the selection was ignored, 24 that the
    // walk went on to the second object.
    cadPut(Text(0, 0, true), TextLayout::kPen, std::int32_t{21});
    cadPut(Text(0, 0, true), TextLayout::kPen, std::int32_t{22});
    cadPut(Text(0, 0, false), TextLayout::kPen, std::int32_t{23});
    Close(1);
    cadPut(Text(0, 0, true), TextLayout::kPen, std::int32_t{24});
    Close(1);
    ASSERT_TRUE(cadCollectSelectedText(Engine(), td.data()));
    EXPECT_EQ(cadGet<std::int32_t>(td.data(), T::kPen), 22);
    // The length at offset 0 and the type at offset 4 must be those of a text default, whatever
    // header the text carries in its own copy.
    EXPECT_EQ(cadGet<std::int32_t>(td.data(), 0), kTextDefaultLength);
    EXPECT_EQ(cadGet<std::int16_t>(td.data(), 4), kRecTextDefault);
}

TEST_F(TextAttributeTest, PickedTextGivesItsAttributesAndEmptySpaceGivesNothing) {
    std::vector<std::uint8_t> before(Default(), Default() + kTextDefaultLength);
    EXPECT_EQ(Commands().InvokeVerb("PICKTXTP", "[0,0]", false), -1);
    EXPECT_EQ(std::vector<std::uint8_t>(Default(), Default() + kTextDefaultLength), before);

    std::uint8_t* e = Text(0, 0, false);
    cadPut(e, TextLayout::kPen, std::int32_t{17});
    cadPut(e, TextLayout::kHeight, 42.0f);
    e[TextLayout::kCharsetFrame + 1] = 2;
    // The text's copy of the default's header claims far more than 86 bytes.
    cadPut(e, TextLayout::kDefaults, std::int32_t{4146});
    // Cleared after the text is set up, so that the dirty flag checked at the end can only come
    // from the pick.
    Engine().SetDataDirty(false);
    double x = 0, y = 0;
    // The text lies at the drawing origin, but the typed point is in world coordinates. The call
    // converts x and y in place.
    Engine().DrawingToWorld(x, y);
    const std::string at = "[" + std::to_string(x) + "," + std::to_string(y) + "]";
    ASSERT_EQ(Commands().InvokeVerb("PICKTXTP", at.c_str(), false), 0);
    EXPECT_EQ(cadGet<std::int32_t>(Default(), T::kPen), 17);
    EXPECT_FLOAT_EQ(cadGet<float>(Default(), T::kHeight), 42.0f);
    EXPECT_EQ(Default()[T::kFrame], 2);
    EXPECT_EQ(cadGet<std::int32_t>(Default(), 0), kTextDefaultLength) << "still an 86-byte record";
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(TextAttributeTest, WrittenParametersFillEveryFieldInOrder) {
    // 40 characters are more than the 32-byte field can hold; 31 of them and the terminator
    // remain.
    const std::string face(40, 'F');
    SetStyle(Default(), 0x0100);  // the stroke-font bit stays
    const std::string answers = "25 5 12.5 3.5 1.25 " + face + " 9 900 1 0 1 1 2 1 7 8 3";
    ASSERT_EQ(Commands().InvokeVerb("WTEXTPARM", answers.c_str(), false), 0);
    const std::uint8_t* td = Default();
    EXPECT_FLOAT_EQ(cadGet<float>(td, T::kHeight), 25.0f);
    EXPECT_EQ(td[T::kLorg], 5);
    EXPECT_FLOAT_EQ(cadGet<float>(td, T::kWidth), 12.5f);
    // The fourth answer does not go into the text default: it is stored as a double at offset 28
    // of the view defaults.
    EXPECT_DOUBLE_EQ(cadGet<double>(Engine().GetDrawingState().GetViewDefaults(), 28), 3.5);
    EXPECT_FLOAT_EQ(cadGet<float>(td, T::kSpacing), 1.25f);
    EXPECT_EQ(std::string(cadTextField(td, T::kFont)), face.substr(0, 31));
    EXPECT_EQ(cadGet<std::int32_t>(td, T::kPen), 9);
    EXPECT_EQ(cadGet<std::int16_t>(td, T::kAngle), 900);
    // bold, not italic, underline, strike-out, justification 2, bit 7.
    EXPECT_EQ(Style(td), 0x0100 | 0x02 | 0x04 | 0x08 | 0x20 | 0x80);
    EXPECT_EQ(td[T::kFrame], 3);
    // No installed face of that name: pitch 0 and character set 1, whatever was typed.
    EXPECT_EQ(td[T::kPitch], 0);
    EXPECT_EQ(td[T::kCharset], 1);
    EXPECT_TRUE(Engine().IsDataDirty());

    // A nonzero frame beforehand shows that a missing answer really writes 0. TEXTSTYLEAPPLY
    // behaves differently: there, missing box answers keep the old flags.
    Default()[T::kFrame] = 3;
    ASSERT_EQ(Commands().InvokeVerb("WTEXTPARM", "25 5 12.5 3.5 1.25 Arial 9 900 0 0 0 0 0 0 7 8", false), 0);
    EXPECT_EQ(Default()[T::kFrame], 0) << "no answer left for the box setting: 0";
}

TEST_F(TextAttributeTest, SelectionFiltersAndFontPrecisionFromTypedAnswers) {
    using S = tSelectionDef;
    const std::string text = "1 2 3 4 5 6 7 8 kerb*";
    ASSERT_EQ(Commands().InvokeVerb("SELECTTEXTDEF", text.c_str(), false), 0);
    // A reference, so the fragment set further down is seen through def as well. SetFragment turns
    // the text to upper case and cuts it to 200 characters.
    const S& def = Engine().SelectionDef();
    const S::Value textOrder[] = {S::kTextFont,   S::kTextSize,    S::kTextWidth,     S::kTextAngle,
                                  S::kTextOrigin, S::kTextSpacing, S::kTextAlignment, S::kMatchText};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(def.Get(textOrder[i]), i + 1) << i;
    EXPECT_EQ(def.Fragment(), "KERB*");
    Engine().SelectionDef().SetFragment(std::string(230, 'k'));
    EXPECT_EQ(def.Fragment(), std::string(200, 'K'));

    // The values start at 11 so that they can't be mistaken for the 1 to 8 already stored by the
    // text filter.
    ASSERT_EQ(Commands().InvokeVerb("SELECTPROPDEF", "11 12 13 14 15 16 17 18 19", false), 0);
    const S::Value propertyOrder[] = {S::kColour,           S::kLineType,     S::kWidth,
                                      S::kSymbol,           S::kPolylineFill, S::kLayer,
                                      S::kHatchAndNonHatch, S::kHatchOnly,    S::kCurrentHatch};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(def.Get(propertyOrder[i]), 11 + i) << i;

    ASSERT_EQ(Commands().InvokeVerb("TESTPRECIS", "3", false), 0);
    EXPECT_EQ(cadFontOutputPrecision(), 3);
}

TEST_F(TextAttributeTest, AStrokeFontFileNamesTheFaceByItsBaseName) {
    const std::filesystem::path fonts = m_folder / "fonts";
    std::filesystem::create_directories(m_folder / "Users" / "Guest");
    cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
    const struct {
        int result;
        const char* file;
        const char* face;
    } cases[] = {
        {IDOK, "simplex.FNT", "+simplex"},
        {IDOK, "romand.fnt", "+romand"},
        {IDCANCEL, "other.FNT", "Arial"},
        {IDOK, "abcdefghijklmnopqrstuvwxyz12345.FNT", "Arial"},  // 31 characters do not fit
    };
    for (const auto& c : cases) {
        const std::string path = (fonts / c.file).string();
        std::filesystem::create_directories(fonts);
        // The file is created empty, so the face can only come from its name: the extension is
        // dropped in either case and a plus sign is put in front.
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        // Restored for each case, so that Arial afterwards means the font was left alone.
        cadPutTextField(Default(), T::kFont, 32, "Arial");
        uiQueueAnswer(c.result, path);
        // Answers are used in the order queued: first the file dialog, then the message box. The
        // limit of 34 is 30 characters of name plus 4 of extension; with the plus sign and the
        // terminator, 30 characters exactly fill the 32-byte field.
        if (std::strlen(c.file) > 34)
            uiQueueAnswer(IDOK, "");  // the refusal of a long name
        cadSelectStrokeFont(Default(), Engine());
        EXPECT_STREQ(cadTextField(Default(), T::kFont), c.face) << c.file;
    }
    const auto refusals = Shown("MessageBox");
    // One message in total: cancelling the file dialog must not bring up a refusal.
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find("too long"), std::string::npos);
}

TEST_F(TextAttributeTest, TheFontDialogKeepsAnUntouchedHeightExactly) {
    cadPut(Default(), T::kHeight, 30.0f);  // 8.5 points: shown as 9
    cadPutTextField(Default(), T::kFont, 32, "Arial");
    cadPut(Default(), T::kAngle, std::int16_t{300});
    uiQueueAnswer(IDOK, "Arial,9");
    cadChooseTextFont(Default());
    // Compared exactly, not nearly: accepting the 9 that was shown must not write it back.
    // Converted, 9 points would give about 31.8 instead of 30, and the text would grow each time
    // the dialog was confirmed.
    EXPECT_EQ(cadGet<float>(Default(), T::kHeight), 30.0f);

    uiQueueAnswer(IDOK, "Liberation Serif,12,bold");
    cadChooseTextFont(Default());
    EXPECT_NEAR(cadGet<float>(Default(), T::kHeight), cadToPaperUnits(12, 2), 1e-4);
    EXPECT_STREQ(cadTextField(Default(), T::kFont), "Liberation Serif");
    EXPECT_EQ(Style(Default()) & 2, 2);

    const std::vector<std::uint8_t> before(Default(), Default() + kTextDefaultLength);
    uiQueueAnswer(IDCANCEL, "Arial,20");
    cadChooseTextFont(Default());
    EXPECT_EQ(std::vector<std::uint8_t>(Default(), Default() + kTextDefaultLength), before);
}

// The entry has the form printer, driver, port, separated by commas. The refused cases are all
// parts empty, no port, no printer and a null pointer.
TEST(DefaultPrinter, ADeviceEntryNeedsAPrinterADriverAndAPort) {
    const std::string pdf = (std::filesystem::temp_directory_path() / "tv_printer_device.pdf").string();
    EXPECT_EQ(cadCreatePrinterDCFromDevice(",,,"), nullptr);
    EXPECT_EQ(cadCreatePrinterDCFromDevice("Office,PDF"), nullptr);
    EXPECT_EQ(cadCreatePrinterDCFromDevice(",PDF,x.pdf"), nullptr);
    EXPECT_EQ(cadCreatePrinterDCFromDevice(nullptr), nullptr);
    auto dc = cadCreatePrinterDCFromDevice(("Office,PDF," + pdf).c_str());
    ASSERT_NE(dc, nullptr);
    EXPECT_NE(dc->GetSafeHdc(), nullptr);
    // The device context is released before the file named as its port is removed, since a file
    // still held open may refuse deletion.
    dc.reset();
    std::filesystem::remove(pdf);
}

}  // namespace
