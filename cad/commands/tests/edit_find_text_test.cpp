// The text-default record (its start values, style bits and its trip through
// a drawing file), the text prototype's length as it is added, and FINDTXT
// over texts on open, hidden and locked layers.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "cad/edit/find_text.h"
#include "cad/engine/immediate_adds.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/macro/yes_no_dlg.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "cad/store/text_default.h"
#include "drg_fixture.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// A default-constructed record must come up fully filled. Most fields are read by raw offset
// instead of through getters, so a moved field or a changed start value fails here.
TEST(TextDefault, StartValues) {
    tTextDefault d;
    const std::uint8_t* r = d.Bytes();
    EXPECT_EQ(cadGet<std::int32_t>(r, 0), 86);
    EXPECT_EQ(cadGet<std::int16_t>(r, 4), 20);
    EXPECT_EQ(cadGet<std::int32_t>(r, TextDefaultLayout::kPen), cadCurrentPens.text);
    EXPECT_EQ(r[TextDefaultLayout::kLorg], 1);
    EXPECT_EQ(cadGet<std::int16_t>(r, TextDefaultLayout::kAngle), 0);
    EXPECT_EQ(cadGet<float>(r, TextDefaultLayout::kHeight), 30.0f);
    EXPECT_EQ(cadGet<float>(r, TextDefaultLayout::kWidth), 0.0f);
    EXPECT_EQ(cadGet<float>(r, TextDefaultLayout::kSpacing), 1.0f);
    EXPECT_STREQ(reinterpret_cast<const char*>(r + TextDefaultLayout::kFont), "Times New Roman");
    // The whole style word is compared, so bit 6 is the single bit set at the start: bold, italic,
    // underline and strikeout are all off.
    EXPECT_EQ(cadGet<std::uint16_t>(r, TextDefaultLayout::kStyle), 1 << 6);
    EXPECT_EQ(r[TextDefaultLayout::kPitch], 16);
    EXPECT_EQ(r[TextDefaultLayout::kCharset], 0);
    EXPECT_EQ(r[TextDefaultLayout::kFrame], 0);
    EXPECT_EQ(d.GetStyleBit6(), 1);
    for (int i = 29; i < 45; ++i)
        EXPECT_EQ(r[i], 0) << i;
}

TEST(TextDefault, StyleSettersTakeOnlyTheirLowestBits) {
    tTextDefault d;
    d.SetStyleBits4(6);  // 110: the lowest two bits are 2, right justified
    EXPECT_EQ(d.GetStyleBits4(), 2);
    d.SetBold(1);
    d.SetBold(2);  // only the lowest bit counts: bold cleared
    EXPECT_EQ(d.IsBold(), 0);
    // 3 is binary 11, so its lowest bit switches italic on, where the 2 passed to SetBold switched
    // bold off.
    d.SetItalic(3);
    d.SetUnderline(1);
    d.SetStrikeOut(1);
    d.SetFlag7(1);
    d.SetStyleBit8(1);
    d.SetStyleBit6(0);
    // The sum is 1 + 4 + 8 + 32 + 128 + 256 = 429. The value 2 is missing because bold was
    // cleared, and 64 because bit 6 was.
    EXPECT_EQ(cadGet<std::uint16_t>(d.Bytes(), TextDefaultLayout::kStyle), 1 | 4 | 8 | (2 << 4) | 128 | 256);
    // The sum is 5 only if these getters return 1 for a set bit; the raw masked values would add
    // up to 397.
    EXPECT_EQ(d.IsItalic() + d.IsUnderline() + d.IsStrikeOut() + d.GetStyleBit7() + d.GetStyleBit8(), 5);
    EXPECT_EQ(d.GetStyleBit6(), 0);
    // The two-bit field has to be cleared before it is written. It holds 2 here, and merely or-ing
    // in 1 would leave 3.
    d.SetStyleBits4(1);
    EXPECT_EQ(cadGet<std::uint16_t>(d.Bytes(), TextDefaultLayout::kStyle), 1 | 4 | 8 | (1 << 4) | 128 | 256);
}

TEST(TextDefault, AViewWorksOnATextElementsCopy) {
    std::vector<std::uint8_t> element(TextLayout::kText + 2, 0);
    tTextDefault view(element.data() + TextLayout::kDefaults);
    // Init writes through the pointer into the element's own bytes, which start out zeroed.
    view.Init();
    view.SetFlag7(1);
    // Reading at the element's offset shows that TextLayout::kStyle and the record's own kStyle,
    // shifted by kDefaults, name the same bytes. The value is 64 + 128 = 192.
    EXPECT_EQ(cadGet<std::int16_t>(element.data(), TextLayout::kStyle), (1 << 6) | (1 << 7));
    EXPECT_STREQ(reinterpret_cast<const char*>(element.data() + TextLayout::kFont), "Times New Roman");
    // A copy holds bytes of its own.
    tTextDefault copy = view;
    copy.SetFlag7(0);
    EXPECT_EQ(view.GetStyleBit7(), 1);
    view = copy;
    EXPECT_EQ(view.GetStyleBit7(), 0);
}

TEST_F(DrgTest, TextDefaultsTravelWithTheDrawingFile) {
    // This is a view on the drawing state's own bytes, so the edits below change the drawing
    // directly and need no call to put them back.
    tTextDefault defaults(Engine().GetDrawingState().GetTextDefault());
    EXPECT_EQ(cadGet<float>(defaults.Bytes(), TextDefaultLayout::kHeight), 30.0f)
        << "a new drawing's defaults";
    // The values set from here on differ from the start values, so a load that merely left a new
    // drawing's defaults in place would fail the comparison.
    cadPut(defaults.Bytes(), TextDefaultLayout::kHeight, 45.0f);
    cadPutTextField(defaults.Bytes(), TextDefaultLayout::kFont, 32, "Arial");
    defaults.SetBold(1);
    defaults.SetStyleBits4(1);
    defaults.Bytes()[TextDefaultLayout::kFrame] = 3;
    AddLine(0, 0, 1000, 1000);
    const std::string path = PathOf("defaults.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    auto loaded = FreshEngine();
    tDrgLoadRequest request;
    request.path = path;
    // The two calls report success differently: storing gives 0, loading gives 1.
    ASSERT_EQ(cadLoadDrawing(*loaded, request), 1);
    EXPECT_EQ(0,
              std::memcmp(loaded->GetDrawingState().GetTextDefault(), defaults.Bytes(), kTextDefaultLength));
}

// The lengths fit 146 bytes plus the text with its closing zero, rounded up to even: ABCDE takes
// 6, ABCD takes 5 and is padded to 6, and the empty text takes 1 and is padded to 2.
TEST_F(DrgTest, AddedTextsGetAnEvenLengthForTheirText) {
    for (const auto& [text, length] :
         std::vector<std::pair<std::string, std::int32_t>>{{"ABCDE", 152}, {"ABCD", 152}, {"", 148}}) {
        cadFillTextPrototype(Engine(), 0, 0, text.c_str());
        cadAddTextPrototype(Engine());
        EXPECT_EQ(cadRecordLength(Engine().GetDrawingState().GetTextPrototype()), length) << text;
    }
}

// Each of the five texts has its own x, so a list of x values tells exactly which texts were
// found.
class FindTextTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        std::tie(other, hidden, locked) = AddOtherHiddenLockedLayers();
        Store(0, {{100, 100, "Manhole 12"}, {200, 100, "KERB"}});
        Store(other, {{300, 100, "Top\\Nof bank"}});
        Store(hidden, {{400, 100, "kerb"}});
        Store(locked, {{500, 100, "Kerb"}});
    }
    struct Text {
        double x, y;
        const char* text;
    };
    // The layer is set on the object holding the texts, and before addpat stores that object; all
    // texts of one call therefore share a layer.
    void Store(int layer, const std::vector<Text>& texts) {
        for (const Text& t : texts)
            AddText(t.x, t.y, t.text);
        tPatternHeader(Drawing().CurrentObject()).SetLayer(static_cast<std::int16_t>(layer));
        Drawing().addpat("_");
    }
    std::vector<double> FoundX(const std::string& pattern) {
        std::vector<double> xs;
        for (const tFoundText& f : cadFindTexts(Engine(), pattern))
            xs.push_back(f.x);
        return xs;
    }
    // Runs FINDTXT with the pattern typed by the user and the yes/no answers
    // queued (true: go on); the questions asked.
    int Run(const char* pattern, const std::vector<bool>& goOn, std::size_t& asked) {
        // Answers are queued before the verb runs, in the order its dialogs use them: the pattern
        // first, then one per question.
        uiQueueAnswer(IDOK, pattern);
        for (bool yes : goOn)
            uiQueueAnswer(yes ? IDOK : CYesNoDlg::kOtherAnswer);
        const int result = Commands().InvokeVerb("FINDTXT", "", false);
        // The count covers every dialog recorded so far, not just this run's, so a second Run in
        // the same test continues from the first one's total.
        asked = Questions();
        return result;
    }
    // The yes/no questions shown so far (the pattern's input is a dialog too).
    static std::size_t Questions() {
        std::size_t n = 0;
        for (const ModalRecord& record : uiModalRecords())
            n += record.kind == "Dialog" && record.caption != "Input" ? 1 : 0;
        return n;
    }
    int other = 0, hidden = 0, locked = 0;
};

TEST_F(FindTextTest, PatternsMatchWholeTextsInAnyCaseOnLayersNotHidden) {
    // The text at 400 is missing because its layer is hidden, while the one at 500 is found
    // although its layer is locked.
    EXPECT_EQ(FoundX("*"), (std::vector<double>{100, 200, 300, 500}));
    EXPECT_EQ(FoundX("kerb"), (std::vector<double>{200, 500}));
    // A pattern without wildcards has to cover the whole text, so the beginning of KERB is not
    // enough.
    EXPECT_EQ(FoundX("ker"), (std::vector<double>{}));
    EXPECT_EQ(FoundX("manhole ##"), (std::vector<double>{100}));
    EXPECT_EQ(FoundX("top of bank"), (std::vector<double>{300}));  // the line break reads as a blank
    EXPECT_EQ(FoundX("?erb"), (std::vector<double>{200, 500}));
}

TEST_F(FindTextTest, EveryMatchIsShownUntilTheAnswerIsNo) {
    std::size_t asked = 0;
    EXPECT_EQ(Run("*", {true, true, true, true}, asked), 0);
    EXPECT_EQ(asked, 4u);
    // The cursor stays at the last match shown.
    EXPECT_EQ(Engine().GetCursorX(), 500);
    EXPECT_EQ(Run("KeRb", {false}, asked), 0);
    // The total rises from 4 to 5: KeRb matches at 200 and 500, but the no at 200 keeps the second
    // from being shown.
    EXPECT_EQ(asked, 5u) << "no ends the search";
    EXPECT_EQ(Engine().GetCursorX(), 200);
    EXPECT_EQ(Engine().GetCursorY(), 100);
}

TEST_F(FindTextTest, OnlyAnAnswerTheUserConfirmedSearches) {
    std::size_t asked = 0;
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Commands().InvokeVerb("FINDTXT", "", false), -1);
    // A pattern handed over with the verb does not start a search, even though kerb would match
    // two texts.
    EXPECT_EQ(Commands().InvokeVerb("FINDTXT", "kerb", false), -1);
    EXPECT_EQ(Questions(), 0u);
    // A confirmed pattern that matches nothing still returns 0 and asks no question; -1 is the
    // result when no pattern was confirmed.
    EXPECT_EQ(Run("nothing like it", {}, asked), 0);
    EXPECT_EQ(asked, 0u);
}

}  // namespace
