// COPY, PASTE and CUT between two windows through the desktop's clipboard:
// the own format round-trips a selection, placed and scaled; damaged blocks
// and metafiles paste nothing beyond what they hold; metafile pictures and
// plain text become elements; every paste is one undo step.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/clipboard_commands.h"
#include "click_feeder.h"
#include "platform/ui/clipboard.h"
#include "symbol_window_fixture.h"

namespace {

// A small Windows metafile written word by word (no placeable header).
class WmfWriter {
public:
    // The length counts 16-bit words and includes its own two and the function word, so a LineTo
    // with two parameters has length 5. Parameters are written in the order given, and most
    // metafile calls store them last first: {0, 40} for LineTo means y 0, x 40.
    void Record(std::uint16_t function, std::vector<std::int16_t> params) {
        const auto words = static_cast<std::uint32_t>(3 + params.size());
        Dword(words);
        Word(function);
        for (std::int16_t p : params)
            Word(static_cast<std::uint16_t>(p));
    }
    // Characters are packed two to a word, the first in the low byte, and an odd last one is
    // padded with zero. "Top" gives the count 3, then 'T' with 'o', then 'p' alone, followed by y
    // and x.
    void Text(const std::string& text, int x, int y) {
        std::vector<std::int16_t> p{static_cast<std::int16_t>(text.size())};
        for (std::size_t i = 0; i < text.size(); i += 2)
            p.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(text[i]) |
                                                  (i + 1 < text.size() ? text[i + 1] << 8 : 0)));
        p.push_back(static_cast<std::int16_t>(y));
        p.push_back(static_cast<std::int16_t>(x));
        Record(kWmfTextOut, p);
    }
    // The header is nine words: type, header length, version, size in two words, object count,
    // largest record in two words, and an unused word. The records follow, and then the closing
    // record.
    std::string Bytes() {
        std::string out;
        auto put16 = [&](std::uint16_t v) {
            out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8);
        };
        put16(1), put16(9), put16(0x300);
        put16(0), put16(0);  // size in words: not trusted
        put16(4);            // objects
        put16(0), put16(0), put16(0);
        out += m_records;
        // The end record is three words long with function 0. The explicit length 6 is needed
        // because the literal holds nulls, at which the string would otherwise stop.
        out += std::string("\x03\x00\x00\x00\x00\x00", 6);
        return out;
    }

private:
    void Word(std::uint16_t v) {
        m_records += static_cast<char>(v & 0xFF), m_records += static_cast<char>(v >> 8);
    }
    void Dword(std::uint32_t v) {
        Word(static_cast<std::uint16_t>(v)), Word(static_cast<std::uint16_t>(v >> 16));
    }
    std::string m_records;
};

// The old contents are emptied first, so the clipboard then holds just the formats given, and an
// empty list leaves it empty. A failed ASSERT here leaves this helper, not the calling test.
void PutOnClipboard(const std::vector<std::pair<unsigned, std::string>>& formats) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    for (const auto& [format, bytes] : formats)
        EXPECT_TRUE(SetClipboardData(format, bytes));
    CloseClipboard();
}

// Window() is the window copied from, and m_target is a second one to paste into, built when a
// test first asks for it.
class ClipboardTest : public SymbolWindowTest {
public:
    void TearDown() override {
        // The second window is destroyed before the base class takes down what the fixture set up.
        m_target.reset();
        SymbolWindowTest::TearDown();
    }
    // The window is built on the first call and given the source window's view width and centre as
    // they are at that moment. Later calls return the same window. After m_target.reset() the next
    // call builds a new, empty one, and references to the old one are then dangling.
    CCadWindow& Target() {
        if (!m_target) {
            m_target = std::make_unique<CCadWindow>(nullptr);
            EXPECT_TRUE(m_target->CreateView(400, 300));
            PutOnLetterPaper(*m_target);
            double cx = 0, cy = 0;
            Window().GetVPort()->GetViewCentre(cx, cy);
            m_target->GetVPort()->SetWindowWidth(Window().GetVPort()->GetViewWidth(), cx, cy);
        }
        return *m_target;
    }
    // Returns what the verb returns. In these tests PASTE gives the number of elements pasted, or
    // -1 when it pastes nothing, and UNDO gives 0. The answers string replies in advance to what
    // the verb asks for, such as a point from At().
    static int Run(CCadWindow& w, const char* verb, const std::string& answers = "") {
        return w.Engine().Commands().InvokeVerb(verb, answers.c_str(), false);
    }
    // A typed point for a drawing point of the window.
    static std::string At(CCadWindow& w, double x, double y) {
        // The call overwrites x and y, which are this function's own copies. Seventeen significant
        // digits are enough to bring any double back unchanged from its text, so a typed point
        // loses nothing.
        w.Engine().DrawingToWorld(x, y);
        char text[80];
        std::snprintf(text, sizeof text, "[%.17g,%.17g]", x, y);
        return text;
    }
    static void SetScale(CCadWindow& w, double scale) {
        cadPut(w.Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale, scale);
    }
    // Element records with the selection mark taken out, in stored order.
    static std::vector<std::vector<std::uint8_t>> Records(CCadWindow& w) {
        // The bytes are copied out of the drawing, so a result taken before a paste or an undo can
        // still be compared afterwards.
        std::vector<std::vector<std::uint8_t>> out;
        for (const tStoredElement& e : StoredElements(w.Engine())) {
            std::vector<std::uint8_t> r(e.record, e.record + cadRecordLength(e.record));
            // The source elements are marked as selected when they are compared, so the mark is
            // cleared on both sides and the rest can be compared byte for byte.
            cadSetFlagBits(r.data(), 0, 7, 0);
            out.push_back(r);
        }
        return out;
    }
    // Source: a line, an arc and a text in one object, selected; an unselected
    // line in a second object.
    void BuildSource() {
        CCadWindow& w = Window();
        PutOnLetterPaper(w);
        w.gsAddLine(0, 0, 10, 0, 3, 1, 0, 0);
        w.gsAddArc(20, 5, 15, 5, 15, 10, 0, 1, 2, 0, 0, 1, 0);
        w.gsAddText(2, 8, "Kerb");
        // The marking comes before the last line is added, which is why that line stays
        // unselected. Moving it down would make COPY take four elements instead of three.
        cadMarkAll(w.Engine(), 1);
        // This starts the second object, so the line that follows does not join the object being
        // copied.
        w.Engine().GetVirtualDrawing().addpat("_");
        w.gsAddLine(50, 50, 60, 60, 4, 1, 0, 0);
    }
    std::unique_ptr<CCadWindow> m_target;
};

TEST_F(ClipboardTest, CopyAndPasteBetweenTwoWindowsRoundTripsTheSelectionExactly) {
    BuildSource();
    // Four records are taken: the three selected ones first and the unselected line last. The
    // comparison after the paste therefore uses the first three.
    const auto source = Records(Window());
    ASSERT_EQ(source.size(), 4u);
    ASSERT_GT(Run(Window(), "COPY"), 0);
    EXPECT_TRUE(IsClipboardFormatAvailable(cadClipboardFormat()));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    std::string svg;
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The picture under CF_ENHMETAFILE is held as SVG text here, so it can be searched as a
    // string.
    EXPECT_TRUE(GetClipboardData(CF_ENHMETAFILE, svg));
    CloseClipboard();
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Kerb"), std::string::npos);  // the text drawn as text

    // Pasted at the top left corner of the copied extents (the text's frame
    // included), nothing moves.
    std::string block;
    // GetClipboardData needs the clipboard open, and it is closed again before PASTE runs.
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(GetClipboardData(cadClipboardFormat(), block));
    CloseClipboard();
    const auto* header = reinterpret_cast<const std::uint8_t*>(block.data());
    const double left = cadGet<double>(header, ClipboardBlockLayout::kMinX);
    const double top = cadGet<double>(header, ClipboardBlockLayout::kMaxY);
    EXPECT_EQ(left, 0);
    // The largest y given to the line and the arc is 10, so a top above 10 comes from the text's
    // frame.
    EXPECT_GT(top, 10);
    CCadWindow& t = Target();
    EXPECT_EQ(Run(t, "PASTE", At(t, left, top)), 3);
    // Comparing whole records covers pens, styles and text as well as the coordinates.
    EXPECT_EQ(Records(t), std::vector<std::vector<std::uint8_t>>(source.begin(), source.begin() + 3));
    EXPECT_TRUE(t.Engine().IsDataDirty());

    // One undo step takes the paste away again.
    EXPECT_EQ(Run(t, "UNDO"), 0);
    EXPECT_TRUE(Records(t).empty());
}

TEST_F(ClipboardTest, PastePlacesTheCopyAtThePointScaledByTheDrawingsScales) {
    CCadWindow& w = Window();
    w.gsAddLine(0, 0, 10, 0, 3, 1, 0, 0);
    cadMarkAll(w.Engine(), 1);
    SetScale(w, 500);
    ASSERT_GT(Run(w, "COPY"), 0);
    // Both scales count: the line is 10 long and copied at 500, so its pasted length is 10 * 500 /
    // targetScale. At 250 that is 20, which ends at x 120, and at 1000 it is 5, which ends at 105.
    struct Case {
        double targetScale;
        double x2;
    } cases[] = {{500, 110}, {250, 120}, {1000, 105}};
    for (const Case& c : cases) {
        // Each case gets an empty window, since the test expects exactly one record in it.
        m_target.reset();
        CCadWindow& t = Target();
        SetScale(t, c.targetScale);
        EXPECT_EQ(Run(t, "PASTE", At(t, 100, 50)), 1);
        const auto records = Records(t);
        ASSERT_EQ(records.size(), 1u) << c.targetScale;
        // Offsets 12, 20, 28 and 36 of a line record hold its first point's x and y, then its
        // second point's x and y.
        EXPECT_NEAR(cadGet<double>(records[0].data(), 12), 100, 1e-9);
        EXPECT_NEAR(cadGet<double>(records[0].data(), 20), 50, 1e-9);
        EXPECT_NEAR(cadGet<double>(records[0].data(), 28), c.x2, 1e-9) << c.targetScale;
        EXPECT_NEAR(cadGet<double>(records[0].data(), 36), 50, 1e-9);
    }
}

TEST_F(ClipboardTest, AnObjectOnALayerBeyondTheTableGoesToANamedLayer) {
    CCadWindow& w = Window();
    tLayerTable& layers = w.Engine().GetLayerTable();
    // Layers are numbered from 0, so the table needs 41 entries before layer 40 exists.
    while (layers.GetCount() <= 40)
        layers.Add(("L" + std::to_string(layers.GetCount())).c_str());
    w.gsAddLine(0, 0, 10, 0, 3, 1, 0, 0);
    // The layer is written straight into the header of the object that holds the line, so the
    // element keeps its bytes and just its object moves.
    tPatternHeader(w.Engine().GetVirtualDrawing().CurrentObject()).SetLayer(40);
    layers.SetAllLayersOpen(true);
    cadMarkAll(w.Engine(), 1);
    ASSERT_GT(Run(w, "COPY"), 0);
    CCadWindow& t = Target();
    EXPECT_EQ(Run(t, "PASTE", At(t, 0, 0)), 1);
    // Layer names are kept in capitals, as every layer the library adds.
    const int layer = t.Engine().GetLayerTable().Find("LAYER40");
    // The layer is looked up by name because its number in the target depends on how many layers
    // that window already has. It need not be 40 there.
    ASSERT_GE(layer, 0);
    const auto stored = StoredElements(t.Engine());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].layer, layer);
}

TEST_F(ClipboardTest, CopyWithNothingSelectedLeavesTheClipboardAlone) {
    Window().gsAddLine(0, 0, 10, 0, 3, 1, 0, 0);
    // The text is put there first so that a COPY which emptied the clipboard before finding
    // nothing to copy would be caught.
    PutOnClipboard({{CF_TEXT, "before"}});
    // The feeder is given no points, so COPY gets no clicks to select with. It has to stay alive
    // until Run returns.
    ClickFeeder noPicks(Window(), {});
    EXPECT_EQ(Run(Window(), "COPY"), -1);
    EXPECT_FALSE(IsClipboardFormatAvailable(cadClipboardFormat()));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(ClipboardTest, CutCopiesThenDeletesTheSelection) {
    BuildSource();
    ASSERT_GT(Run(Window(), "CUT"), 0);
    EXPECT_EQ(Records(Window()).size(), 1u);  // the unselected line stays
    CCadWindow& t = Target();
    // The paste comes after the source elements are gone, so it shows that the clipboard holds its
    // own copy of them.
    EXPECT_EQ(Run(t, "PASTE", At(t, 0, 10)), 3);
}

// Blocks another program or a damaged clipboard may hold: the used length,
// scale and object lengths are checked before they are followed.
TEST_F(ClipboardTest, DamagedBlocksPasteNothingBeyondWhatTheyHold) {
    CCadWindow& w = Window();
    w.gsAddLine(0, 0, 10, 0, 3, 1, 0, 0);
    cadMarkAll(w.Engine(), 1);
    // The block is built directly, without going through the clipboard, so the cases below can
    // change single fields of it.
    const std::vector<std::uint8_t> good = cadBuildClipboardBlock(w.Engine());
    // A zero scale would stay zero when multiplied by 4 below, and the overflow case would then
    // merely repeat the "scale zero" case.
    ASSERT_NE(cadGet<double>(good.data(), ClipboardBlockLayout::kScale), 0.0);
    using B = ClipboardBlockLayout;
    // Patches one field in a copy of the sound block, then cuts the copy to the given size. The
    // field is written while the buffer still has its full length. The type of the value sets how
    // many bytes are written, so it must match the field: std::int32_t{8} writes four and 0.0
    // writes eight.
    auto with = [&](std::int32_t offset, auto value, std::size_t size) {
        std::vector<std::uint8_t> b = good;
        cadPut(b.data(), offset, value);
        b.resize(size);
        return b;
    };
    const std::size_t n = good.size();
    // Far corner at four times the scale: the offset overflows to minus infinity.
    std::vector<std::uint8_t> overflowing = with(B::kMinX, 1e308, n);
    // 1e308 is still a finite double. Multiplied by a scale ratio of 4 it passes the largest
    // double, about 1.8e308, so checking the stored corner alone would not catch this case.
    cadPut(overflowing.data(), B::kScale, 4 * cadGet<double>(good.data(), B::kScale));
    // The result is what PASTE returns and pasted is how many elements the target then holds, so a
    // paste that reported -1 after storing something would fail too. The sound block comes last
    // and pastes one element through the same steps, which shows that the other results come from
    // the damage.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
        std::int32_t result;
        std::size_t pasted;
    } cases[] = {
        {"used length beyond the block", with(B::kUsedLength, static_cast<std::int32_t>(n + 500), n), -1, 0},
        {"used length inside the header", with(B::kUsedLength, std::int32_t{8}, n), -1, 0},
        {"cut short", with(B::kUsedLength, static_cast<std::int32_t>(n), n - 20), -1, 0},
        {"object longer than the block", with(B::kHeaderLength + 12, std::int32_t{1 << 30}, n), -1, 0},
        {"element longer than its object", with(B::kHeaderLength + 124, std::int32_t{5000}, n), -1, 0},
        {"scale zero", with(B::kScale, 0.0, n), -1, 0},
        {"placed beyond the edge of the world", with(B::kMaxY, -1e200, n), -1, 0},
        {"offset overflowing", overflowing, -1, 0},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 16), -1, 0},
        {"sound", good, 1, 1},
    };
    for (const Case& c : cases) {
        // A new window for each case keeps the count in Records(t) from including an earlier
        // paste.
        m_target.reset();
        CCadWindow& t = Target();
        PutOnClipboard({{cadClipboardFormat(), std::string(c.block.begin(), c.block.end())}});
        EXPECT_EQ(Run(t, "PASTE", At(t, 0, 0)), c.result) << c.what;
        EXPECT_EQ(Records(t).size(), c.pasted) << c.what;
    }
}

TEST_F(ClipboardTest, AMetafilePictureBecomesLinesArcsAndTexts) {
    WmfWriter wmf;
    // The colour takes two words, low word first, and red is its lowest byte, hence 0x00FF
    // followed by 0.
    wmf.Record(kWmfCreatePenIndirect, {0, 0, 0, 0x00FF, 0});  // red, solid
    // Created objects are numbered from 0 in the order they are made, so the pen is 0 and the font
    // made further down is 1.
    wmf.Record(kWmfSelectObject, {0});
    wmf.Record(kWmfMoveTo, {0, 0});
    wmf.Record(kWmfLineTo, {0, 40});                               // (0,0)-(40,0)
    // Polyline points are stored x before y, unlike the MoveTo and LineTo parameters. The four
    // points give two lines, (0,10)-(20,10) and (20,10)-(20,30), because the repeated (20,10) adds
    // none.
    wmf.Record(kWmfPolyline, {4, 0, 10, 20, 10, 20, 10, 20, 30});  // one repeated point
    wmf.Record(kWmfEllipse, {20, 40, 0, 0});                       // box (0,0)-(40,20)
    wmf.Record(kWmfArc, {10, 100, 10, 60, 20, 100, 0, 60});        // half of a box (60,0)-(100,20)
    // The negative height asks for characters 20 units high, and 700 is a bold weight. The face
    // name is packed two letters to a word, and the last word's high byte is the zero that ends
    // it.
    wmf.Record(kWmfCreateFontIndirect, {-20, 0, 0, 0, 700, 0, 0, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8, 'l'});
    wmf.Record(kWmfSelectObject, {1});
    wmf.Record(kWmfSetTextColor, {0x00FF, 0});
    wmf.Record(kWmfSetTextAlign, {6 | 8});  // centre, bottom
    wmf.Text("Pond", 10, 30);
    wmf.Record(kWmfRectangle, {5, 5, 0, 0});  // ignored
    CCadWindow& t = Target();
    PutOnClipboard({{CF_METAFILEPICT, wmf.Bytes()}, {CF_TEXT, "not pasted"}});
    // The six are one line from LineTo, two from the polyline, an arc each from the ellipse and
    // the arc, and the text. The rectangle adds nothing, and neither does CF_TEXT, as the picture
    // is taken first.
    EXPECT_EQ(Run(t, "PASTE", At(t, 0, 0)), 6);
    std::vector<int> types;
    for (const auto& r : Records(t))
        types.push_back(cadRecordType(r.data()));
    // The elements are stored in the order of the metafile's records, which the indexes 0 and 5
    // below rely on.
    EXPECT_EQ(types, (std::vector<int>{kRecLine, kRecLine, kRecLine, kRecArc, kRecArc, kRecText}));
    const auto records = Records(t);
    // Pixels turned into drawing units by the view: the first line is 40 pixels long.
    const double pixel = t.Engine().GetViewPort().PixelsToDrawing(1);
    EXPECT_NEAR(cadGet<double>(records[0].data(), 28) - cadGet<double>(records[0].data(), 12), 40 * pixel,
                1e-6);
    EXPECT_EQ(records[5][TextLayout::kLorg], 14);
    // A font 20 pixels high, a pixel measured along y: text heights count in 10000 drawing units.
    double unused = 0, pixelY = 0;
    // The height is measured along y with its own conversion, so the check does not assume that a
    // pixel has the same size in both directions.
    t.Engine().GetViewPort().PixelDeltaToDrawing(0, 1, unused, pixelY);
    EXPECT_NEAR(cadGet<float>(records[5].data(), TextLayout::kHeight) * 10000, 20 * pixelY, 1e-3 * pixelY);
    EXPECT_EQ(cadGet<std::int32_t>(records[5].data(), TextLayout::kPen),
              cadGet<std::int32_t>(records[0].data(), LineLayout::kPen));  // red, as the pen
    EXPECT_STREQ(reinterpret_cast<const char*>(records[5].data() + TextLayout::kFont), "Arial");
    EXPECT_STREQ(reinterpret_cast<const char*>(records[5].data() + TextLayout::kText), "Pond");
    // The pasted elements lie in an object with a fixed name of its own, and it is the current
    // object after the paste.
    EXPECT_STREQ(tPatternHeader(t.Engine().GetVirtualDrawing().CurrentObject()).GetName(), "FromClipB");
    EXPECT_EQ(Run(t, "UNDO"), 0);
    EXPECT_TRUE(Records(t).empty());
}

// A placeable header's frame sets the picture's size: one inch wide is 96
// display pixels, whatever the logical units of the window extent.
TEST_F(ClipboardTest, APlaceableMetafileIsSizedByItsFrame) {
    WmfWriter wmf;
    // The extent is stored height first, so this is 1000 wide and 500 high. The line drawn below
    // spans that whole width.
    wmf.Record(kWmfSetWindowExt, {500, 1000});
    wmf.Record(kWmfMoveTo, {0, 0});
    wmf.Record(kWmfLineTo, {0, 1000});
    wmf.Record(kWmfSetTextAlign, {0});  // left, top
    wmf.Text("Top", 0, 0);
    // Key, handle, frame (0, 0)-(1000, 500) at 1000 units per inch, reserved, checksum.
    std::string placeable("\xD7\xCD\xC6\x9A\0\0\0\0\0\0\xE8\x03\xF4\x01\xE8\x03\0\0\0\0\0\0", 22);
    CCadWindow& t = Target();
    // The placeable header is 22 bytes long and stands in front of the ordinary metafile header.
    PutOnClipboard({{CF_METAFILEPICT, placeable + wmf.Bytes()}});
    EXPECT_EQ(Run(t, "PASTE", At(t, 0, 0)), 2);
    const auto records = Records(t);
    ASSERT_EQ(records.size(), 2u);
    const double pixel = t.Engine().GetViewPort().PixelsToDrawing(1);
    // The line is 1000 logical units long, but the frame makes it 1000 / 1000 = 1 inch. Taking
    // each logical unit as a pixel would give 1000 pixels instead of 96.
    EXPECT_NEAR(cadGet<double>(records[0].data(), 28) - cadGet<double>(records[0].data(), 12), 96 * pixel,
                1e-6 * pixel);
    EXPECT_EQ(records[1][TextLayout::kLorg], 13);
}

TEST_F(ClipboardTest, PlainTextBecomesOneText) {
    CCadWindow& t = Target();
    PutOnClipboard({{CF_TEXT, "Line 1\r\nLine 2"}});
    // The line break does not split the text: both lines end up in one element, so the result is
    // 1.
    EXPECT_EQ(Run(t, "PASTE", At(t, 5, 5)), 1);
    const auto records = Records(t);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(cadRecordType(records[0].data()), kRecText);
    EXPECT_NEAR(cadGet<double>(records[0].data(), TextLayout::kX), 5, 1e-9);
    // An empty list clears the clipboard, so the text pasted above is no longer there to be pasted
    // again.
    PutOnClipboard({});
    EXPECT_EQ(Run(t, "PASTE", At(t, 5, 5)), -1);  // nothing usable
}

}  // namespace
