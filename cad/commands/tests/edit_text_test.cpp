// The text edits and the insertion of an element record in place.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/edit/selection.h"
#include "cad/edit/text_edit.h"
#include "cad/engine/element_adding.h"
#include "cad/macro/text_buffer.h"
#include "cad/macro/text_defaults_dialog.h"
#include "cad/macro/text_entry.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/text_default.h"
#include "edit_prompts.h"
#include "macro_fixture.h"

namespace {

using Record = std::vector<std::uint8_t>;

class EditTextTest : public MacroTest {
public:
    // The element records of an object, whole, in order.
    static std::vector<Record> Records(std::uint8_t* object) {
        // Whole records are copied out, because an insertion moves the bytes in the stream and
        // pointers kept from before would then show other data.
        std::vector<Record> records;
        cadForEachElement(object, [&](std::uint8_t* e) {
            records.emplace_back(e, e + cadRecordLength(e));
            return true;
        });
        return records;
    }
    static Record Prototype(tCadEngine& engine, int type) {
        std::uint8_t* p = engine.GetPrototype(type);
        return Record(p, p + cadRecordLength(p));
    }
    // A line, a text and a line in the current object.
    void BuildObject() {
        AddLine(0, 0, 1, 1);
        AddText(5, 5, "abc");
        AddLine(2, 2, 3, 3);
    }
};

TEST_F(EditTextTest, InsertElementOpensAWholeRecordBeforeTheElement) {
    struct Case {
        bool stored;
        int element;  // index of the element, 3 the object's end
        int type;
        int copyOf;  // index of the element copied, -1 the prototype
    };
    // A new record copies the element it is put before when that element has the requested type;
    // otherwise, and at the object's end where there is no element, it comes from the prototype.
    // Index 1 is the text, so asking for a text there copies "abc" and asking for an arc takes the
    // prototype.
    const Case cases[] = {
        {false, 1, kRecText, 1}, {false, 1, kRecArc, -1}, {false, 2, kRecLine, 2}, {false, 3, kRecLine, -1},
        {true, 1, kRecText, 1},  {true, 0, kRecArc, -1},  {true, 2, kRecLine, 2},  {true, 3, kRecText, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stored " << c.stored << " element " << c.element << " type " << c.type);
        // Every row needs a fresh drawing, so the fixture is taken down and set up by hand. The
        // calls stay paired with those googletest makes before and after the test body.
        TearDown();
        SetUp();
        BuildObject();
        std::uint8_t* object = Drawing().CurrentObject();
        std::int32_t nextSequence = 0;
        if (c.stored) {
            Drawing().addpat("_");
            object = Drawing().FirstObject();
            AddLine(7, 7, 8, 8);  // a second stored object behind it
            // Read while the second object is still the current one. The sequence number later
            // tells that the object found behind the grown one is this object, moved as a whole.
            nextSequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
            Drawing().addpat("_");
        }
        std::vector<Record> expected = Records(object);
        const std::int32_t before = tPatternHeader(object).GetObjectLength();
        const std::int32_t streamBefore = Drawing().StreamLength();
        std::uint8_t* element = object + kPatternHeaderLength;
        // Steps over the preceding records by their lengths; with index 3 the pointer ends up just
        // past the last record, which means appending.
        for (int i = 0; i < c.element; ++i)
            element += cadRecordLength(element);
        // Taken as a copy before the call and before expected itself changes, so it holds the
        // element as it was.
        const Record inserted = c.copyOf < 0 ? Prototype(Engine(), c.type) : expected[c.copyOf];
        expected.insert(expected.begin() + c.element, inserted);

        // Cleared first, so that the flag checked below can only have been set by the insertion.
        Drawing().SetChanged(false);
        ASSERT_EQ(cadInsertElement(Engine(), object, element, c.type), 0);

        // The object is still read through its old pointer: it grows in place, and just what lies
        // behind the insertion point moves.
        EXPECT_EQ(Records(object), expected);
        const auto size = static_cast<std::int32_t>(inserted.size());
        EXPECT_EQ(tPatternHeader(object).GetObjectLength(), before + size);
        EXPECT_TRUE(Drawing().IsChanged());
        EXPECT_TRUE(Engine().IsDataDirty());
        if (c.stored) {
            EXPECT_EQ(Drawing().StreamLength(), streamBefore + size);
            // Found through the new object length, so the header and the shifted bytes must agree.
            // If one were changed without the other, this would point into the middle of a record.
            std::uint8_t* next = object + tPatternHeader(object).GetObjectLength();
            EXPECT_EQ(tPatternHeader(next).GetSequence(), nextSequence);
            const auto nextRecords = Records(next);
            ASSERT_EQ(nextRecords.size(), 1u);
            EXPECT_EQ(cadGet<double>(nextRecords[0].data(), LineLayout::kX2), 8.0);
            // The last object has to end exactly at the top, which shows that the stream grew by
            // the size of the record and no more.
            EXPECT_EQ(next + tPatternHeader(next).GetObjectLength(), Drawing().TopOfObjects());
        } else {
            EXPECT_EQ(Drawing().CurrentObjectEnd(), object + before + size);
        }
    }
}

TEST_F(EditTextTest, InsertElementRefusesAnObjectThatWouldGrowTooLargeAndChangesNothing) {
    BuildObject();
    Drawing().addpat("_");
    std::uint8_t* object = Drawing().FirstObject();
    const Record before(object, Drawing().TopOfObjects());
    // One byte less than the object would need with a line added, so the insertion is refused by
    // the smallest possible margin.
    cadMaxPatternSize = tPatternHeader(object).GetObjectLength() + kLineLength - 1;
    // One answer for each of the two messages expected below.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    Drawing().SetChanged(false);

    EXPECT_EQ(cadInsertElement(Engine(), object, object + kPatternHeaderLength, kRecLine), 1);

    EXPECT_EQ(Record(object, Drawing().TopOfObjects()), before);
    EXPECT_FALSE(Drawing().IsChanged());
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"Insertel: object too large to snip.",
                                        "First break up object using links>curp then snip again"}));
    // One byte more and it fits.
    cadMaxPatternSize += 1;
    // Length plus record now equals the limit exactly, so the limit itself is still allowed.
    EXPECT_EQ(cadInsertElement(Engine(), object, object + kPatternHeaderLength, kRecLine), 0);
}

TEST_F(EditTextTest, InsertElementRefusesWhenTheDrawingInMemoryIsFull) {
    // Stored objects of long polylines fill the drawing in memory to less
    // than a line's length below its size (the store's overflow into a new
    // drawing held off while each is closed).
    std::uint8_t* object = nullptr;
    for (;;) {
        // What is left after the fixed parts of one more object with one polyline, that is, the
        // room for vertices. Near the end it can fall to zero or below, and the loop then stops
        // because the count is under 1.
        const std::int32_t spare =
            kUsableStreamSize - Drawing().StreamLength() - kPatternHeaderLength - PolylineLayout::kVertices;
        const std::int32_t count = std::min(2000, spare / PolylineLayout::kVertexSize);
        if (count < 1)
            break;
        AddPolyline(std::vector<std::pair<double, double>>(static_cast<std::size_t>(count), {1.0, 1.0}));
        // Zero applies just while the object is being closed. The default comes back at once,
        // since the insertions below must be judged by the normal limit and fail for lack of room
        // instead.
        cadMaxPatternSize = 0;
        ASSERT_EQ(Drawing().addpat("_"), 0);
        cadMaxPatternSize = kDefaultMaxPatternSize;
        // The first stored object is used, so an insertion there would have to move everything
        // behind it.
        if (object == nullptr)
            object = Drawing().FirstObject();
    }
    // These two checks secure the starting point: still a single drawing, and less room than one
    // line record needs. Without them the refusal below could have another cause.
    ASSERT_EQ(Drawing().GetDrawingCount(), 1);
    const std::int32_t top = Drawing().StreamLength();
    ASSERT_GT(top + kLineLength, kUsableStreamSize);
    uiQueueAnswer(IDOK);

    EXPECT_EQ(cadInsertElement(Engine(), object, object + kPatternHeaderLength, kRecLine), 1);
    EXPECT_EQ(Drawing().StreamLength(), top);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"insertel: data overflow"});

    // The current object grows whatever the drawing in memory holds.
    AddLine(0, 0, 1, 1);
    std::uint8_t* current = Drawing().CurrentObject();
    EXPECT_EQ(cadInsertElement(Engine(), current, current + kPatternHeaderLength, kRecLine), 0);
    EXPECT_EQ(Records(current).size(), 2u);
}

// A text as the drawing holds it.
struct Text {
    std::string string;
    double x, y;
    float height, width;
    std::int32_t pen;
};

class TextEditTest : public EditTextTest {
public:
    // The base fixture is set up first, since it provides the command environment that the prompts
    // are then attached to.
    void SetUp() override {
        EditTextTest::SetUp();
        cadMacroUndo = 1;  // typed-ahead answers record undo as clicks do
        Prompts().SetUserPrompts(&user);
        cadDynamicText() = false;
    }
    // The prompts hold a pointer to a member of this fixture, so it is taken back before the
    // fixture is destroyed. The base goes last, in the reverse order of SetUp().
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        cadMacroUndo = 0;
        EditTextTest::TearDown();
    }
    int Run(const char* verb, const std::string& answers) {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }
    // "[x,y]" in world units of a point in drawing units.
    std::string Pt(double x, double y) {
        // x and y are this function's own copies and are converted in place, so the caller's
        // values stay in drawing units.
        Engine().DrawingToWorld(x, y);
        char text[100];
        std::snprintf(text, sizeof text, "[%.9g,%.9g]", x, y);
        return text;
    }
    std::uint8_t* AddSizedText(double x, double y, const std::string& string, int mark) {
        std::uint8_t* e = AddText(x, y, string);
        cadPut(e, TextLayout::kHeight, 30.0f);
        cadPut(e, TextLayout::kWidth, 20.0f);
        // A stale value on purpose: EditTextEditsTheSelectedStringsAsOneUndoStep expects 0 here
        // after the edit, which would prove nothing if the field had been 0 from the start.
        cadPut(e, TextLayout::kP1X, 7.0);  // as a renderer leaves it
        // Selection is noted twice, on the element and on the object that holds it. Both are set
        // here, and cadUpdateHandles() is called once the objects are stored.
        if (mark) {
            tRecordFlags(e).SetSelection(mark);
            cadSetPatternMark(Drawing().CurrentObject(), mark);
        }
        return e;
    }
    // Every live text of the stored objects, in drawing order.
    std::vector<Text> Texts() {
        std::vector<Text> texts;
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength())
            cadForEachElement(p, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecText)
                    texts.push_back({cadTextField(e, TextLayout::kText), cadGet<double>(e, TextLayout::kX),
                                     cadGet<double>(e, TextLayout::kY), cadGet<float>(e, TextLayout::kHeight),
                                     cadGet<float>(e, TextLayout::kWidth),
                                     cadGet<std::int32_t>(e, TextLayout::kPen)});
                return true;
            });
        return texts;
    }
    // The raw bytes of all stored objects. Comparing them after an undo is stricter than comparing
    // texts, as headers, lengths, flags and order have to match too.
    Record Stream() { return Record(Drawing().FirstObject(), Drawing().TopOfObjects()); }
    // Two objects: a line, the selected text "abc" and an unselected "keep";
    // then the selected text "xyz". Stored, the selection counted.
    void BuildTexts() {
        AddLine(0, 0, 100, 100);
        AddSizedText(1000, 1000, "abc", 1);
        AddSizedText(3000, 1000, "keep", 0);
        Drawing().addpat("_");
        AddSizedText(2000, 2000, "xyz", 1);
        Drawing().addpat("_");
        // The selection marks were written straight into the records, so the count of selected
        // elements has to be brought up to date before a command relies on it.
        cadUpdateHandles(Engine(), -1);
    }

    EditPrompts user;
};

TEST_F(TextEditTest, EditTextEditsTheSelectedStringsAsOneUndoStep) {
    BuildTexts();
    const Record before = Stream();
    Engine().SetDataDirty(false);

    // Each selected text asks for its string in drawing order.
    EXPECT_EQ(Run("EDTEXT", "E \"a longer string\" x"), 2);

    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].string, "a longer string");
    EXPECT_EQ(texts[1].string, "keep");
    EXPECT_EQ(texts[2].string, "x");
    EXPECT_TRUE(Engine().IsDataDirty());
    // The record fits its string; the base segment is worked out again.
    std::uint8_t* first = Drawing().FirstObject();
    const auto records = Records(first);
    ASSERT_EQ(records.size(), 3u);
    // "a longer string" has 15 characters, so the record must have grown from the size for 3 to
    // the size for 15.
    EXPECT_EQ(cadRecordLength(records[1].data()), cadTextRecordLength(kRecText, 15));
    EXPECT_EQ(cadGet<double>(records[1].data(), TextLayout::kP1X), 0.0);
    // The line ahead of the text still reads correctly, so making room did not disturb its
    // neighbour.
    EXPECT_EQ(cadGet<double>(records[0].data(), LineLayout::kX2), 100.0);

    EXPECT_EQ(Run("UNDO", ""), 0);
    EXPECT_EQ(Stream(), before);
}

TEST_F(TextEditTest, EditTextMovesAndScalesEverySelectedTextOnce) {
    struct Case {
        const char* name;
        std::string answers;
        double dx, dy, factor;
    };
    // A move takes two points and applies their difference: from (500, 500) to (800, 100) gives
    // 300 and -400. In "3 2" the 3 picks scaling by its place in the menu and the 2 is the factor.
    // The last row changes nothing, yet the command still reports two texts.
    const Case cases[] = {
        {"move", "M " + Pt(500, 500) + " " + Pt(800, 100), 300, -400, 1},
        {"move, lower case", "m " + Pt(0, 0) + " " + Pt(-50, 0), -50, 0, 1},
        {"scale by item number", "3 2", 0, 0, 2},
        {"scale", "S 0.5", 0, 0, 0.5},
        {"another letter only redraws", "X", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BuildTexts();

        EXPECT_EQ(Run("EDTEXT", c.answers), 2);

        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 3u);
        // Indexes 0 and 2 are the selected texts. One visited twice would show up here, for
        // example as a shift of 600 in place of 300, or a height of 120 in place of 60.
        for (int i : {0, 2}) {
            const double x0 = i == 0 ? 1000 : 2000, y0 = i == 0 ? 1000 : 2000;
            EXPECT_NEAR(texts[i].x, x0 + c.dx, 1e-6);
            EXPECT_NEAR(texts[i].y, y0 + c.dy, 1e-6);
            // Height and width take the same factor, while the position checked above stays put
            // when scaling.
            EXPECT_FLOAT_EQ(texts[i].height, 30 * c.factor);
            EXPECT_FLOAT_EQ(texts[i].width, 20 * c.factor);
        }
        EXPECT_EQ(texts[1].x, 3000);
        EXPECT_EQ(texts[1].height, 30);
    }
}

TEST_F(TextEditTest, EditTextEndsWithoutASelectedTextOrOnQuit) {
    BuildTexts();
    const Record built = Stream();
    // Both cases of the letter, the menu number and no answer at all end the command with 0 and
    // leave every byte as it was.
    for (const char* answers : {"Q", "q", "6", ""}) {
        EXPECT_EQ(Run("EDTEXT", answers), 0) << answers;
        EXPECT_EQ(Stream(), built) << answers;
    }
    // Nothing selected: the picks are asked for; none ends the command.
    cadDeselectAll(Engine());
    user.asked.clear();
    EXPECT_EQ(Run("EDTEXT", "S"), -1);
    const std::string prompt = "No Entities Selected. Please Select required entities to continue";
    // The prompt is compared by its beginning, so text that follows it in the message does not
    // matter.
    EXPECT_TRUE(std::any_of(user.asked.begin(), user.asked.end(), [&](const std::string& asked) {
        return asked.rfind(prompt, 0) == 0;
    })) << testing::PrintToString(user.asked);
    for (const Text& t : Texts())
        EXPECT_EQ(t.height, 30);
}

TEST_F(TextEditTest, AStringTooLongForItsObjectMovesTheTextToANewObjectOnItsLayer) {
    tLayerTable& layers = Engine().GetLayerTable();
    // A second layer is needed to tell a kept layer from the default: had the new object simply
    // gone to layer 0, a test on one layer would not notice.
    layers.layers.push_back(layers.layers[0]);
    layers.SetAllLayersOpen(true);
    AddLine(0, 0, 100, 100);
    AddSizedText(1000, 1000, "abc", 1);
    AddLine(5, 5, 6, 6);
    tPatternHeader(Drawing().CurrentObject()).SetLayer(1);
    const std::int32_t sequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
    Drawing().addpat("_");
    cadUpdateHandles(Engine(), -1);
    std::uint8_t* object = Drawing().FirstObject();
    const Record before = Stream();
    // Room for 100 more bytes only, less the reserve of 500.
    cadMaxPatternSize = tPatternHeader(object).GetObjectLength() + 600;
    // Replacing "abc" with 120 letters asks for 117 more characters, over the 100 bytes that are
    // free, so the text cannot stay in its object.
    const std::string longer(120, 'w');

    EXPECT_EQ(Run("EDTEXT", "E " + longer), 1);

    object = Drawing().FirstObject();
    // The old object keeps its place and its sequence number; the new one is stored behind it.
    EXPECT_EQ(tPatternHeader(object).GetSequence(), sequence);
    const auto old = Records(object);
    // The text left its object (deleted, then purged by the walks).
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(cadRecordType(old[0].data()), kRecLine);
    EXPECT_EQ(cadRecordType(old[1].data()), kRecLine);
    std::uint8_t* moved = object + tPatternHeader(object).GetObjectLength();
    ASSERT_LT(moved, Drawing().TopOfObjects());
    // The layer comes from the object the text was taken out of.
    EXPECT_EQ(tPatternHeader(moved).GetLayer(), 1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].string, longer);
    EXPECT_EQ(texts[0].x, 1000);

    EXPECT_EQ(Run("UNDO", ""), 0);
    // The undo has to remove the new object and put the text back between its two lines, since the
    // whole stream is compared.
    EXPECT_EQ(Stream(), before);
}

TEST_F(TextEditTest, KeysEndingTheEntryResizeTheText) {
    struct Case {
        const char* keys;
        float height, width;
    };
    // The keys & and ( scale height and width together by 1.05 and 0.95, while ! and the quote
    // change the width alone. In the last row ! makes the width 21, so the ratio becomes 21 / 30 =
    // 0.7; & then gives a height of 31.5 and a width of 31.5 * 0.7 = 22.05.
    const Case cases[] = {
        {"&&&", 30 * 1.05f * 1.05f * 1.05f, 20 * 1.05f * 1.05f * 1.05f},  // about 15.8 % taller
        {"((", 30 * 0.95f * 0.95f, 20 * 0.95f * 0.95f},
        {"!", 30, 21},
        {"\"", 30, 19},
        // A width change sets the ratio the height changes keep.
        {"!&", 31.5f, 31.5f * 21 / 30},
    };
    for (const Case& c : cases) {
        std::uint8_t* text = AddSizedText(0, 0, "t", 0);
        // Width over height, passed by reference and carried from key to key, because a later
        // height change works out the width from it.
        float ratio = 20.0f / 30.0f;
        for (const char* k = c.keys; *k; ++k)
            EXPECT_TRUE(cadApplyTextEntryKey(Engine(), text, *k, ratio)) << c.keys;
        EXPECT_NEAR(cadGet<float>(text, TextLayout::kHeight), c.height, 1e-4) << c.keys;
        EXPECT_NEAR(cadGet<float>(text, TextLayout::kWidth), c.width, 1e-4) << c.keys;
    }
    std::uint8_t* text = AddSizedText(0, 0, "t", 0);
    float ratio = 1;
    // Return is not a resizing key: the function reports false and the text keeps its size.
    EXPECT_FALSE(cadApplyTextEntryKey(Engine(), text, '\r', ratio));
    EXPECT_EQ(cadGet<float>(text, TextLayout::kHeight), 30);
}

// The dialog is registered as a plain function without a context argument, so what it saw and what
// it shall answer pass through these globals.
std::uint8_t g_dialogSaw[kTextDefaultLength];
int g_dialogAnswer = 0;

int TestTextDefaultsDialog(std::uint8_t* record) {
    std::memcpy(g_dialogSaw, record, kTextDefaultLength);
    // The pen is written whatever the answer, so the cancelled run can show that a change in the
    // record does not reach the drawing.
    cadPut(record, TextDefaultLayout::kPen, std::int32_t(9));
    return g_dialogAnswer;
}

TEST_F(TextEditTest, ChangeParametersGivesTheFirstTextTheDialogsAttributes) {
    const bool had = cadHasTextDefaultsDialog();
    ASSERT_FALSE(had) << "a dialog is registered in this program";
    cadSetTextDefaultsDialog(TestTextDefaultsDialog);
    BuildTexts();
    // 0xFFFF cancels and 0 accepts. The cancelled run comes first, so that the accepted one still
    // starts from the drawing as built.
    for (int answer : {0xFFFF, 0}) {
        SCOPED_TRACE(answer);
        g_dialogAnswer = answer;
        const Record before = Stream();

        EXPECT_EQ(Run("EDTEXT", "C"), 1);

        // The record handed to the dialog is filled from the text itself, whose height is 30.
        EXPECT_EQ(cadGet<float>(g_dialogSaw, TextDefaultLayout::kHeight), 30);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 3u);
        if (answer != 0) {
            EXPECT_EQ(Stream(), before);
        } else {
            EXPECT_EQ(texts[0].pen, 9);
            EXPECT_EQ(texts[0].height, 30);
            EXPECT_NE(texts[2].pen, 9);  // the walk ends after the first text
        }
    }
    // The registration is global; left in place, it would make the check at the top of this test
    // fail on a repeated run.
    cadSetTextDefaultsDialog(nullptr);
}

TEST_F(TextEditTest, TextParametersStoreTheTextDefaults) {
    std::uint8_t* td = Engine().GetDrawingState().GetTextDefault();
    // Remembered because the answer 99 must leave the stored width as it was.
    const float width = cadGet<float>(td, TextDefaultLayout::kWidth);

    EXPECT_EQ(Run("TEXTPARM", "20 3 99 7.5 12 4 5 450 1"), 0);

    // A typed height of 20 is stored as 30, that is, times 1.5.
    EXPECT_FLOAT_EQ(cadGet<float>(td, TextDefaultLayout::kHeight), 30);
    EXPECT_EQ(td[TextDefaultLayout::kLorg], 3);
    EXPECT_EQ(cadGet<float>(td, TextDefaultLayout::kWidth), width);
    EXPECT_EQ(cadGet<double>(Engine().GetDrawingState().GetViewDefaults(), 28), 7.5);
    EXPECT_EQ(cadGet<float>(td, TextDefaultLayout::kSpacing), 1);
    EXPECT_STREQ(cadTextField(td, TextDefaultLayout::kFont), "Times New Roman");
    EXPECT_EQ(cadGet<std::int32_t>(td, TextDefaultLayout::kPen), 5);
    EXPECT_EQ(cadGet<std::int16_t>(td, TextDefaultLayout::kAngle), 450);
    EXPECT_EQ(tTextDefault(td).IsItalic(), 1);
    EXPECT_TRUE(Engine().IsDataDirty());

    // Kept answers keep the values: the height is offered as it was typed.
    EXPECT_EQ(Run("TEXTPARM", "! ! ! ! ! ! ! ! 0"), 0);
    EXPECT_FLOAT_EQ(cadGet<float>(td, TextDefaultLayout::kHeight), 30);
    EXPECT_EQ(cadGet<std::int32_t>(td, TextDefaultLayout::kPen), 5);
    EXPECT_EQ(tTextDefault(td).IsItalic(), 0);
}

TEST_F(TextEditTest, TheTextEntryClearsTheGlobalTextBuffer) {
    std::uint8_t* text = AddSizedText(0, 0, "echo", 0);
    cadSetTextBuffer(text);
    ASSERT_TRUE(cadTextBufferIsSet());
    // The buffer must hold the record byte for byte over its whole length, and not just its
    // string.
    EXPECT_EQ(Record(cadTextBuffer(), cadTextBuffer() + cadRecordLength(text)),
              Record(text, text + cadRecordLength(text)));
    cadMacroState().SetTypedAhead("again");
    cadMacroState().TextActive = 1;
    std::string string;
    // Starts at -1, so that the 0 expected below must have been written by the call.
    int key = -1;
    EXPECT_EQ(cadEnterText(Engine(), text, string, 0, &key), 0);
    EXPECT_EQ(string, "again");
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(cadTextBufferIsSet());
}

}  // namespace
