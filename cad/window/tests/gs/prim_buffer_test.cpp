// A library outside the CAD library builds primitives in a window through the
// gs protocol and reads them back through list handles.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/name_correction.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"
#include "platform/ui/modal_answers.h"
#include "window_fixture.h"

namespace {

// Builds elements in the window and walks the drawing to see what was stored. AddLine does the
// whole sequence of header, geometry and add. Walk opens a list handle, copies each header out of
// the prim buffer, and frees the handle again.
class PrimTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        CCadWindow& w = Window();
        // The tests put elements on layers 1 and 2, and gsSetPrimHeader refuses a layer the table
        // does not have, so two are added after the base set-up has made the window ready.
        w.Engine().GetLayerTable().Add("KERBS");
        w.Engine().GetLayerTable().Add("TEXT");
    }
    void AddLine(short layer, long id, double x1, double y1, double x2, double y2, long pen = 3) {
        CCadWindow& w = Window();
        // The header must be set before the line, which takes its identifier, layer and pen from
        // it. A failed ASSERT ends only this helper, not the test that called it.
        ASSERT_EQ(w.gsSetPrimHeader(3, id, 0, layer, pen, 255, 0, 0, 0), 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    // A copy of what the walk met, needed because each step of the walk loads the next element
    // over the last one in the buffer.
    struct Seen {
        int type;
        short layer;
        long id;
    };
    // Left at their defaults, the coordinates are all zero, which means no area filter. Object
    // headers are returned as type 2, so callers that count elements have to leave them out.
    std::vector<Seen> Walk(short kind, short layer, double x1 = 0, double y1 = 0, double x2 = 0,
                           double y2 = 0, short mode = 0) {
        CCadWindow& w = Window();
        const long handle = w.gsGetListHandle(kind, layer, 0, x1, y1, x2, y2, mode, 0);
        std::vector<Seen> seen;
        // Stops at 0, the end of the walk, and also at a negative error code, so a bad handle
        // cannot keep it running.
        for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
            short t, mark, lt, sym, lay;
            long id, pen, fill;
            float width;
            w.gsGetPrimHeader(t, id, mark, lay, pen, lt, width, fill, sym);
            seen.push_back({type, lay, id});
        }
        EXPECT_EQ(w.gsGetNextPrim(handle), 0);  // stays finished
        EXPECT_EQ(w.gsFreeListHandle(handle), 0);
        return seen;
    }
};

TEST_F(PrimTest, LinesAndTextsComeBackInStoredOrderWithTheirLayers) {
    CCadWindow& w = Window();
    AddLine(1, 11, 0, 0, 10, 0);
    AddLine(1, 12, 10, 0, 10, 10);
    ASSERT_EQ(w.gsSetPrimHeader(6, 13, 0, 2, 5, 1, 0, 0, 0), 0);
    w.gsSetFont("Arial", 5, 25, 0, 0, 1, 1, 0, 0, 0);
    w.gsSetText(5, 5, "MH 12");
    ASSERT_EQ(w.gsAddPrim(), 0);
    AddLine(1, 14, 0, 0, 0, 10);  // back to layer 1: a new object

    const auto all = Walk(0, -1);
    std::vector<long> elements;
    for (const Seen& s : all)
        if (s.type != 2)
            elements.push_back(s.id);
    EXPECT_EQ(elements, (std::vector<long>{11, 12, 13, 14}));

    const auto lines = Walk(3, 1);
    for (const Seen& s : lines) {
        EXPECT_EQ(s.layer, 1);
        EXPECT_TRUE(s.type == 2 || s.type == 3);
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Seen& s) { return s.type == 3; }), 3);

    ASSERT_EQ(w.gsGetPrimByID(13), 6);
    double x, y;
    char text[16];
    // Returns the text's length, 5, not the size of the buffer it was given.
    EXPECT_EQ(w.gsGetText(x, y, text, sizeof text), 5);
    EXPECT_STREQ(text, "MH 12");
    EXPECT_NEAR(x, 5, 1e-9);
    char face[32];
    long pen;
    float height, width, spacing;
    short angle, just, style, charset;
    w.gsGetFont(face, pen, height, width, angle, just, spacing, style, charset);
    EXPECT_STREQ(face, "Arial");
    EXPECT_FLOAT_EQ(height, 25);
    // Identifier 0 finds nothing, although the drawing has elements.
    EXPECT_EQ(w.gsGetPrimByID(0), 0);
}

TEST_F(PrimTest, AnObjectShorterThanItsHeaderEndsTheWalk) {
    CCadWindow& w = Window();
    AddLine(1, 11, 0, 0, 10, 0);
    AddLine(2, 12, 10, 0, 10, 10);  // another layer: a second object
    AddLine(1, 14, 0, 0, 0, 10);    // and a third, left open
    tVirtualDrawing& vd = w.Engine().GetVirtualDrawing();
    // Objects lie one after another, so the second starts at the first one's address plus its
    // length.
    std::uint8_t* second = vd.FirstObject() + tPatternHeader(vd.FirstObject()).GetObjectLength();
    ASSERT_EQ(tPatternHeader(second).GetLayer(), 2);
    const std::int32_t length = tPatternHeader(second).GetObjectLength();
    // The walk steps from object to object by this length. At 60 the second object would end
    // within its own header, so neither its line nor the object after it can be reached.
    tPatternHeader(second).SetObjectLength(60);
    std::vector<long> elements;
    for (const Seen& s : Walk(0, -1))
        if (s.type != 2)
            elements.push_back(s.id);
    // The true length goes back before anything else reads the drawing, and before the check, so
    // that it is restored whatever the check finds.
    tPatternHeader(second).SetObjectLength(length);
    EXPECT_EQ(elements, std::vector<long>{11});
}

TEST_F(PrimTest, AreaFilterKeepsTouchingInsideOrOutsideElements) {
    AddLine(1, 1, 1, 1, 2, 2);       // inside (0.5,0.5)-(100,100)
    AddLine(1, 2, 50, 50, 150, 50);  // crossing its edge
    Window().gsStartPat("FAR");      // the outside test looks at the object's box first
    AddLine(1, 3, 300, 300, 400, 300);
    // The area starts at 0.5 and not at 0, because a zero coordinate would switch the filter off.
    auto ids = [&](short mode) {
        std::vector<long> out;
        for (const Seen& s : Walk(3, -1, 0.5, 0.5, 100, 100, mode))
            if (s.type == 3)
                out.push_back(s.id);
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<long>{1}));
    EXPECT_EQ(ids(2), (std::vector<long>{1, 2}));
    EXPECT_EQ(ids(0), (std::vector<long>{3}));
    // An area with a zero value counts as none.
    EXPECT_EQ(Walk(3, -1, 0, 0, 100, 100, 1).size(), Walk(0, -1).size());
}

TEST_F(PrimTest, ChangedRecordIsWrittenBackUnlessItsLengthChanges) {
    CCadWindow& w = Window();
    AddLine(1, 21, 0, 0, 10, 0);
    ASSERT_EQ(w.gsSetPrimHeader(6, 22, 0, 1, 5, 1, 0, 0, 0), 0);
    w.gsSetText(0, 0, "AB");
    ASSERT_EQ(w.gsAddPrim(), 0);
    const long handle = w.gsGetListHandle(3, -1, 0, 0, 0, 0, 0, 0, 0);
    while (w.gsGetNextPrim(handle) == 2) {
    }
    // Only the buffer changes here. The drawing keeps the old line until gsUpdateCurrentPrim
    // writes the record over the walk's current element.
    w.gsSetLine(1, 2, 3, 4);  // a new line record with the same length and kind
    EXPECT_EQ(w.gsUpdateCurrentPrim(handle), 0);
    // A handle that was not given out is refused with -6, and the buffer is not written anywhere.
    EXPECT_EQ(w.gsUpdateCurrentPrim(handle + 1), -6);
    w.gsFreeListHandle(handle);
    ASSERT_EQ(w.gsGetPrimByID(0), 0);
    const long texts = w.gsGetListHandle(6, -1, 0, 0, 0, 0, 0, 0, 0);
    // Runs until a text is met, so it depends on the text added above being in the drawing.
    while (w.gsGetNextPrim(texts) != 6) {
    }
    w.gsSetText(0, 0, "A much longer text");
    EXPECT_EQ(w.gsUpdateCurrentPrim(texts), -8);
    w.gsFreeListHandle(texts);
    double x1, y1, x2, y2;
    ASSERT_EQ(w.gsGetPrimByID(0), 0);
    // A fresh walk loads the line from the drawing again, so the values checked below are the
    // stored ones and not what the buffer was last given.
    const long lines = w.gsGetListHandle(3, -1, 0, 0, 0, 0, 0, 0, 0);
    while (w.gsGetNextPrim(lines) != 3) {
    }
    w.gsGetLine(x1, y1, x2, y2);
    EXPECT_NEAR(x2, 3, 1e-9);
    EXPECT_NEAR(y2, 4, 1e-9);
}

TEST_F(PrimTest, ErrorsLeaveTheHeaderAndDrawingAlone) {
    CCadWindow& w = Window();
    // Layers count from 0, so the count itself is the first number past the end of the table, the
    // smallest that must be refused.
    const int layers = w.Engine().GetLayerTable().GetCount();
    ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 1, 3, 255, 0, 0, 0), 0);
    EXPECT_EQ(w.gsSetPrimHeader(3, 0, 0, static_cast<short>(layers), 9, 1, 0, 0, 0), -1);
    EXPECT_EQ(w.gsGetPrimLayer(), 1);
    w.gsSetLine(0, 0, 1, 1);
    double x, y;
    char text[8];
    EXPECT_EQ(w.gsGetText(x, y, text, 8), -3);
    short t, mark, lt, sym, lay;
    long id, pen, fill;
    float width;
    w.gsGetPrimHeader(t, id, mark, lay, pen, lt, width, fill, sym);
    // The refused header asked for pen 9 and line type 1. The line built after it still has 3 and
    // 255, so a refused header changes nothing.
    EXPECT_EQ(pen, 3);
    EXPECT_EQ(lt, 255);
    // A record kind without a place in the drawing is refused with a warning.
    std::vector<std::uint8_t> bad(w.PrimBuffer(), w.PrimBuffer() + 60);
    // The record's kind is at byte 4. A valid line is copied and only its kind changed, so nothing
    // but the kind can be the cause of the refusal.
    cadPut(bad.data(), 4, std::int16_t{49});
    w.LoadElement(bad.data(), 1);
    EXPECT_EQ(w.gsAddPrim(), -1);
    const auto records = uiModalRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_NE(records.back().text.find("Bad id 49 passed to CADControl"), std::string::npos);
    EXPECT_EQ(w.gsGetNextPrim(12345), -6);
}

TEST_F(PrimTest, SurveyorOriginIsTakenOffAndGivenBack) {
    CCadWindow& w = Window();
    std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
    // A switch of 0 puts the origin in force. Scale and units factor are both 1, so the stored
    // numbers differ from the given ones only by the origin and its direction.
    cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, std::int16_t{0});
    cadPut(dd, DrawingDefaultsLayout::kOriginX, 1000.0);
    cadPut(dd, DrawingDefaultsLayout::kOriginY, 2000.0);
    cadPut(dd, DrawingDefaultsLayout::kScale, 1.0);
    cadPut(dd, DrawingDefaultsLayout::kUnitsFactor, 1.0);
    ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0, 0, 0), 0);
    w.gsSetLine(1000, 2000, 1010, 2000);
    EXPECT_DOUBLE_EQ(cadGet<double>(w.PrimBuffer(), LineLayout::kX1), 0);
    // 1010 less the origin's 1000 is stored as 10, and gsGetLine adds the 1000 back.
    EXPECT_DOUBLE_EQ(cadGet<double>(w.PrimBuffer(), LineLayout::kX2), 10);
    double x1, y1, x2, y2;
    w.gsGetLine(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x2, 1010);
    EXPECT_DOUBLE_EQ(y2, 2000);
    cadPut(dd, DrawingDefaultsLayout::kReverse, std::int16_t{1});
    w.gsSetLine(1000, 2000, 1010, 2000);
    // With the direction reversed the same end is stored as -(1010 - 1000) = -10.
    EXPECT_DOUBLE_EQ(cadGet<double>(w.PrimBuffer(), LineLayout::kX2), -10);
}

// An object's box comes back as the corners of its elements, wherever the
// origin puts them and whichever way it counts.
TEST_F(PrimTest, AnObjectsBoxIsGivenInTheCoordinatesOfItsElements) {
    CCadWindow& w = Window();
    struct Case {
        std::int16_t originOff, reverse;
    };
    // The three cases are the origin off, the origin on, and the origin on but counting the other
    // way.
    for (const Case& c : {Case{1, 0}, Case{0, 0}, Case{0, 1}}) {
        // What the case before drew was stored under other origin settings, so the drawing is
        // emptied before these change.
        w.gsExecuteMacro("#DELALL \"YES\"");
        std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
        // Scale, factor and origin are all far from neutral, so a mapping step left out or done
        // twice would miss the 1e-6 tolerance by a wide margin.
        cadPut(dd, DrawingDefaultsLayout::kScale, 2.5);
        cadPut(dd, DrawingDefaultsLayout::kUnitsFactor, 0.5);
        cadPut(dd, DrawingDefaultsLayout::kOriginX, 5e5);
        cadPut(dd, DrawingDefaultsLayout::kOriginY, -3e6);
        cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, c.originOff);
        cadPut(dd, DrawingDefaultsLayout::kReverse, c.reverse);
        const std::string name = "BOX" + std::to_string(c.originOff) + std::to_string(c.reverse);
        ASSERT_EQ(w.gsSetObject("", name.c_str(), 0, 5e5 + 20, -3e6 + 30, 1, 1, 0, 0, 0, 0, 0), 0);
        // The object goes into the drawing by the same gsAddPrim as an element does, as kind 2.
        // The lines added after it become its contents.
        ASSERT_EQ(w.gsSetPrimHeader(2, 0, 0, 0, 0, 0, 0, 0, 0), 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
        // The two lines share the box's edges: this one gives the left edge 20, the right 40 and
        // the top 36, and the next gives the bottom 24.
        AddLine(0, 0, 5e5 + 20, -3e6 + 30, 5e5 + 40, -3e6 + 36);
        AddLine(0, 0, 5e5 + 25, -3e6 + 24, 5e5 + 28, -3e6 + 31);
        const long handle = w.gsGetListHandle(2, -1, 0, 0, 0, 0, 0, 0, 0);
        char parent[32] = {}, found[32] = {};
        short group, state, mark, layer;
        double x, y, minX = 0, minY = 0, maxX = 0, maxY = 0;
        float sx, sy, angle;
        long hatch;
        // Steps through the objects until the one with this case's name is loaded. If the walk
        // ends first, found holds another name and the ASSERT after the loop fails.
        while (w.gsGetNextPrim(handle) > 0 && name != found)
            ASSERT_EQ(w.gsGetObjectExt(parent, found, group, x, y, sx, sy, angle, state, mark, layer, hatch,
                                       minX, minY, maxX, maxY),
                      0);
        w.gsFreeListHandle(handle);
        ASSERT_EQ(name, found);
        EXPECT_NEAR(x, 5e5 + 20, 1e-6) << name;
        EXPECT_NEAR(y, -3e6 + 30, 1e-6) << name;
        // When the origin counts the other way, the larger stored value is the smaller coordinate,
        // so the corners must change places for min to stay below max.
        EXPECT_NEAR(minX, 5e5 + 20, 1e-6) << name;
        EXPECT_NEAR(minY, -3e6 + 24, 1e-6) << name;
        EXPECT_NEAR(maxX, 5e5 + 40, 1e-6) << name;
        EXPECT_NEAR(maxY, -3e6 + 36, 1e-6) << name;
    }
}

// Vertices given together make the record the same vertices given one by
// one make: mapped alike, counted alike, and cut alike at the limit.
TEST_F(PrimTest, VerticesGivenTogetherMakeTheRecordOfVerticesGivenOneByOne) {
    CCadWindow& w = Window();
    std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(dd, DrawingDefaultsLayout::kScale, 2.5);
    cadPut(dd, DrawingDefaultsLayout::kUnitsFactor, 0.3);
    cadPut(dd, DrawingDefaultsLayout::kOriginX, 1000.25);
    cadPut(dd, DrawingDefaultsLayout::kOriginY, -2000.5);
    const int limit = w.gsGetEffectiveVertexCount();
    struct Case {
        std::int16_t originOff, reverse;
        int before, given;
    };
    // Besides the origin settings, the cases cover a polyline that already has vertices, one with
    // room for 2 of the 5 given, a full one, and a call that gives none at all.
    const Case cases[] = {{1, 0, 0, 5},         {0, 0, 0, 7},     {0, 1, 3, 4},
                          {0, 0, limit - 2, 5}, {0, 0, limit, 1}, {0, 0, 2, 0}};
    for (const Case& c : cases) {
        cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, c.originOff);
        cadPut(dd, DrawingDefaultsLayout::kReverse, c.reverse);
        std::vector<double> points;
        for (int i = 0; i < c.given; ++i) {
            // The steps are uneven and do not fall on round values: vertex 2 is at (1000.4,
            // -1985.4). Rounding done differently on the two ways would therefore show.
            points.push_back(1000 + 0.1 * i * i);
            points.push_back(-2000 + 7.3 * i);
        }
        // Makes the same starting polyline for both ways, with the vertices that were there
        // before. It overwrites the buffer, so the first result has to be copied out before it
        // runs again.
        auto start = [&] {
            ASSERT_EQ(w.gsSetPrimHeader(36, 0, 0, 0, 1, 1, 0, 0, 0), 0);
            w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
            for (int i = 0; i < c.before; ++i)
                w.gsSetPolyvertex(i, i, 0, 0, 0, 0);
        };
        // Copies the fixed part and as many vertices as the record counts. Bytes behind the last
        // vertex are left out, as they are no part of the polyline.
        auto record = [&] {
            const std::uint8_t* b = w.PrimBuffer();
            const std::size_t vertices =
                static_cast<std::size_t>(cadGet<std::int16_t>(b, PolylineLayout::kCount));
            return std::vector<std::uint8_t>(
                b, b + PolylineLayout::kVertices + PolylineLayout::kVertexSize * vertices);
        };
        start();
        // Keeps the lowest code of the single calls: 0 if every vertex went in, the negative limit
        // code if one was refused. The call that gives them together must return the same.
        int alone = 0;
        for (int i = 0; i < c.given; ++i)
            alone = std::min(alone, w.gsSetPolyvertex(points[2 * i], points[2 * i + 1], 0, 0, 0, 0));
        const std::vector<std::uint8_t> oneByOne = record();
        const std::int32_t length = cadGet<std::int32_t>(w.PrimBuffer(), 0);
        start();
        EXPECT_EQ(w.gsSetPolyvertices(static_cast<short>(c.given), points.data()), alone)
            << c.before << " " << c.given;
        EXPECT_EQ(cadGet<std::int32_t>(w.PrimBuffer(), 0), length) << c.before << " " << c.given;
        // Compared byte for byte and not within a tolerance, so both ways must do the same
        // arithmetic in the same order.
        EXPECT_EQ(record(), oneByOne) << c.before << " " << c.given;
    }
}

TEST_F(PrimTest, PolylineStopsAtTheVertexLimitAndTextIsCut) {
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsSetPrimHeader(36, 0, 0, 0, 1, 1, 0, 0, 0), 0);
    w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    const int limit = w.gsGetEffectiveVertexCount();
    EXPECT_EQ(limit, 2158);
    for (int i = 0; i < limit; ++i)
        ASSERT_EQ(w.gsSetPolyvertex(i, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(w.gsSetPolyvertex(0, 0, 0, 0, 0, 0), -9);
    // The refused vertex added nothing: 52 fixed bytes and 30 for each of the 2158 vertices make
    // 64792.
    EXPECT_EQ(cadGet<std::int32_t>(w.PrimBuffer(), 0), 52 + 30 * limit);
    w.gsSetLine(0, 0, 1, 1);
    // A polyline vertex needs a polyline in the buffer. With a line there it is refused with -4, a
    // different code from the one for a full polyline.
    EXPECT_EQ(w.gsSetPolyvertex(0, 0, 0, 0, 0, 0), -4);

    const std::string longText(5000, 'x');
    w.gsSetText(0, 0, longText.c_str());
    double x, y;
    char small[10];
    // The 5000 characters were cut to 3999 when set. The return value is that stored length even
    // though the caller's 10 bytes take only 9 characters and the end, so it can exceed what was
    // copied.
    EXPECT_EQ(w.gsGetText(x, y, small, sizeof small), 3999);
    EXPECT_STREQ(small, "xxxxxxxxx");
}

// A text's record is all its own: none of a longer record made before it
// shows through in its text's end or its padding.
TEST_F(PrimTest, AShortTextAfterALongRecordHoldsNothingOfIt) {
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsSetPrimHeader(6, 7, 0, 1, 5, 1, 0, 0, 0), 0);
    // Lengths from 0 to 5 give both odd and even ends, so the record is tried with and without a
    // padding byte.
    for (const std::string text : {"", "A", "AB", "ABC", "MH 12"}) {
        // Fills the buffer with non-zero bytes first, so anything left over from the longer record
        // shows up where zeros are due.
        w.gsSetText(0, 0, std::string(300, '\xff').c_str());
        w.gsSetText(3, 4, text.c_str());
        const std::uint8_t* record = w.PrimBuffer();
        const std::int32_t length = cadGet<std::int32_t>(record, 0);
        // The text, its end and an even length's padding.
        const std::size_t end = TextLayout::kText + text.size();
        // Adding 2 and clearing the lowest bit makes room for the text's end and rounds up to
        // even: a text ending at 100 gives 102, with one byte of padding, and one ending at 101
        // also gives 102, with none.
        EXPECT_EQ(length, static_cast<std::int32_t>((end + 2) & ~std::size_t{1})) << text;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record + TextLayout::kText), text.size()), text);
        EXPECT_EQ(std::vector<std::uint8_t>(record + end, record + length),
                  std::vector<std::uint8_t>(static_cast<std::size_t>(length) - end, 0))
            << text;
    }
}

TEST_F(PrimTest, ArrowsAndBitmapsComeBackAsGiven) {
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsSetPrimHeader(10, 77, 1, 1, 3, 1, 0, 0, 0), 0);
    w.gsSetArrow(0, 0, 20, 10, 2.5f, 1.5f, 3, 0, 6);
    EXPECT_EQ(cadGet<std::int32_t>(w.PrimBuffer(), 6), 0);  // arrows take no header values
    double x1, y1, x2, y2;
    float length, width;
    short blob, slash, pen;
    ASSERT_EQ(w.gsGetArrow(x1, y1, x2, y2, length, width, blob, slash, pen), 0);
    EXPECT_NEAR(x2, 20, 1e-9);
    EXPECT_FLOAT_EQ(length, 2.5f);
    // The blob was given as 3 and comes back as 1, so only on or off can be relied on. The pen is
    // the arrow's own 6, not the header's 3.
    EXPECT_EQ(blob, 1);
    EXPECT_EQ(slash, 0);
    EXPECT_EQ(pen, 6);

    w.gsSetBitmap(100, 200, 640, 480, 64, 48, "/data/aerial.png");
    ASSERT_EQ(w.gsAddPrim(), 0);  // a bitmap is a kind the drawing takes
    double x, y, bw, bh;
    unsigned short px, py;
    char path[260];
    // Adding does not empty the buffer, so the bitmap can be read from it without a walk.
    ASSERT_EQ(w.gsGetBitmap(x, y, px, py, bw, bh, path), 0);
    EXPECT_NEAR(x, 100, 1e-9);
    EXPECT_EQ(px, 640);
    EXPECT_NEAR(bw, 64, 1e-9);
    EXPECT_NEAR(bh, 48, 1e-9);
    EXPECT_STREQ(path, "/data/aerial.png");
    // The buffer holds a bitmap and not an object, so there is nothing to update and the call
    // returns -7.
    EXPECT_EQ(w.gsUpdateObject("", "X", 0, 0, 0, 1, 1, 0, 0, 0, 1, 0), -7);
}

TEST_F(PrimTest, NearestElementIsFoundAndCanBeWrittenBack) {
    CCadWindow& w = Window();
    UnitView();
    AddLine(1, 31, 0, 0, 100, 0);
    AddLine(1, 32, 0, 10, 100, 10);
    double distance = 0;
    ASSERT_EQ(w.gsNearestPrimDistance(3, 50, 7, distance), 3);
    short t, mark, lt, sym, lay;
    long id, pen, fill;
    float width;
    w.gsGetPrimHeader(t, id, mark, lay, pen, lt, width, fill, sym);
    EXPECT_EQ(id, 32);
    // The distance comes back in drawing units and has to be converted before it can be compared
    // with the coordinates given.
    EXPECT_NEAR(w.Engine().DrawingToWorldLength(distance), 3, 1e-9);
    EXPECT_EQ(w.gsNearestPrim(3, 50, 300), -1);  // farther than a tenth of the view
    ASSERT_EQ(w.gsNearestPrim(3, 50, 1), 3);
    char *object, *record;
    // Gives the places in the drawing of the object and the record just found, so that the element
    // can be written back without a list handle.
    w.gsFoundPointers(object, record);
    w.gsSetPrimHeader(3, 31, 0, 1, 3, 255, 0, 0, 0);  // the header gives the identifier
    w.gsSetLine(0, -5, 100, -5);
    EXPECT_EQ(w.gsUpdateCurrentPrim(object, record), 0);
    // Loads the element by its identifier from the drawing, since the buffer would show the new
    // line even if nothing had been written.
    ASSERT_EQ(w.gsGetPrimByID(31), 3);
    double x1, y1, x2, y2;
    w.gsGetLine(x1, y1, x2, y2);
    EXPECT_NEAR(y1, -5, 1e-9);
    // The object may be null: the record alone is enough for the call to succeed.
    EXPECT_EQ(w.gsUpdateCurrentPrim(nullptr, record), 0);
}

TEST_F(PrimTest, NearIsWhatMeetsTheSquareOfATenthOfTheViewWidthEachSide) {
    CCadWindow& w = Window();
    UnitView();
    // Half the side of the search square, in the units of the coordinates, so the positions below
    // hold for any view width.
    const double r = w.Engine().DrawingToWorldLength(0.1 * w.GetVPort()->GetViewWidth());
    // A short line in the square's corner, farther than r but inside the square.
    AddLine(1, 41, 0.9 * r, 0.9 * r, 0.95 * r, 0.9 * r);
    // A line just beyond the square's top: nearer than the corner line, yet not near.
    AddLine(1, 42, -0.05 * r, 1.05 * r, 0.05 * r, 1.05 * r);
    short t, mark, lt, sym, lay;
    long id, pen, fill;
    float width;
    double distance = 0;
    ASSERT_EQ(w.gsNearestPrimDistance(3, 0, 0, distance), 3);
    w.gsGetPrimHeader(t, id, mark, lay, pen, lt, width, fill, sym);
    EXPECT_EQ(id, 41);
    // The corner line is hypot(0.9r, 0.9r), about 1.27r, away. It is found although that is more
    // than r, so the square decides what is near and the distance only ranks what it lets in.
    EXPECT_NEAR(w.Engine().DrawingToWorldLength(distance), std::hypot(0.9 * r, 0.9 * r), 1e-6 * r);
    // Seen from below the square's middle, only the top line is near.
    ASSERT_EQ(w.gsNearestPrim(3, 0, 0.1 * r), 3);
    w.gsGetPrimHeader(t, id, mark, lay, pen, lt, width, fill, sym);
    // From 0.1r up, the square's top reaches 1.1r and takes in the line at 1.05r. That line is
    // 0.95r away, nearer than the corner line at about 1.2r.
    EXPECT_EQ(id, 42);
    // This square runs from -2.2r to -0.2r across. Both lines lie to the right of it.
    EXPECT_EQ(w.gsNearestPrim(3, -1.2 * r, -0.2 * r), -1);
}

TEST_F(PrimTest, ObjectNamesAreCorrected) {
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsStartPat("KERB"), 0);
    EXPECT_EQ(w.gsStartPat(" kerb line"), -1);
    std::string kerb = " kerb line", empty;
    // The leading space goes, letters become capitals, and the inner space becomes an underscore.
    // An empty name turns into a single underscore, so a corrected name is not empty.
    cadCorrectName(kerb, true);
    cadCorrectName(empty, true);
    EXPECT_EQ(kerb, "KERB_LINE");
    EXPECT_EQ(empty, "_");
    // The group name is corrected in the caller's own array, so it must be writable and not a
    // literal.
    char group[32] = "edge/2";
    w.gsStartGroup(group);
    EXPECT_STREQ(group, "EDGE_2");
}

}  // namespace

namespace {

TEST_F(PrimTest, SelectedElementsAreCountedByKindWithTheirExtents) {
    CCadWindow& w = Window();
    PutOnLetterPaper(w);
    double x1, y1, x2, y2;
    // With nothing selected the corners are set to zero, so a caller must look at the count before
    // using them as an area.
    EXPECT_EQ(w.gsCountSelected(0, x1, y1, x2, y2), 0);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 0);
    ASSERT_EQ(w.gsSetPrimHeader(3, 1, 1, 1, 3, 255, 0, 0, 0), 0);  // mark 1: selected
    w.gsSetLine(10, 20, 30, 40);
    ASSERT_EQ(w.gsAddPrim(), 0);
    AddLine(1, 2, 500, 500, 600, 600);  // not selected: outside the extents
    // Puts the text in a second object, so the count and the extents have to be gathered across
    // objects.
    w.gsStartPat("SECOND");
    ASSERT_EQ(w.gsSetPrimHeader(6, 3, 1, 2, 3, 255, 0, 0, 0), 0);
    w.gsSetText(50, 5, "KERB");
    ASSERT_EQ(w.gsAddPrim(), 0);
    ASSERT_EQ(w.gsSetPrimHeader(3, 4, 2, 1, 3, 255, 0, 0, 0), 0);  // mark 2 is not a selection
    w.gsSetLine(-100, -100, 0, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);

    struct Case {
        short kind;
        int count;
    };
    // Kind 0 counts every selected element, here the line and the text. A kind with none selected,
    // or a number out of range such as -5 or 99, gives 0.
    for (const Case c : {Case{0, 2}, Case{3, 1}, Case{6, 1}, Case{4, 0}, Case{-5, 0}, Case{99, 0}})
        EXPECT_EQ(w.gsCountSelected(c.kind, x1, y1, x2, y2), c.count) << c.kind;
    // The last call asked for kind 99 and counted nothing, yet the corners are those of the line
    // and the text together: the extents cover the whole selection, whatever kind is counted.
    EXPECT_NEAR(x1, 10, 1e-9);
    EXPECT_NEAR(y1, 5, 1);  // the bottom of the text's laid-out frame, about its insertion point
    EXPECT_GE(x2, 50);
    EXPECT_NEAR(y2, 40, 20);  // the text's height may reach above the line's end
}

}  // namespace

TEST_F(PrimTest, ALineOrArcIsNearOnlyWhereItMeetsTheSquareNotWhereItsExtentsDo) {
    CCadWindow& w = Window();
    UnitView();
    // All positions below are multiples of this half side, so the geometry stays the same whatever
    // the view's width.
    const double r = w.Engine().DrawingToWorldLength(0.1 * w.GetVPort()->GetViewWidth());
    // A long diagonal whose extents hold the square about the origin, 5.7r away.
    AddLine(1, 51, 2 * r, -10 * r, -10 * r, 2 * r);
    // The upper half of the circle of radius 5r about (20r, 4.5r): its circle's
    // extents hold the square about (20r, 0), its course runs far above it.
    ASSERT_EQ(w.gsSetPrimHeader(4, 52, 0, 1, 3, 255, 0, 0, 0), 0);
    // The arc runs from (25r, 4.5r) over the top at (20r, 9.5r) to (15r, 4.5r).
    w.gsSetArc(25 * r, 4.5 * r, 20 * r, 4.5 * r, 15 * r, 4.5 * r, 0, 1, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    const struct {
        short kind;
        double x, y;
        long id;  // 0: nothing near
    } cases[] = {
        {3, 0, 0, 0},           {3, -4 * r, -4.2 * r, 51}, {4, 20 * r, 0, 0}, {4, 20 * r, 4.5 * r, 0},
        {4, 20 * r, 9 * r, 52}, {4, 24.5 * r, 4 * r, 52},
    };
    for (const auto& c : cases) {
        double distance = 0;
        const int found = w.gsNearestPrimDistance(c.kind, c.x, c.y, distance);
        if (c.id == 0) {
            EXPECT_EQ(found, -1) << c.x / r << "," << c.y / r;
            // Nothing was found, so there is no element whose header could be compared.
            continue;
        }
        ASSERT_EQ(found, c.kind) << c.x / r << "," << c.y / r;
        short t, mark, lt, sym, lay;
        long id, pen, fill;
        float width;
        w.gsGetPrimHeader(t, id, mark, lay, pen, lt, width, fill, sym);
        EXPECT_EQ(id, c.id);
    }
}
