// Line styles: the line defaults record, copying a style from and into
// lines, arcs, polylines and inserts under the apply flags, applying it to
// the selection (typed answers and the "Apply what?" dialog), typed line type
// and pen, the line defaults dialog, TAKELPEN and the double-click edit.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/store/block_expand.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/style_list.h"
#include "cad/style/line_style.h"
#include "window_fixture.h"

namespace {

constexpr std::int32_t kFillDetail = 40;  // int16 of a polyline header
constexpr std::int32_t kFillScale = 44;   // float
// An int16 in the view defaults that holds the unit of the width dialog; the width test uses 1 for
// inches and finds 2 after choosing points.
constexpr std::int32_t kViewWidthUnit = 54;

// The line-type list's items hold the numbers of their positions from 1
// (the owner-drawn labels are painted): the line types, then ByLayer,
// ByBlock and the symbol line.
std::string ListItem(int position) {
    return std::to_string(position + 1);
}
// With 10 line types, positions 0 to 9 are the items "1" to "10", ByLayer is "11", ByBlock "12"
// and the symbol line "13".
std::string ByLayerItem() {
    return ListItem(cadLineTypes().GetCount());
}
std::string ByBlockItem() {
    return ListItem(cadLineTypes().GetCount() + 1);
}
std::string SymbolItem() {
    return ListItem(cadLineTypes().GetCount() + 2);
}

// Builds records from the engine's prototypes, closes them into objects and reads them back as
// copies, so each test states its own pens, line types and selection marks. An element's selection
// and its object's mark are set separately, by the Add methods and by Close, because the apply
// command looks at both.
class LineStyleTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        // The macro state and the apply flags are global and outlive a test, so they are reset
        // here and again in TearDown; a flag left over would change which attributes the next test
        // applies.
        cadFreeMacroState();
        cadSetApplyPolylineFlag(false);
        cadResetApplyFlags();
        UnitView();
    }
    void TearDown() override {
        cadResetApplyFlags();
        cadFreeMacroState();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }

    // Copies the prototype, taking its length from the record itself, so a test can change the
    // bytes without touching what later records are made from.
    std::vector<std::uint8_t> FromPrototype(int type) {
        std::uint8_t* proto = Engine().GetPrototype(type);
        return std::vector<std::uint8_t>(proto, proto + cadRecordLength(proto));
    }
    // A line in world units with its pen and line type.
    std::uint8_t* AddLine(double x1, double y1, double x2, double y2, std::int32_t pen = 1, int type = 1,
                          int mark = 0) {
        // The conversion works in place on the by-value parameters, so the caller's world
        // coordinates stay as they were.
        Engine().WorldToDrawing(x1, y1);
        Engine().WorldToDrawing(x2, y2);
        auto r = FromPrototype(kRecLine);
        cadPut(r.data(), LineLayout::kX1, x1);
        cadPut(r.data(), LineLayout::kY1, y1);
        cadPut(r.data(), LineLayout::kX2, x2);
        cadPut(r.data(), LineLayout::kY2, y2);
        cadPut(r.data(), LineLayout::kPen, pen);
        r[LineLayout::kLineType] = static_cast<std::uint8_t>(type);
        // The width is a float in the record. Several tests rely on 1.5 as the value that must
        // still be there when the width was not applied.
        cadPut(r.data(), LineLayout::kWidth, 1.5f);
        tRecordFlags(r.data()).SetSelection(mark);
        return Engine().AddRecord(r.data());
    }
    std::uint8_t* AddPolyline(int mark = 0) {
        // Room for the header and two vertices. Only the header comes from the prototype, so the
        // length and the vertex count are written afresh; the rest is zero, which puts the first
        // vertex at the origin.
        const std::int32_t length = PolylineLayout::kVertices + 2 * PolylineLayout::kVertexSize;
        std::vector<std::uint8_t> r(static_cast<std::size_t>(length), 0);
        std::memcpy(r.data(), Engine().GetPrototype(kRecPolyline), PolylineLayout::kVertices);
        cadPut(r.data(), 0, length);
        cadPut(r.data(), PolylineLayout::kCount, std::int16_t{2});
        cadPut(r.data(), PolylineLayout::kVertices + PolylineLayout::kVertexSize + PolylineLayout::kVx,
               1.0e6);
        cadPut(r.data(), PolylineLayout::kPen, std::int32_t{3});
        r[PolylineLayout::kLineType] = 2;
        tRecordFlags(r.data()).SetSelection(mark);
        return Engine().AddRecord(r.data());
    }
    std::uint8_t* AddText(double x, double y) {
        auto r = FromPrototype(kRecText);
        // The record is sized for one character, and its length field must follow, since walking
        // the elements steps by that length.
        r.resize(static_cast<std::size_t>(cadTextRecordLength(kRecText, 1)), 0);
        cadPut(r.data(), 0, static_cast<std::int32_t>(r.size()));
        cadPut(r.data(), TextLayout::kX, x);
        cadPut(r.data(), TextLayout::kY, y);
        r[TextLayout::kText] = 'A';
        return Engine().AddRecord(r.data());
    }
    std::uint8_t* AddInsert(int mark = 0) {
        auto r = FromPrototype(kRecBlockInsert);
        cadPut(r.data(), InsertLayout::kPen, std::int32_t{4});
        cadPut(r.data(), InsertLayout::kLineType, std::int16_t{2});
        tRecordFlags(r.data()).SetSelection(mark);
        return Engine().AddRecord(r.data());
    }
    // Closes the current object with that mark (and group flag).
    void Close(int mark, bool group = false) {
        // The mark and the group flag go into the header while the object is still the current
        // one; addpat then closes it, and elements added later belong to the next object.
        tPatternHeader h(Engine().GetVirtualDrawing().CurrentObject());
        h.SetMark(static_cast<std::uint8_t>(mark));
        h.Flags().SetGroup(group);
        Engine().GetVirtualDrawing().addpat("_");
    }
    // Copies of every element of a type, in walk order.
    std::vector<std::vector<std::uint8_t>> Elements(int type) {
        // The callback gets only the tPatternWalk pointer and casts it back to this struct, so
        // walk must stay the first member.
        struct Walk {
            tPatternWalk walk;
            int type;
            std::vector<std::vector<std::uint8_t>> found;
        } w;
        w.type = type;
        Engine().ForEachPattern(
            [](tPatternWalk* walk) {
                auto& me = *reinterpret_cast<Walk*>(walk);
                cadForEachElement(walk->object, [&](std::uint8_t* e) {
                    // The bytes are copied, so a result shows the store at the time of the call;
                    // after a further command the elements have to be fetched again.
                    if (cadRecordType(e) == me.type)
                        me.found.emplace_back(e, e + cadRecordLength(e));
                    return true;
                });
            },
            &w.walk);
        return w.found;
    }
    // Starts from the defaults in force, so fields other than the pen, the line type and the two
    // widths keep their values.
    void SetDefaults(std::int32_t pen, std::int16_t lineType, double width) {
        tLineStyle s = cadGetLineDefaults(Engine());
        s.pen = pen;
        s.lineType = lineType;
        s.width = s.endWidth = width;
        cadSetLineDefaults(Engine(), s);
    }
    // The argument is a reference to one of these globals, so it has to be set after the clearing;
    // the other way round it would end as 0 too.
    static void OnlyFlag(std::int32_t& flag) {
        gApplyAll = gApplyClosed = gApplyFill = gApplyLineType = gApplyPen = gApplySpline = gApplySymbol =
            gApplyWidth = 0;
        flag = 1;
    }
};

TEST_F(LineStyleTest, RecordFieldsSitAtTheirOffsetsAndReadBack) {
    // The 0xEE filling makes a byte that the writer leaves alone recognisable.
    std::vector<std::uint8_t> record(kLineArcDefaultsLength, 0xEE);
    tLineStyle s;
    // A pen too large for 16 bits shows that the whole int32 is stored.
    s.pen = 0x10000123;
    s.lineType = 240;
    s.width = 2.5;
    s.symbol = 7;
    std::strcpy(s.symbolName, "TREE");
    s.symbolSize = 3.25f;
    s.spline = 2;
    s.endWidth = 4.5;
    s.closed = 1;
    s.fill = 0x10005;
    s.dialogFlag = 1;
    s.fillDetail = 6;
    s.fillOn = 0;
    s.fillScale = 0.75f;
    cadWriteLineStyle(s, record.data());
    EXPECT_EQ(record[0], 0xEE);  // the head is not touched
    // The offsets are written as numbers so that a shifted field fails here. Doubles sit at 18 and
    // 66, which are not multiples of 8, so the values are read through cadGet and not through a
    // struct.
    EXPECT_EQ(cadGet<std::int32_t>(record.data(), 10), 0x10000123);
    EXPECT_EQ(cadGet<std::int16_t>(record.data(), 14), 240);
    EXPECT_DOUBLE_EQ(cadGet<double>(record.data(), 18), 2.5);
    EXPECT_STREQ(reinterpret_cast<const char*>(record.data() + 28), "TREE");
    EXPECT_FLOAT_EQ(cadGet<float>(record.data(), 60), 3.25f);
    EXPECT_DOUBLE_EQ(cadGet<double>(record.data(), 66), 4.5);
    EXPECT_EQ(cadGet<std::int32_t>(record.data(), 76), 0x10005);
    EXPECT_FLOAT_EQ(cadGet<float>(record.data(), 92), 0.75f);
    const tLineStyle back = cadReadLineStyle(record.data());
    EXPECT_EQ(back.symbol, 7);
    EXPECT_EQ(back.closed, 1);
    EXPECT_EQ(back.fillDetail, 6);
    EXPECT_STREQ(back.symbolName, "TREE");
}

TEST_F(LineStyleTest, StyleFromEachKindOfElement) {
    std::uint8_t handle[16] = {};
    // The block's key 7 sits at byte 6 of its handle. The line below refers to the same 7 in its
    // style field, and that is how the name TREE is found.
    cadPut(handle, 6, std::int32_t{7});
    Engine().GetVirtualDrawing().GetBlocks().AddWithHandle("TREE", sizeof handle, handle);

    std::uint8_t* line = AddLine(0, 0, 10, 0, 12, 4);
    tLineStyle s;
    cadLineStyleFromElement(Engine(), line, s);
    EXPECT_EQ(s.pen, 12);
    EXPECT_EQ(s.lineType, 4);
    EXPECT_DOUBLE_EQ(s.width, 1.5);
    EXPECT_DOUBLE_EQ(s.endWidth, 1.5);
    // Taking a style from an element marks the data as changed, although the element itself is
    // only read.
    EXPECT_TRUE(Engine().IsDataDirty());

    // A symbol line: its width is the symbol size, the name comes from the block list.
    line[LineLayout::kLineType] = 240;
    cadPut(line, LineLayout::kStyle, std::int16_t{7});
    tLineStyle symbol;
    cadLineStyleFromElement(Engine(), line, symbol);
    EXPECT_EQ(symbol.symbol, 7);
    EXPECT_FLOAT_EQ(symbol.symbolSize, 1.5f);
    EXPECT_STREQ(symbol.symbolName, "TREE");
    // The record has one width field, and for a symbol line its 1.5 goes to the symbol size, so
    // the line width comes out as 0.
    EXPECT_DOUBLE_EQ(symbol.width, 0);

    std::uint8_t* poly = AddPolyline();
    // The spline kind 3 goes into bits 17 to 19 and the closed flag into bit 20 of the same word.
    cadPut(poly, PolylineLayout::kFlags32, std::uint32_t{(3u << 17) | (1u << 20)});
    cadPut(poly, PolylineLayout::kStartWidth, 2.0f);
    cadPut(poly, PolylineLayout::kEndWidth, 3.0f);
    // 0x10009 is bit 16 plus 9. The style keeps the whole value in fill, and the bit also decides
    // fillOn.
    cadPut(poly, PolylineLayout::kHatch, std::int32_t{0x10009});
    cadPut(poly, kFillDetail, std::int16_t{-2});
    cadPut(poly, kFillScale, 1.25f);
    tLineStyle p;
    cadLineStyleFromElement(Engine(), poly, p);
    EXPECT_EQ(p.pen, 3);
    EXPECT_EQ(p.lineType, 2);
    EXPECT_EQ(p.spline, 3);
    EXPECT_EQ(p.closed, 1);
    EXPECT_DOUBLE_EQ(p.width, 2.0);
    EXPECT_DOUBLE_EQ(p.endWidth, 3.0);
    EXPECT_EQ(p.fill, 0x10009);
    EXPECT_EQ(p.fillOn, 0);  // bit 16 set
    EXPECT_EQ(p.fillDetail, -2);
    EXPECT_FLOAT_EQ(p.fillScale, 1.25f);

    // Starting from the line's style with its width of 1.5 shows that an insert sets the width to
    // 0 and does not just leave it.
    tLineStyle i = s;
    cadLineStyleFromElement(Engine(), AddInsert(), i);
    EXPECT_EQ(i.pen, 4);
    EXPECT_EQ(i.lineType, 2);
    EXPECT_DOUBLE_EQ(i.width, 0);
    EXPECT_EQ(i.symbol, 0);

    // Other records leave the style alone.
    auto text = FromPrototype(kRecText);
    // The copy holds pen 12 and line type 4 from the line, so an unwanted write by the text record
    // would show.
    tLineStyle t = s;
    cadLineStyleFromElement(Engine(), text.data(), t);
    EXPECT_EQ(t.pen, 12);
    EXPECT_EQ(t.lineType, 4);
}

TEST_F(LineStyleTest, OnlyThePenFlagChangesOnlyThePens) {
    std::uint8_t* line = AddLine(0, 0, 10, 0, 2, 3);
    std::uint8_t* poly = AddPolyline();
    std::uint8_t* insert = AddInsert();
    tLineStyle s;
    // Each value differs from what the three records hold, so an attribute applied by mistake
    // changes some byte.
    s.pen = 77;
    s.lineType = 9;
    s.width = 8;
    s.spline = 5;
    s.closed = 1;
    s.fill = 123;
    OnlyFlag(gApplyPen);
    for (std::uint8_t* e : {line, poly, insert}) {
        std::vector<std::uint8_t> before(e, e + cadRecordLength(e));
        cadApplyLineStyleToElement(Engine(), e, s);
        // The three record kinds keep the pen at different offsets.
        const std::int32_t penOffset = cadRecordType(e) == kRecLine       ? LineLayout::kPen
                                       : cadRecordType(e) == kRecPolyline ? PolylineLayout::kPen
                                                                          : InsertLayout::kPen;
        EXPECT_EQ(cadGet<std::int32_t>(e, penOffset), 77) << cadRecordType(e);
        // The expected pen is put into the copy taken before, then the whole records are compared;
        // this catches a write to any other field, not only to those the style names.
        cadPut(before.data(), penOffset, std::int32_t{77});
        EXPECT_EQ(std::vector<std::uint8_t>(e, e + cadRecordLength(e)), before) << cadRecordType(e);
    }
}

TEST_F(LineStyleTest, SymbolLineTakesTheSymbolSizeAndPolylineAttributes) {
    std::uint8_t* line = AddLine(0, 0, 10, 0);
    std::uint8_t* poly = AddPolyline();
    // The low 16 bits are preset to show that applying the spline and the closed flag leaves them
    // alone.
    cadPut(poly, PolylineLayout::kFlags32, std::uint32_t{0xFFFF});
    cadSetApplyPolylineFlag(true);  // the spline is applied after a polyline apply
    cadResetApplyFlags();
    tLineStyle s;
    s.pen = 5;
    s.lineType = 240;
    s.symbol = 7;
    s.symbolSize = 2.5f;
    // With line type 240 this width must not be used: both elements take the symbol size 2.5
    // instead, and the end width of the polyline becomes 0.
    s.width = 9;
    // Spline 6 in bits 17 to 19 is 0xC0000. With the closed bit 0x100000 and the preset 0xFFFF the
    // flag word becomes 0x1CFFFF.
    s.spline = 6;
    s.closed = 1;
    s.fill = 0x20;
    s.fillDetail = 3;
    s.fillScale = 0.5f;
    cadApplyLineStyleToElement(Engine(), line, s);
    cadApplyLineStyleToElement(Engine(), poly, s);
    EXPECT_EQ(line[LineLayout::kLineType], 240);
    EXPECT_EQ(cadGet<std::int16_t>(line, LineLayout::kStyle), 7);
    EXPECT_FLOAT_EQ(cadGet<float>(line, LineLayout::kWidth), 2.5f);
    EXPECT_FLOAT_EQ(cadGet<float>(poly, PolylineLayout::kStartWidth), 2.5f);
    EXPECT_FLOAT_EQ(cadGet<float>(poly, PolylineLayout::kEndWidth), 0.0f);
    EXPECT_EQ(cadGet<std::int16_t>(poly, PolylineLayout::kStyle), 7);
    // Spline in bits 17-19, closed in bit 20; the low flags stay.
    EXPECT_EQ(cadGet<std::uint32_t>(poly, PolylineLayout::kFlags32), 0xFFFFu | (6u << 17) | (1u << 20));
    EXPECT_EQ(cadGet<std::int32_t>(poly, PolylineLayout::kHatch), 0x20);
    EXPECT_EQ(cadGet<std::int16_t>(poly, kFillDetail), 3);
    EXPECT_FLOAT_EQ(cadGet<float>(poly, kFillScale), 0.5f);

    // Open again and not a symbol line: the widths come from the style.
    s.lineType = 3;
    s.closed = 0;
    s.endWidth = 4;
    cadApplyLineStyleToElement(Engine(), poly, s);
    EXPECT_FLOAT_EQ(cadGet<float>(poly, PolylineLayout::kStartWidth), 9.0f);
    EXPECT_FLOAT_EQ(cadGet<float>(poly, PolylineLayout::kEndWidth), 4.0f);
    // An open style has to clear the bit set by the first apply, not just skip it.
    EXPECT_EQ(cadGet<std::uint32_t>(poly, PolylineLayout::kFlags32) & (1u << 20), 0u);
}

// One typed command and the line type and pen the defaults must hold after it.
struct TypedCase {
    const char* line;
    int lineType;
    int pen;
};

TEST_F(LineStyleTest, TypedLineTypeIsLimitedAndABadPenIsIgnored) {
    const int count = cadLineTypes().GetCount();
    // The case that types 3 needs at least three line types, otherwise 3 would be cut to the
    // count.
    ASSERT_GT(count, 2);
    const TypedCase cases[] = {
        {"LINETYPE 0 5", 1, 5},          // below 2: 1
        {"LINETYPE 999 300", count, 5},  // past the count: the count; pen 300 ignored
        {"LINETYPE 255 256", 255, 256},  // by layer passes
        {"LINETYPE 240 0", 240, 0},      // symbol line passes; pen by block
        {"LINETYPE 3 -1", 3, 0},
    };
    SetDefaults(8, 2, 0);
    // The cases share the defaults and depend on their order: the second expects pen 5 because the
    // first set it and 300 is ignored, and the last keeps pen 0 from the one before. Pen 256 is
    // still accepted.
    for (const TypedCase& c : cases) {
        // Cleared each time, so every command has to set it again itself.
        Engine().SetDataDirty(false);
        Engine().ExecuteCommandLine(c.line);
        const tLineStyle s = cadGetLineDefaults(Engine());
        EXPECT_EQ(s.lineType, c.lineType) << c.line;
        EXPECT_EQ(s.pen, c.pen) << c.line;
        EXPECT_TRUE(Engine().IsDataDirty()) << c.line;
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(LineStyleTest, MacroApplyReadsFourAnswersAndAppliesToTheSelectionAsOneUndoStep) {
    // Of the three lines only this one is both selected itself and inside a selected object, so it
    // alone may change.
    AddLine(0, 0, 10, 0, 2, 3, 1);
    AddLine(0, 5, 10, 5, 2, 3, 0);  // in a selected object, but not selected
    Close(1);
    AddLine(0, 9, 10, 9, 2, 3, 1);  // selected element of an unselected object
    Close(0);
    SetDefaults(9, 6, 4);
    // The second answer turns the pen on and the others are off, so pen 9 reaches the line while
    // line type 6 and width 4 of the defaults do not.
    Engine().ExecuteCommandLine("LINESTYLEAPPLY 0 1 0 0 0 0 0");
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(cadGet<std::int32_t>(lines[0].data(), LineLayout::kPen), 9);
    EXPECT_EQ(lines[0][LineLayout::kLineType], 3);
    EXPECT_FLOAT_EQ(cadGet<float>(lines[0].data(), LineLayout::kWidth), 1.5f);
    EXPECT_EQ(cadGet<std::int32_t>(lines[1].data(), LineLayout::kPen), 2);
    EXPECT_EQ(cadGet<std::int32_t>(lines[2].data(), LineLayout::kPen), 2);
    // The whole apply counts as one step, however many elements it touches.
    EXPECT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_TRUE(uiModalRecords().empty());
    // The answers hold for this one command; afterwards the flags are back at 1, so the next apply
    // does not inherit them.
    EXPECT_EQ(gApplyLineType, 1);  // back at rest
    EXPECT_EQ(gApplyWidth, 1);
}

TEST_F(LineStyleTest, ApplyDialogWithOnlyPenTickedAndCancelled) {
    AddLine(0, 0, 10, 0, 2, 3, 1);
    AddInsert(1);
    Close(1);
    tLineStyle s = cadGetLineDefaults(Engine());
    s.pen = 44;
    s.lineType = 5;  // dialog form of line type 6
    s.width = 7;

    // Answers are queued before the call, because the dialog runs inside it. Cancel and OK both
    // return 0, so only the records show whether anything was applied.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadApplyLineStyle(Engine(), s, 0), 0);
    EXPECT_EQ(s.lineType, 5);  // still in dialog form
    EXPECT_EQ(cadGet<std::int32_t>(Elements(kRecLine)[0].data(), LineLayout::kPen), 2);

    // These two ticks leave the pen as the only attribute to apply, so line type 3 and width 1.5
    // of the line must survive.
    uiQueueAnswer(IDOK, "uncheck 101; check 1029");
    EXPECT_EQ(cadApplyLineStyle(Engine(), s, 0), 0);
    EXPECT_EQ(s.lineType, 5);
    const auto line = Elements(kRecLine)[0];
    EXPECT_EQ(cadGet<std::int32_t>(line.data(), LineLayout::kPen), 44);
    EXPECT_EQ(line[LineLayout::kLineType], 3);
    EXPECT_FLOAT_EQ(cadGet<float>(line.data(), LineLayout::kWidth), 1.5f);
    const auto insert = Elements(kRecBlockInsert)[0];
    EXPECT_EQ(cadGet<std::int32_t>(insert.data(), InsertLayout::kPen), 44);
    // The insert keeps its line type as an int16, where the line uses a single byte.
    EXPECT_EQ(cadGet<std::int16_t>(insert.data(), InsertLayout::kLineType), 2);
    EXPECT_EQ(gApplyLineType, 1);
}

TEST_F(LineStyleTest, LineTypeDialogKeepsSpecialLineTypes) {
    SetDefaults(8, 255, 0);
    // OK without a choice must keep 255, which is no position in the list of line types but the
    // separate ByLayer item.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadLineTypeDialog(Engine()), 255);
    EXPECT_EQ(cadGetLineDefaults(Engine()).lineType, 255);
    EXPECT_EQ(cadGetLineDefaults(Engine()).dialogFlag, 0);

    uiQueueAnswer(IDOK, "select 101 " + ByBlockItem());
    // The result is the line type chosen. ByBlock is 0, so 0 is a valid choice here and cancelling
    // has to be reported as -1.
    EXPECT_EQ(cadLineTypeDialog(Engine()), 0);
    EXPECT_EQ(cadGetLineDefaults(Engine()).lineType, 0);

    const std::string second = ListItem(1);
    // The list selection changes before Cancel, yet the defaults keep 0: a choice is stored only
    // on OK.
    uiQueueAnswer(IDCANCEL, "select 101 " + second);
    EXPECT_EQ(cadLineTypeDialog(Engine()), -1);
    EXPECT_EQ(cadGetLineDefaults(Engine()).lineType, 0);

    uiQueueAnswer(IDOK, "select 101 " + second);
    // Item "2" at position 1 is line type 2, as stored line types count from 1.
    EXPECT_EQ(cadLineTypeDialog(Engine()), 2);
}

TEST_F(LineStyleTest, LineTypeDialogsSymbolChoiceRunsTheSymbolLineDialog) {
    SetDefaults(8, 1, 0);
    // Without blocks the symbol line style is refused: the first line type stays.
    uiQueueAnswer(IDOK, "select 101 " + SymbolItem());
    // Answers are taken in the order the windows open, so this one closes the message and not the
    // line type dialog.
    uiQueueAnswer(IDOK);  // "Cannot create line symbols ..."
    EXPECT_EQ(cadLineTypeDialog(Engine()), 1);
    const auto& shown = uiModalRecords();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const ModalRecord& r) {
        return r.text.find("Cannot create line symbols") != std::string::npos;
    }));

    std::string name = "TREE";
    std::int32_t key = -1;
    // The key starts at -1 and is filled in by the call; the style must refer to the block by that
    // key.
    cadAddBlockHeader(Engine(), 0, 0, name, nullptr, 0, 0, key, true);
    uiQueueAnswer(IDOK, "select 101 " + SymbolItem());
    uiQueueAnswer(IDOK, "select 1019 TREE; type 1020 3");  // the symbol line dialog
    EXPECT_EQ(cadLineTypeDialog(Engine()), 240);
    const tLineStyle style = cadGetLineDefaults(Engine());
    EXPECT_EQ(style.symbol, key);
    EXPECT_FLOAT_EQ(style.symbolSize, 3.0f);
}

TEST_F(LineStyleTest, DialogTakesTheSelectedLinesStyleAndAPenFromThePenDialog) {
    AddLine(0, 0, 10, 0, 12, 4, 1);
    Close(1);
    SetDefaults(8, 2, 0);
    // Button 105 replaces pen 8, line type 2 and width 0 of the defaults with the values of the
    // selected line.
    uiQueueAnswer(IDOK, "press 105");
    EXPECT_EQ(cadLineTypeDialog(Engine()), 4);
    EXPECT_EQ(cadGetLineDefaults(Engine()).pen, 12);
    EXPECT_DOUBLE_EQ(cadGetLineDefaults(Engine()).width, 1.5);

    // Button 102 opens the pen dialog, which takes the second queued answer. Line type 4 stays
    // from the first half of the test, so only the pen changes.
    uiQueueAnswer(IDOK, "press 102");
    uiQueueAnswer(IDOK, "type 1009 37");  // the pen dialog
    EXPECT_EQ(cadLineTypeDialog(Engine()), 4);
    EXPECT_EQ(cadGetLineDefaults(Engine()).pen, 37);
}

TEST_F(LineStyleTest, DialogWidthIsReadInTheChosenUnit) {
    cadPut(Engine().GetDrawingState().GetViewDefaults(), kViewWidthUnit, std::int16_t{1});
    SetDefaults(8, 1, 254);  // one inch
    // Widths are stored in drawing units, 254 to the inch, so typing 2 with inches chosen gives
    // 508.
    uiQueueAnswer(IDOK, "type 103 2");
    EXPECT_EQ(cadLineTypeDialog(Engine()), 1);
    EXPECT_DOUBLE_EQ(cadGetLineDefaults(Engine()).width, 508);

    // A point is 1/72 inch, and 254 / 72 is 3.5277..., which goes to both the start and the end
    // width.
    uiQueueAnswer(IDOK, "select 104 points; type 103 1");
    cadLineTypeDialog(Engine());
    const tLineStyle s = cadGetLineDefaults(Engine());
    EXPECT_NEAR(s.width, 3.527777778, 1e-9);
    EXPECT_NEAR(s.endWidth, 3.527777778, 1e-9);
    // The unit picked in the dialog is written back to the view defaults and so applies the next
    // time as well.
    EXPECT_EQ(cadGet<std::int16_t>(Engine().GetDrawingState().GetViewDefaults(), kViewWidthUnit), 2);
}

TEST_F(LineStyleTest, TakeLinePenCopiesTheNearestLineOrNothing) {
    SetDefaults(8, 2, 0);
    double x = 10, y = 2;
    Engine().WorldToDrawing(x, y);
    Window().Cursor().SetPosition(x, y);
    // The text lies exactly at the cursor, so it is nearer than the line added later, which passes
    // two world units below. The later result shows that only line elements are taken into
    // account.
    AddText(x, y);  // not a line: nothing to take
    Close(0);
    EXPECT_EQ(cadTakeLinePen(Engine()), -1);
    EXPECT_EQ(cadGetLineDefaults(Engine()).pen, 8);

    AddLine(-50, 0, 50, 0, 12, 4);
    Close(0);
    EXPECT_EQ(cadTakeLinePen(Engine()), 0);
    EXPECT_EQ(cadGetLineDefaults(Engine()).pen, 12);
    EXPECT_EQ(cadGetLineDefaults(Engine()).lineType, 4);
}

// Sends real mouse messages to the window, so the edit goes through the same handling as a user's
// double click.
class DoubleClickTest : public LineStyleTest {
public:
    static LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
    void DoubleClick(int x, int y) {
        // The move comes first to bring the cursor to the point before the click is handled.
        Window().SendMessage(WM_MOUSEMOVE, 0, At(x, y));
        Window().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(x, y));
    }
};

TEST_F(DoubleClickTest, EditsTheLineUnderTheCursorOrNothingOnCancel) {
    AddLine(-50, 0, 50, 0, 2, 3);
    AddLine(-50, 100, 50, 100, 2, 3);
    Close(0);
    // The dialog's choice is made and then cancelled, so the line must still have type 3.
    uiQueueAnswer(IDCANCEL, "select 101 " + ByLayerItem());
    DoubleClick(210, 147);
    EXPECT_EQ(Elements(kRecLine)[0][LineLayout::kLineType], 3);

    // The typed 0.5 is stored as 5.0, ten drawing units to the unit shown; at 254 to the inch that
    // is a millimetre.
    uiQueueAnswer(IDOK, "select 101 " + ByLayerItem() + "; type 103 0.5");
    DoubleClick(210, 147);
    const auto lines = Elements(kRecLine);
    EXPECT_EQ(lines[0][LineLayout::kLineType], 255);
    EXPECT_FLOAT_EQ(cadGet<float>(lines[0].data(), LineLayout::kWidth), 5.0f);
    EXPECT_EQ(lines[1][LineLayout::kLineType], 3);  // not a group: the other line stays
    // One step after two double clicks: the cancelled edit left nothing to undo.
    EXPECT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(DoubleClickTest, AGroupTakesTheStyleInEveryLine) {
    AddLine(-50, 0, 50, 0, 2, 3);
    AddLine(-50, 100, 50, 100, 2, 3);
    // The group flag is the only difference from the test before in how the object is built, and
    // it makes a click on one line restyle both.
    Close(0, true);
    uiQueueAnswer(IDOK, "select 101 " + ByBlockItem());
    DoubleClick(210, 147);
    for (const auto& line : Elements(kRecLine))
        EXPECT_EQ(line[LineLayout::kLineType], 0);
}

TEST_F(DoubleClickTest, TypedAheadAnswersTheLineTypeAndPen) {
    AddLine(-50, 0, 50, 0, 2, 3);
    Close(0);
    cadMacroState().SetTypedAhead("4 17");
    // The typed answers, line type 4 and pen 17, are used while TextActive is set, so no dialog
    // opens and none is queued. It is cleared right after the click, so that later input is not
    // taken as typed ahead.
    cadMacroState().TextActive = 1;
    DoubleClick(210, 147);
    cadMacroState().TextActive = 0;
    const auto line = Elements(kRecLine)[0];
    EXPECT_EQ(line[LineLayout::kLineType], 4);
    EXPECT_EQ(cadGet<std::int32_t>(line.data(), LineLayout::kPen), 17);
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
