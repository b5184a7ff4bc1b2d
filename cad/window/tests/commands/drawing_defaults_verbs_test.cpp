// SETUNITS and DRAWDEF in a window: the units dialog on the drawing's own
// record, the drawing settings dialog on a copy, and what follows a change.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/edit/rescale.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/survey_settings.h"
#include "window_fixture.h"

namespace {

// Runs two verbs through the engine's dispatcher and compares the drawing defaults record, the
// modified flag and the number of paints before and after. Answers for a dialog are queued before
// the verb runs, and the dialogs that opened are read back from the modal records. The derived
// fixture adds one line, whose end shows whether a new scale reached the geometry. Paints are
// counted in a global through the window's paint hook, so each set-up has to zero it along with
// the modified flag.
int paints = 0;

using D = DrawingDefaultsLayout;
using Bytes = std::vector<std::uint8_t>;

class DrawingDefaultsVerbsTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        Window().OtherPaintHook([](_bsRECT*) { ++paints; }, nullptr);
        Window().Engine().SetDataDirty(false);
        paints = 0;
    }
    std::uint8_t* Defaults() { return Window().Engine().GetDrawingState().GetDrawingDefaults(); }
    // A copy of the bytes, not a view of them, so that a record taken before a verb can be
    // compared with the one after it.
    Bytes Record() { return Bytes(Defaults(), Defaults() + kDrawingDefaultsLength); }
    int Run(const char* verb, const char* answers = "") {
        return Window().Engine().Commands().InvokeVerb(verb, answers, false);
    }
    bool Modified() { return Window().Engine().IsDataDirty(); }
    bool Redrawn() const { return paints > 0; }
};

TEST_F(DrawingDefaultsVerbsTest, SetUnitsTakesTheDialogOnTheDrawingsOwnRecord) {
    struct Case {
        int answer;
        const char* script;
        bool changed;
    } cases[] = {
        {IDOK, "select 2505 inches", true},
        {IDOK, "", false},  // confirmed without a change: modified, not redrawn
        {IDCANCEL, "select 2505 mile", false},
    };
    for (const Case& c : cases) {
        // Run again for each case, so that the paint count and modified flag left by the case
        // before don't answer for this one.
        SetUp();
        const Bytes before = Record();
        uiClearAnswers();
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(Run("SETUNITS"), 0) << c.script;
        EXPECT_EQ(Record() != before, c.changed) << c.script;
        EXPECT_EQ(Redrawn(), c.changed) << c.script;
        // Expected in all three cases, the cancelled one too: for this verb the modified flag
        // tells that it ran, and the record and the paints tell whether anything changed.
        EXPECT_TRUE(Modified()) << c.script;
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].caption, "Change Units");
    }
    // Read after the cancelled case, so the mile chosen there has not reached the record.
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), D::kUnitsCode), 2);
}

TEST_F(DrawingDefaultsVerbsTest, SetUnitsAsksByQuestionsWhileAnswersAreTypedAhead) {
    // With answers on the command line no dialog may open; the first of them, 1, ends up as the
    // units code.
    EXPECT_EQ(Run("SETUNITS", "1 m"), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), D::kUnitsCode), 1);
    EXPECT_TRUE(Modified());
}

class DrawDefTest : public DrawingDefaultsVerbsTest {
public:
    void SetUp() override {
        DrawingDefaultsVerbsTest::SetUp();
        gSetOriginAtKnownPoint = false;
        Window().gsAddLine(0, 0, 1000, 0);
        m_line = Window().Engine().GetVirtualDrawing().CurrentObject();
        // Adding the line is itself a change, so the flag and the paint count are cleared after
        // it, not only in the base set-up.
        Window().Engine().SetDataDirty(false);
        paints = 0;
        // A paper other than the drawing's.
        m_otherPaper = cadGet<std::int16_t>(Defaults(), D::kPaperSize) == 13 ? 14 : 13;
    }
    void TearDown() override {
        gSetOriginAtKnownPoint = false;
        DrawingDefaultsVerbsTest::TearDown();
    }
    // The end of the line, in drawing units.
    double LineEnd() {
        // Stays 0 if the object holds no line record; otherwise the last line found counts.
        double end = 0;
        cadForEachElement(m_line, [&](std::uint8_t* e) {
            if (cadRecordType(e) == kRecLine)
                end = cadGet<double>(e, LineLayout::kX2);
            return true;
        });
        return end;
    }
    std::string SelectOtherPaper() const {
        return std::string("select 101 ") + (m_otherPaper == 13 ? "A3 297x420mm" : "A4 210x297mm");
    }

    // LineEnd reads through this pointer after the verb has run, so the object must keep its place
    // in the drawing while a test lasts.
    std::uint8_t* m_line = nullptr;
    int m_otherPaper = 0;
};

TEST_F(DrawDefTest, CancelLeavesTheDefaultsByteForByteAndTheDrawingUnmodified) {
    const Bytes before = Record();
    gSetOriginAtKnownPoint = true;
    // Both fields are edited before the cancel, so an edit made on the record itself instead of a
    // copy would show in the byte comparison.
    uiQueueAnswer(IDCANCEL, ("type 102 500; " + SelectOtherPaper()).c_str());
    EXPECT_EQ(Run("DRAWDEF"), 0);
    EXPECT_EQ(Record(), before);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(gSetOriginAtKnownPoint);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Drawing defaults");
}

TEST_F(DrawDefTest, ANewScaleAndPaperRescaleOnceAndANewPaperAloneRefitsIt) {
    const double oldScale = cadGet<double>(Defaults(), D::kScale);
    // Four times the scale takes the line's end from 1000 to 250; scaling it twice would give
    // 62.5. The value is typed with the six decimals of std::to_string, so the exact comparison
    // below needs a scale that fits in them.
    const double newScale = oldScale * 4;
    uiQueueAnswer(IDOK, ("type 102 " + std::to_string(newScale) + "; " + SelectOtherPaper()).c_str());
    EXPECT_EQ(Run("DRAWDEF"), 0);
    EXPECT_DOUBLE_EQ(cadGet<double>(Defaults(), D::kScale), newScale);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), D::kPaperSize), m_otherPaper);
    EXPECT_DOUBLE_EQ(LineEnd(), 1000 * oldScale / newScale);  // scaled once
    EXPECT_TRUE(Modified());

    // The paper alone: the drawing keeps its size, the paper is derived and fitted.
    const int paper = m_otherPaper == 13 ? 14 : 13;
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::string("select 101 ") + (paper == 13 ? "A3 297x420mm" : "A4 210x297mm"));
    Window().Engine().SetDataDirty(false);
    paints = 0;
    EXPECT_EQ(Run("DRAWDEF"), 0);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), D::kPaperSize), paper);
    EXPECT_DOUBLE_EQ(LineEnd(), 1000 * oldScale / newScale);
    Bytes derived = Record();
    // Deriving the paper again on a copy must change nothing, which shows that the dialog had
    // already derived it from the new index.
    cadSetPaperSize(derived.data());
    EXPECT_EQ(Record(), derived);
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(Modified());
}

TEST_F(DrawDefTest, TheKnownOriginPointIsAskedForSurveyorCoordinatesOnly) {
    struct Case {
        const char* script;
        bool asked;
    } cases[] = {{"check 109", true}, {"check 108", false}};
    for (const Case& c : cases) {
        SetUp();
        uiClearAnswers();
        // Both origins start at zero, so a value other than zero in either one shows that the
        // typed point was used. With button 108 the point stays unused and the origin stays at
        // zero, yet the flag is cleared in both cases.
        cadPut(Defaults(), SurveyDefaultsLayout::kOriginY, 0.0);
        cadPut(Defaults(), SurveyDefaultsLayout::kOriginX, 0.0);
        gSetOriginAtKnownPoint = true;
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(Run("DRAWDEF", "[10,20]"), 0) << c.script;
        EXPECT_FALSE(gSetOriginAtKnownPoint) << c.script;
        const bool moved = cadGet<double>(Defaults(), SurveyDefaultsLayout::kOriginY) != 0 ||
                           cadGet<double>(Defaults(), SurveyDefaultsLayout::kOriginX) != 0;
        EXPECT_EQ(moved, c.asked) << c.script;
    }
}

}  // namespace
