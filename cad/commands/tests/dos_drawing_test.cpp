// Drawings of the older DOS program, built byte by byte here: conversion of
// every element type and of the object header, the header taken over by a
// fresh load, layer letters and their companion .INI names, the pen map in
// CAD.INI, objects continued or split when too long, merges, and damaged
// files refused before the drawing in memory changes.
#include <cmath>
#include <fstream>

#include "cad/base/macro_state.h"
#include "cad/file/dos_drawing.h"
#include "cad/file/dos_settings_dlg.h"
#include "cad/file/drg_load.h"
#include "cad/render/line_types.h"
#include "cad/render/pen_colours.h"
#include "core/ini_list.h"
#include "drg_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Nothing here checks the room left, so the buffer must already reach past the value. The type
// decides how many bytes are written, which is why callers name it for literals: a plain 75 would
// go in as a four-byte int and run over the field behind a 16-bit one.
template <class T>
void Put(Bytes& b, std::size_t at, T value) {
    cadPut(b.data(), static_cast<std::int32_t>(at), value);
}

// No terminator is written. Texts end properly because the buffers start out filled with zeros, as
// long as the text is shorter than its field.
void PutString(Bytes& b, std::size_t at, const std::string& text) {
    std::memcpy(b.data() + at, text.data(), text.size());
}

// Variant 'c' is the earlier and 'C' the later format. Coordinate system 1 makes an ordinary
// drawing, while 0 makes a surveyor drawing, which the hemisphere and edge of the world tests
// need.
Bytes DosHeader(char variant, int coordSystem = 1) {
    Bytes h(kDosHeaderLength, 0);
    h[1] = 1;
    // A placeholder: WriteDos overwrites these four bytes with the real size of the file.
    Put<std::int32_t>(h, 3, 123456);
    // The reference point (1000, 2000), which a merge moves to the point the user gives.
    Put<std::int32_t>(h, 7, 1000);
    Put<std::int32_t>(h, 11, 2000);
    h[15] = static_cast<std::uint8_t>(variant);
    h[16] = 1;  // metres
    h[17] = 3;  // paper 13
    h[18] = static_cast<std::uint8_t>(coordSystem);
    Put<float>(h, 19, 200.0f);
    PutString(h, 51, "SITE PLAN");
    PutString(h, 91, "ROADS");
    PutString(h, 111, "J SMITH");
    // The ten characters fill bytes 131 to 140 completely, so the second date follows directly
    // with no zero between them.
    PutString(h, 131, "01/02/1991");
    PutString(h, 141, "03/04/1992");
    Put<std::int16_t>(h, 151, 75);
    h[153] = 9;
    Put<double>(h, 196, 5000.5);
    Put<double>(h, 204, 7000.25);
    Put<double>(h, 212, 1234.0);
    return h;
}

// The first byte holds the length, so an element can't be longer than 255 bytes. Byte 2 stays zero
// and the fields start at byte 3.
Bytes Element(int type, int length) {
    Bytes e(static_cast<std::size_t>(length), 0);
    e[0] = static_cast<std::uint8_t>(length);
    e[1] = static_cast<std::uint8_t>(type);
    return e;
}

// Writes four bytes per value from byte 3 on, so six coordinates fill bytes 3 to 26 and the next
// field begins at 27.
void PutInts(Bytes& e, std::initializer_list<std::int32_t> values) {
    std::size_t at = 3;
    for (std::int32_t v : values) {
        Put(e, at, v);
        at += 4;
    }
}

// Four coordinates end at byte 18; the attribute takes 19 and 20 and the width 21, which makes the
// 22 bytes of the element.
Bytes DosLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::uint16_t attribute = 0,
              std::int8_t width = 0) {
    Bytes e = Element(3, 22);
    PutInts(e, {x1, y1, x2, y2});
    Put(e, 19, attribute);
    e[21] = static_cast<std::uint8_t>(width);
    return e;
}

// Takes the element by value, so the caller's one can be reused with another text. Whatever lay at
// or behind the start of the text is replaced, and the length byte is set again to include the
// text and its zero. The total must stay below 256 to fit that byte.
Bytes WithText(Bytes e, std::size_t from, const std::string& text) {
    e.resize(from + text.size() + 1, 0);
    PutString(e, from, text);
    e[0] = static_cast<std::uint8_t>(e.size());
    return e;
}

// The defaults describe a complete object, so a test sets just the fields it is about. The points
// are the hook (10, 20), followed by the extents, whose last value 600 is the largest y. They
// deliberately don't match the elements, which shows whether a load copies them or works them out
// anew.
struct DosObjectSpec {
    char layer = 'A';
    std::string name = "WALL";
    std::string parent = "HOUSE";
    std::uint16_t sequence = 0;
    // The upper part of the record key, above the 16 bits of the sequence: 2 here with sequence 7
    // gives the key 2 * 65536 + 7 = 131079.
    std::int8_t keyHigh = 0;
    std::int8_t hatch = 0;
    std::uint8_t state = 0;
    std::int32_t points[6] = {10, 20, 0, 0, 500, 600};
};

// Builds a header of 78 bytes followed directly by the elements, so the first element starts at
// byte 78 of the object. One DOS line makes an object of 78 + 22 = 100 bytes, a size the damage
// tests count on.
Bytes DosObject(const DosObjectSpec& spec, const std::vector<Bytes>& elements) {
    Bytes o(kDosObjectHeaderLength, 0);
    o[0] = kDosObjectHeaderLength;
    o[1] = 2;
    Put(o, 5, spec.sequence);
    PutString(o, 7, spec.parent);
    PutString(o, 23, spec.name);
    for (int i = 0; i < 6; ++i)
        Put(o, 39 + 4 * static_cast<std::size_t>(i), spec.points[i]);
    Put(o, 63, 1.5f);
    Put(o, 67, 30.0f);
    o[71] = static_cast<std::uint8_t>(spec.keyHigh);
    o[72] = 5;
    o[73] = static_cast<std::uint8_t>(spec.layer);
    o[74] = static_cast<std::uint8_t>(spec.hatch);
    o[75] = spec.state;
    for (const Bytes& e : elements)
        o.insert(o.end(), e.begin(), e.end());
    // Written last because the total includes the elements just appended. The field has 16 bits,
    // so an object must stay below 65536 bytes.
    Put<std::uint16_t>(o, 3, static_cast<std::uint16_t>(o.size()));
    return o;
}

// The objects with elements of a drawing, copied, in walk order.
std::vector<Bytes> Objects(tCadEngine& engine) {
    std::vector<Bytes> all;
    tPatternWalk walk;
    // The callback captures nothing, so the list to fill reaches it through the data pointer of
    // the walk.
    walk.data = &all;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader h(w->object);
            // Headers without elements are passed over, so the counts in the tests are of objects
            // that hold something. The copy runs from the header to the end of the last element.
            if (h.HasElements())
                static_cast<std::vector<Bytes>*>(w->data)->emplace_back(w->object, h.End());
        },
        &walk);
    return all;
}

// The pointers lead into the given object's own bytes. They are valid only while that vector lives
// and isn't resized, so callers keep the object in a variable.
std::vector<std::uint8_t*> Elements(Bytes& object) {
    std::vector<std::uint8_t*> all;
    cadForEachElement(object.data(), [&](std::uint8_t* e) {
        // Returning true keeps the walk going to the next element.
        all.push_back(e);
        return true;
    });
    return all;
}

class DosDrawingTest : public DrgTest {
public:
    // The tests hand over the address of a map on their own stack, which no longer exists by now,
    // so the pointer must be cleared. TextActive is cleared as well in case a failed assertion
    // left the merge test before its own reset.
    void TearDown() override {
        cadSetDosPenMap(nullptr);
        cadMacroState().TextActive = 0;
        DrgTest::TearDown();
    }

    // The objects follow the header without gaps, so offsets in the file are the 254 bytes of the
    // header plus the sizes of the objects before. The length goes into a copy, leaving the
    // caller's header as it was.
    std::string WriteDos(const std::string& name, const Bytes& header, const std::vector<Bytes>& objects) {
        Bytes file = header;
        for (const Bytes& o : objects)
            file.insert(file.end(), o.begin(), o.end());
        Put<std::int32_t>(file, 3, static_cast<std::int32_t>(file.size()));  // the drawing length
        const std::string path = PathOf(name);
        WriteBytes(path, file);
        return path;
    }

    // One converted element of the given DOS element (its own object).
    Bytes Convert(const Bytes& element, bool later) {
        Bytes out;
        // This has to be EXPECT, since the ASSERT macros can't be used in a function that returns
        // a value. After a failure the caller goes on with whatever is in out, so several tests
        // assert its size before reading fields.
        EXPECT_GT(cadConvertDosElement(Engine(), element.data(), later, out), 0);
        return out;
    }

    // Gives -1 for a name that isn't in the table. Tests that ask for more than 0 therefore also
    // rule out layer 0, where unknown letters end up.
    int LayerIndex(const char* name) {
        tLayerTable& t = Engine().GetLayerTable();
        for (int i = 0; i < t.GetCount(); ++i)
            if (std::string(t.layers[static_cast<std::size_t>(i)].GetName()) == name)
                return i;
        return -1;
    }
};

TEST_F(DosDrawingTest, LinesAndArcsTakeTheirPointsAttributesAndMappedPens) {
    // The pens and line types mapped here get numbers different from their own, so a conversion
    // that skipped the map would be noticed.
    tDosPenMap map;
    map.fromDosPens[3] = 42;
    map.fromDosLinetypes[2] = 5;
    cadSetDosPenMap(&map);
    // style 7 in bits 2-7, pen 3 in bits 8-11, line type 2 in bits 12-15
    const std::uint16_t attribute = (7 << 2) | (3 << 8) | (2 << 12);
    // The attribute is 28 + 768 + 8192 = 8988. The conversion must take it apart again into style
    // 7, pen 3 and line type 2, then send the last two through the map to become 42 and 5.
    Bytes line = Convert(DosLine(-5, 6, 70, 80, attribute, 4), false);
    ASSERT_EQ(line.size(), static_cast<std::size_t>(kLineLength));
    EXPECT_EQ(cadRecordType(line.data()), kRecLine);
    EXPECT_EQ(cadGet<double>(line.data(), LineLayout::kX1), -5);
    EXPECT_EQ(cadGet<double>(line.data(), LineLayout::kY2), 80);
    EXPECT_EQ(cadGet<std::int16_t>(line.data(), LineLayout::kStyle), 7);
    EXPECT_EQ(cadGet<std::int32_t>(line.data(), LineLayout::kPen), 42);
    EXPECT_EQ(line[LineLayout::kLineType], 5);
    EXPECT_EQ(cadGet<float>(line.data(), LineLayout::kWidth), 4.0f);
    EXPECT_EQ(cadGet<std::int32_t>(line.data(), RecordHeaderLayout::kKey), 0);

    Bytes dosArc = Element(4, 39);
    // The order is start, centre, end: the third value becomes the x of the centre and the sixth
    // the y of the end.
    PutInts(dosArc, {1, 2, 3, 4, 5, 6});
    Put<std::uint16_t>(dosArc, 27, attribute);
    dosArc[29] = 2;
    // Stored as the byte 255, the direction must be read as a signed number to come back as -1 in
    // the wider field.
    dosArc[30] = static_cast<std::uint8_t>(-1);
    Put(dosArc, 31, 0.5f);
    Put(dosArc, 35, 45.0f);
    Bytes arc = Convert(dosArc, false);
    ASSERT_EQ(arc.size(), static_cast<std::size_t>(kArcLength));
    EXPECT_EQ(cadGet<double>(arc.data(), ArcLayout::kCentreX), 3);
    EXPECT_EQ(cadGet<double>(arc.data(), ArcLayout::kEndY), 6);
    EXPECT_EQ(cadGet<std::int32_t>(arc.data(), ArcLayout::kPen), 42);
    EXPECT_EQ(arc[ArcLayout::kLineType], 5);
    EXPECT_EQ(cadGet<std::int16_t>(arc.data(), ArcLayout::kCw), -1);
    EXPECT_EQ(cadGet<float>(arc.data(), ArcLayout::kAspect), 0.5f);
    EXPECT_EQ(cadGet<float>(arc.data(), ArcLayout::kAngle), 45.0f);
}

TEST_F(DosDrawingTest, PenAndLineTypeNumbersAreClampedBeforeTheLookUp) {
    tDosPenMap map;
    // Entries 0 and 17 are the ends of the pen range, so the cases below can tell a clamped number
    // from one taken as it stands.
    map.fromDosPens[0] = 100;
    map.fromDosPens[1] = 101;
    map.fromDosPens[17] = 117;
    map.fromDosLinetypes[1] = 3;
    map.fromDosLinetypes[25] = 99;  // more than the line types there are
    cadSetDosPenMap(&map);
    // DOS pen 0 has an entry of its own in the map and the dialog: the user's
    // mapping of it is used, not that of pen 1.
    struct Case {
        int dos;
        std::int32_t pen;
    };
    // -4 is raised to 0 and gives 100, while 40 is lowered to 17 and gives 117.
    for (const Case& c : {Case{0, 100}, Case{1, 101}, Case{-4, 100}, Case{17, 117}, Case{40, 117}})
        EXPECT_EQ(cadDosPenToCad(c.dos), c.pen) << c.dos;
    // Line types start at 1, unlike pens, so 0 uses entry 1 and gives 3.
    EXPECT_EQ(cadDosLinetypeToCad(0), 3);
    // Held twice: 30 is lowered to entry 25, and the 99 found there is then lowered to the number
    // of line types that exist.
    EXPECT_EQ(cadDosLinetypeToCad(30), cadLineTypes().GetCount());
    // The map is changed after it was handed over, and the next look-up must see the change. A
    // mapped value of 0 is raised to 1, since no line type has the number 0.
    map.fromDosLinetypes[4] = 0;
    EXPECT_EQ(cadDosLinetypeToCad(4), 1);
}

TEST_F(DosDrawingTest, TextsOfBothVariantsGetOneAndAHalfTimesTheHeight) {
    struct Case {
        bool later;
        const char* font;
        int pitch, charset;
    };
    for (const Case& c : {Case{false, "Times New Roman", 16, 0}, Case{true, "Modern", 0, 255}}) {
        SCOPED_TRACE(c.font);
        // The fixed part before the text is 25 bytes in the later variant and 29 in the earlier
        // one, because the fields behind the angle differ in size and place.
        Bytes e = Element(6, c.later ? 25 : 29);
        PutInts(e, {300, 400});
        // In a text the pen sits in the top four bits of the attribute, where a line has its line
        // type. With no map set, pen 6 stays 6.
        Put<std::uint16_t>(e, 11, 6 << 12);
        e[13] = 3;
        Put<std::int16_t>(e, 15, 900);
        // The later variant keeps the height as a 16-bit integer at byte 17, the earlier one as a
        // float at byte 19. Both hold 10 here and must become 15.
        if (c.later) {
            Put<std::int16_t>(e, 17, 10);
            e[23] = 1;
        } else {
            Put<float>(e, 19, 10.0f);
            e[27] = 1;
        }
        // bytes 4 and 15 are the DOS degree and diameter signs
        Bytes text = Convert(WithText(e, c.later ? 25 : 29, std::string("45\x04 \x0f") + "9"), c.later);
        EXPECT_EQ(cadRecordType(text.data()), kRecText);
        EXPECT_EQ(cadGet<double>(text.data(), TextLayout::kX), 300);
        EXPECT_EQ(cadGet<float>(text.data(), TextLayout::kHeight), 15.0f);
        EXPECT_EQ(cadGet<std::int32_t>(text.data(), TextLayout::kPen), 6);
        EXPECT_EQ(text[TextLayout::kLorg], 3);
        EXPECT_EQ(cadGet<std::int16_t>(text.data(), TextLayout::kAngle), 900);
        EXPECT_STREQ(cadTextField(text.data(), TextLayout::kFont), c.font);
        EXPECT_EQ(text[143], c.pitch);
        EXPECT_EQ(text[144], c.charset);
        EXPECT_EQ(cadGet<std::uint16_t>(text.data(), TextLayout::kStyle), (1 << 6) | (1 << 7));
        EXPECT_EQ(cadGet<float>(text.data(), TextLayout::kDefaults + TextDefaultLayout::kSpacing), 1.0f);
        // The text defaults inside the record form a small record of their own, starting with a
        // length and a type, so both have to be filled in for code that walks over it.
        EXPECT_EQ(cadGet<std::int32_t>(text.data(), TextLayout::kDefaults), kTextDefaultLength);
        EXPECT_EQ(cadGet<std::int16_t>(text.data(), TextLayout::kDefaults + 4), kRecTextDefault);
        // The literal is in two pieces because a hex escape takes in as many hex digits as follow:
        // written together, the 9 would become part of the escape.
        EXPECT_EQ(std::string(cadTextField(text.data(), TextLayout::kText)),
                  "45\xb0 \xd8"
                  "9");
        // 147 plus six characters, rounded up to an even length
        EXPECT_EQ(cadRecordLength(text.data()), 154);
        EXPECT_EQ(text.size(), 154u);
    }
}

TEST_F(DosDrawingTest, DimensionsArrowsAndDataItemsKeepTheirFieldsAndTexts) {
    Bytes dim = Element(7, 33);
    // Three points fill bytes 3 to 26. Two arrow types, the pen, the angle and the dimension type
    // follow in bytes 27 to 32, so the text starts at 33.
    PutInts(dim, {1, 2, 3, 4, 5, 6});
    dim[27] = 1;
    dim[28] = 2;
    dim[29] = 4;
    Put<std::int16_t>(dim, 30, 450);
    dim[32] = 1;
    Bytes linear = Convert(WithText(dim, 33, "12.50"), false);
    EXPECT_EQ(cadRecordType(linear.data()), kRecLinearDim);
    EXPECT_EQ(cadGet<double>(linear.data(), LinearDimLayout::kY3), 6);
    EXPECT_EQ(linear[LinearDimLayout::kArrow2], 2);
    EXPECT_EQ(cadGet<std::int32_t>(linear.data(), LinearDimLayout::kPen), 4);
    EXPECT_EQ(cadGet<std::int16_t>(linear.data(), LinearDimLayout::kAngle), 450);
    EXPECT_EQ(linear[LinearDimLayout::kDimType], 1);
    EXPECT_STREQ(cadTextField(linear.data(), LinearDimLayout::kText), "12.50");
    EXPECT_EQ(cadRecordLength(linear.data()), 112);  // 107 + 5, even

    Bytes ang = Element(8, 38);
    // The seventh value covers bytes 27 to 30, and the text position written next begins at byte
    // 30. The order matters: done the other way round, this zero would wipe the first byte of the
    // 70.
    PutInts(ang, {1, 2, 3, 4, 5, 6, 0});
    Put<std::int32_t>(ang, 30, 70);
    Put<std::int32_t>(ang, 34, 80);
    Bytes angular = Convert(WithText(ang, 38, "30"), false);
    EXPECT_EQ(cadGet<double>(angular.data(), AngularDimLayout::kTextX), 70);
    EXPECT_EQ(cadGet<double>(angular.data(), AngularDimLayout::kTextY), 80);
    EXPECT_STREQ(cadTextField(angular.data(), AngularDimLayout::kText), "30");
    EXPECT_EQ(cadRecordLength(angular.data()), 124);

    Bytes rad = Element(9, 30);
    PutInts(rad, {1, 2, 3, 4, 5, 6});
    Bytes radial = Convert(WithText(rad, 30, "R5"), false);
    EXPECT_STREQ(cadTextField(radial.data(), RadialDimLayout::kText), "R5");
    EXPECT_EQ(cadRecordLength(radial.data()), 108);

    // A dimension text longer than the record holds is cut to it.
    Bytes longDim = WithText(dim, 33, std::string(200, 'x'));
    // The element is 33 + 200 + 1 = 234 bytes long, which still fits the length byte, so it is the
    // converted record and not the DOS element that limits the text.
    Bytes cut = Convert(longDim, false);
    EXPECT_EQ(std::strlen(cadTextField(cut.data(), LinearDimLayout::kText)),
              static_cast<std::size_t>(LinearDimLayout::kMaxText));
    // Cutting the text alone isn't enough: with its terminator and the rounding to an even length
    // the record must stay within its maximum too.
    EXPECT_LE(cadRecordLength(cut.data()), kLinearDimMaxLength);

    // The earlier variant stores the size of the head as two floats at bytes 21 and 25, the later
    // one as single bytes at 20 and 21, which can't hold fractions. The pen is at byte 19 in both.
    for (bool later : {false, true}) {
        Bytes a = Element(10, later ? 22 : 29);
        PutInts(a, {1, 2, 3, 4});
        a[19] = 9;
        if (later) {
            a[20] = 7;
            a[21] = 8;
        } else {
            Put(a, 21, 7.5f);
            Put(a, 25, 8.5f);
        }
        Bytes arrow = Convert(a, later);
        ASSERT_EQ(arrow.size(), static_cast<std::size_t>(kArrowLength));
        EXPECT_EQ(cadGet<std::int32_t>(arrow.data(), ArrowLayout::kPen), 9);
        EXPECT_EQ(cadGet<float>(arrow.data(), ArrowLayout::kHeadLength), later ? 7.0f : 7.5f);
        EXPECT_EQ(cadGet<float>(arrow.data(), ArrowLayout::kHeadWidth), later ? 8.0f : 8.5f);
        // Like the text defaults, the arrow defaults in the record begin with their own length and
        // type.
        EXPECT_EQ(cadGet<std::int32_t>(arrow.data(), ArrowLayout::kStyle), kArrowDefaultsLength);
        EXPECT_EQ(cadGet<std::int16_t>(arrow.data(), ArrowLayout::kStyle + 4), kRecArrowDefaults);
    }

    Bytes item = Element(12, 14);
    PutInts(item, {11, 12});
    item[11] = 2;
    Put<std::int16_t>(item, 12, -300);
    Bytes data = Convert(WithText(item, 14, "MH12"), false);
    EXPECT_EQ(cadRecordType(data.data()), kRecDataItem);
    // The kind of item is in the low five bits of the flags; the mask leaves the other flags out
    // of the comparison.
    EXPECT_EQ(cadGet<std::uint16_t>(data.data(), DataItemLayout::kItemFlags) & 0x1F, 2);
    // A 16-bit value widened to 32 bits, negative here so that a lost sign would show.
    EXPECT_EQ(cadGet<std::int32_t>(data.data(), DataItemLayout::kValue), -300);
    EXPECT_STREQ(cadTextField(data.data(), DataItemLayout::kText), "MH12");
    EXPECT_EQ(cadRecordLength(data.data()), 40);  // 35 + 4, even

    Bytes unknown = Element(13, 20);
    Bytes none;
    // The result 0 and the untouched output are the sign for a type that isn't converted; the
    // conversion of a whole object stops on it.
    EXPECT_EQ(cadConvertDosElement(Engine(), unknown.data(), false, none), 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(DosDrawingTest, FreshLoadTakesTheHeaderOverAndConvertsTheObjectHeaders) {
    // Four objects, with one special case or more in each: key and hatch, missing name with a
    // lower-case letter, the '^' layer, and a character that is no letter.
    DosObjectSpec wall;
    wall.sequence = 7;
    wall.keyHigh = 2;
    wall.hatch = 5;
    wall.state = 6;
    DosObjectSpec pen;
    pen.name = "";
    pen.layer = 'b';
    // Hatches above 100 stand for a pen: 103 means pen 3, whose colour is stored with bit 28 set.
    // The plain 5 of the first object goes into the low bits of 0x0F000000 instead.
    pen.hatch = 103;
    DosObjectSpec sym;
    sym.layer = '^';
    DosObjectSpec odd;
    odd.layer = '_';
    const std::string path =
        WriteDos("old.drg", DosHeader('c'),
                 {DosObject(wall, {DosLine(0, 0, 100, 100)}), DosObject(pen, {DosLine(1, 1, 2, 2)}),
                  DosObject(sym, {DosLine(3, 3, 4, 4)}), DosObject(odd, {DosLine(5, 5, 6, 6)})});
    // The second field asks for a fresh load when it is 1 and for a merge when it is 0.
    tDrgLoadRequest request{path, 1};
    ASSERT_EQ(cadLoadDrawing(Engine(), request), 1);
    EXPECT_NE(Messages().find("Load of DOS format drawing."), std::string::npos);
    EXPECT_EQ(Engine().GetDrawingPath(), path);

    const std::uint8_t* h = Engine().GetDrawingState().GetHeader();
    EXPECT_EQ(cadGet<double>(h, DrgLayout::kReferenceX), 1000);
    EXPECT_EQ(cadGet<double>(h, DrgLayout::kReferenceY), 2000);
    // The paper number 3 of the DOS header becomes 13.
    EXPECT_EQ(h[DrgLayout::kPaperSize], 13);
    EXPECT_EQ(cadGet<float>(h, DrgLayout::kScale), 200.0f);
    EXPECT_STREQ(cadTextField(h, DrgLayout::kDescription), "SITE PLAN");
    EXPECT_STREQ(cadTextField(h, DrgLayout::kDraftsperson), "J SMITH");
    // Compared by its ten characters, so the check doesn't depend on a zero following the date.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h + DrgLayout::kDatePlotted), 10), "03/04/1992");
    EXPECT_EQ(cadGet<std::int16_t>(h, DrgLayout::kEditMinutes), 75);
    EXPECT_EQ(h[202], 9);
    EXPECT_EQ(cadGet<double>(h, DrgLayout::kOriginY), 7000.25);
    // The paper size and scale are kept a second time in the drawing defaults, where the scale is
    // a double instead of a float. Both places must agree after the load.
    const std::uint8_t* d = Engine().GetDrawingState().GetDrawingDefaults();
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kPaperSize), 13);
    EXPECT_EQ(cadGet<double>(d, DrawingDefaultsLayout::kScale), 200.0);
    EXPECT_EQ(cadGet<double>(d, DrawingDefaultsLayout::kUnitsFactor), cadUnitsFactor(1));
    EXPECT_EQ(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch), 1);  // ordinary drawing
    EXPECT_EQ(cadGet<std::int16_t>(d, 176), 1);
    EXPECT_EQ(cadGet<std::int16_t>(d, 182), 1);

    auto objects = Objects(Engine());
    ASSERT_EQ(objects.size(), 4u);
    // tPatternHeader works on the bytes it is given, so the copied object must live as long as it
    // does.
    tPatternHeader first(objects[0].data());
    EXPECT_STREQ(first.GetName(), "WALL");
    EXPECT_STREQ(first.GetParentName(), "HOUSE");
    EXPECT_EQ(cadGet<std::int32_t>(objects[0].data(), RecordHeaderLayout::kKey), 2 * 65536 + 7);
    EXPECT_EQ(cadGet<std::int16_t>(objects[0].data(), PatternLayout::kLib), 2);
    EXPECT_EQ(first.GetHatch(), 0x0F000000 + 5);
    EXPECT_EQ(first.GetObjectType(), 0);  // state 6 becomes 0
    EXPECT_EQ(first.Get(PatternLayout::kHookX), 10);
    // Still the 600 of the DOS header although the line ends at 100: the extents are converted,
    // not measured from the elements.
    EXPECT_EQ(first.Get(PatternLayout::kMaxY), 600);
    EXPECT_EQ(cadGet<float>(objects[0].data(), PatternLayout::kScaleY), 1.5f);
    EXPECT_EQ(cadGet<float>(objects[0].data(), PatternLayout::kRotation), 30.0f);
    // The length must be that of the converted records and not the 100 bytes the object had in the
    // DOS file.
    EXPECT_EQ(first.GetObjectLength(), kPatternHeaderLength + kLineLength);
    EXPECT_EQ(first.GetLayer(), LayerIndex("A"));
    EXPECT_EQ(first.GetMark(), Engine().GetVirtualDrawing().GetLoadMark());
    EXPECT_EQ(Engine().GetLayerTable().layers[static_cast<std::size_t>(first.GetLayer())].GetVisibility(), 2);

    tPatternHeader second(objects[1].data());
    // An empty name isn't kept but replaced by a standard one.
    EXPECT_STREQ(second.GetName(), "NONAME");
    EXPECT_EQ(cadGet<std::int32_t>(objects[1].data(), RecordHeaderLayout::kKey), 0);
    // The comparison is made in unsigned numbers, as the expected value is built from unsigned
    // parts.
    EXPECT_EQ(static_cast<std::uint32_t>(second.GetHatch()),
              cadGetPenRGB(Engine().GetLayerTable(), 3, -1) | (1u << 28));
    EXPECT_EQ(second.GetLayer(), LayerIndex("LOWER_B"));
    EXPECT_EQ(tPatternHeader(objects[2].data()).GetLayer(), LayerIndex("EMBEDDED_SYM"));
    // 95 is the character code of '_', which has neither a letter nor a special name to offer.
    EXPECT_EQ(tPatternHeader(objects[3].data()).GetLayer(), LayerIndex("LAYER_95"));
    EXPECT_GT(LayerIndex("LAYER_95"), 0);
    // Each object has a sequence number of its own.
    EXPECT_NE(first.GetSequence(), second.GetSequence());
    // A converted drawing counts as changed straight after loading, since what is in memory
    // differs in form from the file.
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(DosDrawingTest, CompanionIniNamesTheLayersItDescribes) {
    DosObjectSpec c;
    // The number that starts an .INI line counts letters from A = 1, so 3 describes layer C and 4
    // layer D.
    c.layer = 'C';
    DosObjectSpec e;
    e.layer = 'E';
    const std::string path =
        WriteDos("named.drg", DosHeader('C'),
                 {DosObject(c, {DosLine(0, 0, 1, 1)}), DosObject(e, {DosLine(0, 0, 2, 2)})});
    std::ofstream ini(PathOf("named.INI"));
    // The key is found in either case, as the second line is spelt in small letters. Behind the
    // number come a field not checked here, the magnification and the name.
    ini << "; layers\n"
        << "Layer_Info = 3,0,2.5,WALLS\n"
        << "layer_info = 4,0,3,UNUSED\n"  // layer D holds nothing
        << "Other = 5,0,1,NOPE\n";
    // Closing writes the buffered text to disk; the load below opens the file by itself and would
    // otherwise find it empty.
    ini.close();
    ASSERT_EQ(cadLoadDosDrawing(Engine(), path, 0, 0, 1, 1, 0), 1);
    const int walls = LayerIndex("WALLS");
    ASSERT_GT(walls, 0);
    const tLayerDef& layer = Engine().GetLayerTable().layers[static_cast<std::size_t>(walls)];
    // The file has one magnification per layer, which is used in both directions.
    EXPECT_EQ(layer.GetMagX(), 2.5f);
    EXPECT_EQ(layer.GetMagY(), 2.5f);
    // A name is taken over only with a layer that has objects, so the line for D adds nothing to
    // the table.
    EXPECT_EQ(LayerIndex("UNUSED"), -1);
    EXPECT_EQ(LayerIndex("NOPE"), -1);
    // E has objects but no line in the .INI, so it keeps its letter as its name.
    EXPECT_GT(LayerIndex("E"), 0);
    auto objects = Objects(Engine());
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(tPatternHeader(objects[0].data()).GetLayer(), walls);
    EXPECT_EQ(tPatternHeader(objects[1].data()).GetLayer(), LayerIndex("E"));
}

TEST_F(DosDrawingTest, CompanionIniMagnificationsThatAreNoNumbersAreNotTaken) {
    DosObjectSpec c;
    c.layer = 'C';
    const std::string path = WriteDos("odd.drg", DosHeader('C'), {DosObject(c, {DosLine(0, 0, 1, 1)})});
    // The last one is a proper number but far beyond the range of a float, about 3.4e38, so it
    // would turn into infinity when stored as a magnification.
    for (const char* magnification : {"nan", "inf", "-inf", "1e300"}) {
        SCOPED_TRACE(magnification);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the load. Opening it anew also drops the line of the previous round.
        std::ofstream(PathOf("odd.INI")) << "Layer_Info = 3,0," << magnification << ",WALLS\n";
        // A new engine for every value keeps layers of an earlier round out of the table searched
        // below.
        auto engine = FreshEngine();
        ASSERT_EQ(cadLoadDosDrawing(*engine, path, 0, 0, 1, 1, 0), 1);
        // The line is not read: layer C keeps its letter and its magnification.
        tLayerTable& table = engine->GetLayerTable();
        for (int i = 0; i < table.GetCount(); ++i) {
            const tLayerDef& layer = table.layers[static_cast<std::size_t>(i)];
            EXPECT_STRNE(layer.GetName(), "WALLS");
            EXPECT_EQ(layer.GetMagX(), 1.0f) << layer.GetName();
        }
    }
}

TEST_F(DosDrawingTest, AnObjectTooLongAfterConversionContinuesInAFurtherObject) {
    cadMaxPatternSize = 2000;
    // In DOS form the object has 78 + 60 * 22 = 1398 bytes and is under the limit of 2000. It is
    // the conversion to longer records that makes it too long. The x of a line is its number, so
    // the order can be checked afterwards.
    std::vector<Bytes> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(DosLine(i, 0, i, 100));
    DosObjectSpec spec;
    spec.layer = 'K';
    const std::string path = WriteDos("long.drg", DosHeader('c'), {DosObject(spec, lines)});
    ASSERT_EQ(cadLoadDosDrawing(Engine(), path, 0, 0, 1, 1, 0), 1);
    auto objects = Objects(Engine());
    ASSERT_EQ(objects.size(), 2u);
    std::size_t count = 0;
    for (Bytes& o : objects) {
        tPatternHeader h(o.data());
        // The further object repeats the header of the first, with the same name, layer and hook,
        // so the two still belong together for the user.
        EXPECT_STREQ(h.GetName(), "WALL");
        EXPECT_EQ(h.GetLayer(), LayerIndex("K"));
        EXPECT_EQ(h.Get(PatternLayout::kHookX), 10);
        EXPECT_LE(h.GetObjectLength(), cadMaxPatternSize);
        count += Elements(o).size();
    }
    EXPECT_EQ(count, 60u);
    // The first object must be filled to more than 1900 of the 2000 bytes before another is begun,
    // rather than being cut early.
    EXPECT_GT(tPatternHeader(objects[0].data()).GetObjectLength(), 0.95 * cadMaxPatternSize);
    // The lines keep their order across the two objects.
    EXPECT_EQ(cadGet<double>(Elements(objects[1])[0], LineLayout::kX1),
              static_cast<double>(Elements(objects[0]).size()));
}

TEST_F(DosDrawingTest, ConversionOfAnObjectStopsAtAnElementThatGivesNoRecord) {
    // Its length is valid, so the file passes the checks for damage; only the conversion has no
    // record for it.
    Bytes unknown = Element(5, 12);  // a type that is not converted
    DosObjectSpec first;
    first.layer = 'A';
    DosObjectSpec second;
    second.layer = 'B';
    second.name = "KERB";
    const std::string path =
        WriteDos("stop.drg", DosHeader('c'),
                 {DosObject(first, {DosLine(1, 0, 1, 10), unknown, DosLine(2, 0, 2, 10)}),
                  DosObject(second, {DosLine(3, 0, 3, 10), DosLine(4, 0, 4, 10)})});
    ASSERT_EQ(cadLoadDosDrawing(Engine(), path, 0, 0, 1, 1, 0), 1);
    auto objects = Objects(Engine());
    ASSERT_EQ(objects.size(), 2u);
    // The line behind the unconverted element is not taken; the next DOS
    // object is converted whole.
    ASSERT_EQ(Elements(objects[0]).size(), 1u);
    EXPECT_EQ(cadGet<double>(Elements(objects[0])[0], LineLayout::kX1), 1);
    // The length covers the header and the one line taken, so nothing of the skipped elements is
    // counted in.
    EXPECT_EQ(tPatternHeader(objects[0].data()).GetObjectLength(), kPatternHeaderLength + kLineLength);
    EXPECT_STREQ(tPatternHeader(objects[1].data()).GetName(), "KERB");
    EXPECT_EQ(Elements(objects[1]).size(), 2u);
}

TEST_F(DosDrawingTest, SplittingALongObjectKeepsEveryElementAndGivesEachPartItsExtents) {
    cadMaxPatternSize = 1000;
    Bytes buffer(kPatternHeaderLength, 0);
    std::memcpy(buffer.data(), Engine().GetPrototype(kRecPatternHeader), kPatternHeaderLength);
    tPatternHeader(buffer.data()).SetName("BIG");
    // Line i runs from 100 * i to 100 * i + 50, so every line has an x of its own and the extents
    // of each part can be told from its first and last line.
    for (int i = 0; i < 40; ++i) {
        Bytes line = FromPrototype(kRecLine);
        cadPut<double>(line.data(), LineLayout::kX1, 100.0 * i);
        cadPut<double>(line.data(), LineLayout::kX2, 100.0 * i + 50);
        buffer.insert(buffer.end(), line.begin(), line.end());
    }
    // Adding the lines made the vector longer but not the length in the header. It has to be set
    // before the split, which gets nothing but the buffer to go by.
    tPatternHeader(buffer.data()).SetObjectLength(static_cast<std::int32_t>(buffer.size()));
    // The result comes back in the same buffer as several complete objects, one behind the other.
    cadSplitLongObject(Engine(), buffer);
    std::vector<std::int32_t> sequences;
    int lines = 0;
    double nextX = 0;
    for (std::size_t at = 0; at < buffer.size();) {
        // Each part is copied by the length in its own header, which is also what leads to the
        // start of the next one.
        Bytes part(buffer.begin() + static_cast<std::ptrdiff_t>(at),
                   buffer.begin() + static_cast<std::ptrdiff_t>(at) +
                       tPatternHeader(buffer.data() + at).GetObjectLength());
        tPatternHeader h(part.data());
        ASSERT_TRUE(h.IsPatternHeader());
        EXPECT_LE(h.GetObjectLength(), cadMaxPatternSize);
        EXPECT_STREQ(h.GetName(), "BIG");
        auto elements = Elements(part);
        ASSERT_FALSE(elements.empty());
        EXPECT_EQ(h.Get(PatternLayout::kMinX), cadGet<double>(elements.front(), LineLayout::kX1));
        EXPECT_EQ(h.Get(PatternLayout::kMaxX), cadGet<double>(elements.back(), LineLayout::kX2));
        // The first part keeps the hook of the original object; the parts behind it get theirs
        // from their first line.
        if (at > 0) {
            EXPECT_EQ(h.Get(PatternLayout::kHookX), cadGet<double>(elements.front(), LineLayout::kX1));
        }
        for (std::uint8_t* e : elements) {
            // nextX runs on across the parts, so a line that was lost, doubled or moved to another
            // place fails here.
            EXPECT_EQ(cadGet<double>(e, LineLayout::kX1), nextX);
            nextX += 100;
            ++lines;
        }
        sequences.push_back(h.GetSequence());
        at += static_cast<std::size_t>(h.GetObjectLength());
    }
    EXPECT_EQ(lines, 40);
    // 40 lines at 1000 bytes an object need several parts; with fewer than three, splitting just
    // once would go unnoticed.
    ASSERT_GE(sequences.size(), 3u);
    // Compares the further parts with the first one, whose sequence number they must not repeat.
    for (std::size_t i = 1; i < sequences.size(); ++i)
        EXPECT_NE(sequences[i], sequences[0]);
}

TEST_F(DosDrawingTest, LoadIntoAnEmptyWindowThroughAMergeStillTakesTheHeaderOver) {
    const std::string path = WriteDos("merge.drg", DosHeader('c'), {DosObject({}, {DosLine(0, 0, 1, 1)})});
    // The request asks for a merge, but with nothing in the drawing there is no scale or origin to
    // fit in with, so the header of the file is used as in a fresh load.
    tDrgLoadRequest request{path, 0};
    ASSERT_EQ(cadLoadDrawing(Engine(), request), 1);
    EXPECT_EQ(cadGet<float>(Engine().GetDrawingState().GetHeader(), DrgLayout::kScale), 200.0f);
    EXPECT_EQ(cadGet<double>(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale),
              200.0);
}

TEST_F(DosDrawingTest, MergeAsksForTheReferencePointScaleAndRotation) {
    // The line added between the two addpat calls becomes the object MINE. Without it the drawing
    // would be empty and the load would take the header over without asking.
    Engine().GetVirtualDrawing().addpat("MINE");
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("");
    // Set to the scale of the DOS drawing, also 200, so the factor 2 in the answers accounts for
    // the whole change in size.
    cadPut(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale, 200.0);
    // The DOS reference point (1000, 2000) goes to (50000, 60000), scaled by 2, turned 90 degrees.
    const std::string path =
        WriteDos("part.drg", DosHeader('c'), {DosObject({}, {DosLine(1000, 2000, 1010, 2000)})});
    ASSERT_TRUE(cadMacroState().SetTypedAhead("50000,60000 2,90"));
    // Makes the questions of the merge take their answers from the typed text: first the point,
    // then the scale, then the rotation.
    cadMacroState().TextActive = 1;
    ASSERT_EQ(cadLoadDosDrawing(Engine(), path, 0, 0, 1, 1, 0), 1);
    cadMacroState().TextActive = 0;
    auto objects = Objects(Engine());
    ASSERT_EQ(objects.size(), 2u);
    Bytes& merged = objects[1];
    std::uint8_t* line = Elements(merged)[0];
    EXPECT_NEAR(cadGet<double>(line, LineLayout::kX1), 50000, 1e-6);
    EXPECT_NEAR(cadGet<double>(line, LineLayout::kY1), 60000, 1e-6);
    EXPECT_NEAR(cadGet<double>(line, LineLayout::kX2), 50000, 1e-6);
    // The end lies (10, 0) from the reference point; doubled it is (20, 0) and turned by 90
    // degrees (0, 20), which ends at (50000, 60020). The small tolerance allows for the rounding
    // of sine and cosine.
    EXPECT_NEAR(cadGet<double>(line, LineLayout::kY2), 60020, 1e-6);
    EXPECT_EQ(tPatternHeader(merged.data()).GetMark(), 1);
    EXPECT_STREQ(tPatternHeader(objects[0].data()).GetName(), "MINE");
}

TEST_F(DosDrawingTest, SurveyorDrawingsOfOtherHemispheresAreNotMerged) {
    Engine().GetVirtualDrawing().addpat("MINE");
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("");
    std::uint8_t* d = Engine().GetDrawingState().GetDrawingDefaults();
    // Switch 0 makes this a surveyor drawing like the one in the file. The hemispheres are
    // compared between two such drawings.
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch, 0);
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kReverse, 0);  // the drawing is of hemisphere 0
    Engine().GetLayerTable().Add("WALLS");
    Engine().GetLayerTable().Add("ROADS");
    // Counted after the two extra layers are in, so the later checks show that the refusal neither
    // adds to the table nor cuts it back.
    const int layers = Engine().GetLayerTable().GetCount();
    // Objects on three layers of their own, which the refused merge must not add.
    std::vector<Bytes> objects;
    for (char letter : {'A', 'B', 'C'}) {
        DosObjectSpec spec;
        spec.layer = letter;
        objects.push_back(DosObject(spec, {DosLine(0, 0, 1, 1)}));
    }
    const std::string path = WriteDos("south.drg", DosHeader('c', 0), objects);
    // The refusal gives 0 here, and the loader further down turns it into -1.
    EXPECT_EQ(cadLoadDosDrawing(Engine(), path, 0, 0, 1, 1, 0), 0);
    EXPECT_NE(Messages().find("different Hemispheres"), std::string::npos);
    EXPECT_EQ(Objects(Engine()).size(), 1u);
    EXPECT_EQ(Engine().GetLayerTable().GetCount(), layers);
    // Through the loader: the refusal is the only message, no DRG reading follows.
    uiClearAnswers();
    EXPECT_EQ(cadLoadDrawing(Engine(), {path, 0}), -1);
    // A second record would mean that the loader had gone on to try the file as a DRG drawing.
    ASSERT_EQ(uiModalRecords().size(), 1u) << Messages();
    EXPECT_EQ(Engine().GetLayerTable().GetCount(), layers);
}

TEST_F(DosDrawingTest, ObjectsPlacedBeyondTheEdgeOfTheWorldAreLeftOutWithAWarning) {
    Engine().GetVirtualDrawing().addpat("MINE");
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("");
    std::uint8_t* d = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch, 0);
    // Reverse 1 puts this drawing in the hemisphere of the file; with 0 the merge would be
    // refused, as in the test before, and no object would be placed.
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kReverse, 1);
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode, 1);
    // A surveyor drawing whose origin lies so far off that its offset overflows.
    Bytes header = DosHeader('c', 0);
    // The value itself is still a finite double, just within the limit of about 1.8e308. It is the
    // arithmetic for the offset that goes beyond it.
    Put<double>(header, DosHeaderLayout::kOriginX, -1.7e308);
    const std::string path = WriteDos(
        "far.drg", header, {DosObject({}, {DosLine(0, 0, 1, 1)}), DosObject({}, {DosLine(2, 2, 3, 3)})});
    uiClearAnswers();
    // Leaving objects out counts as success, even when none of the file's objects remains; the
    // user learns of it from the warning.
    EXPECT_EQ(cadLoadDosDrawing(Engine(), path, 0, 0, 1, 1, 0), 1);
    EXPECT_NE(Messages().find("2 objects placed beyond the edge of the world were left out"),
              std::string::npos)
        << Messages();
    auto objects = Objects(Engine());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_STREQ(tPatternHeader(objects[0].data()).GetName(), "MINE");
}

TEST_F(DosDrawingTest, AFileWhoseLengthWasNeverWrittenIsRefused) {
    // Cut after its first object: without its stored length nothing shows what is missing.
    Bytes file = DosHeader('c');
    const Bytes object = DosObject({}, {DosLine(0, 0, 5, 5)});
    file.insert(file.end(), object.begin(), object.end());
    // WriteDos would fill in the correct length, so this file is put together by hand with a zero
    // in its place.
    Put<std::int32_t>(file, 3, 0);
    const std::string path = PathOf("unfinished.drg");
    WriteBytes(path, file);
    auto target = MergeTarget();
    const int layers = target->GetLayerTable().GetCount();
    uiClearAnswers();
    EXPECT_EQ(cadLoadDrawing(*target, {path, 0}), -1);
    // The loader must stop after this refusal and not read the file again in the other format.
    ASSERT_EQ(uiModalRecords().size(), 1u) << Messages();
    EXPECT_NE(Messages().find("length was never written"), std::string::npos) << Messages();
    // Offset 3 is where the length is stored, so the message points to the field at fault.
    EXPECT_NE(Messages().find(path + " at offset 3"), std::string::npos) << Messages();
    EXPECT_EQ(ObjectsWithElements(*target), 1);
    EXPECT_EQ(target->GetLayerTable().GetCount(), layers);
}

TEST_F(DosDrawingTest, DamagedFilesAreRefusedWithNameAndPositionAndNothingChanges) {
    struct Case {
        const char* what;
        // Changes the bytes of one object before it goes into the file, so offsets inside a case
        // count from the start of that object.
        std::function<void(Bytes&)> damage;
        std::size_t offset;  // of the fault, from the start of the file
    };
    // Two sound objects, then the one damaged: the first starts at 254, the
    // second at 254 + 100, the third at 254 + 200.
    const std::size_t third = 254 + 200;
    // The numbers are chosen against sound values: a total of 40 is less than the 78 bytes of the
    // header, 5000 is more than the rest of the file, and an element of 30 from byte 78 would end
    // at 108 in an object of 100.
    const std::vector<Case> cases = {
        {"header length byte", [](Bytes& o) { o[0] = 77; }, third},
        {"record type", [](Bytes& o) { o[1] = 3; }, third},
        {"total below the header", [](Bytes& o) { Put<std::uint16_t>(o, 3, 40); }, third},
        {"total past the file", [](Bytes& o) { Put<std::uint16_t>(o, 3, 5000); }, third},
        {"element of length zero", [](Bytes& o) { o[78] = 0; }, third + 78},
        {"element past its object", [](Bytes& o) { o[78] = 30; }, third + 78},
        {"line too short for its fields",
         [](Bytes& o) {
             // The shortened line ends at 78 + 12 = 90, where an element of 10 bytes fills the
             // object exactly to 100. The lengths add up, so only the check of a line against the
             // size of its own fields can find the fault.
             o[78] = 12;
             o[90] = 10;
             o[91] = 99;
         },
         third + 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target already has an object and its own layers, so a merge that added anything
        // before finding the fault would show in the counts.
        auto target = FreshEngine();
        target->GetVirtualDrawing().addpat("MINE");
        std::vector<std::uint8_t> line = FromPrototype(kRecLine);
        target->AddRecord(line.data());
        target->GetVirtualDrawing().addpat("");
        const int layersBefore = target->GetLayerTable().GetCount();
        const bool dirtyBefore = target->IsDataDirty();
        // A copy of the whole header, so the comparison afterwards covers fields that no test
        // names.
        Bytes header(target->GetDrawingState().GetHeader(),
                     target->GetDrawingState().GetHeader() + kDrgHeaderLength);
        // A header and one line: the sound objects are 100 bytes long.
        DosObjectSpec spec;
        spec.layer = 'Q';
        Bytes sound = DosObject(spec, {DosLine(0, 0, 5, 5)});
        // The offsets in the table are built on this size; if it changed, the third object would
        // no longer start at 454.
        ASSERT_EQ(sound.size(), 100u);
        Bytes bad = DosObject(spec, {DosLine(0, 0, 1, 1)});
        c.damage(bad);
        // The damage comes last on purpose. The two sound objects must stay out as well, which
        // requires the file to be checked to its end before the first one is added.
        const std::string path = WriteDos("bad.drg", DosHeader('c'), {sound, sound, bad});
        // Also empties the list of messages shown, so the count of one below belongs to this
        // round.
        uiClearAnswers();
        tDrgLoadRequest request{path, 0};
        EXPECT_EQ(cadLoadDrawing(*target, request), -1);
        const std::string messages = Messages();
        EXPECT_NE(messages.find(path + " at offset " + std::to_string(c.offset)), std::string::npos)
            << messages;
        EXPECT_EQ(uiModalRecords().size(), 1u) << messages;  // not read again as a DRG drawing
        EXPECT_EQ(Objects(*target).size(), 1u);
        EXPECT_EQ(target->GetLayerTable().GetCount(), layersBefore);
        EXPECT_EQ(0, std::memcmp(header.data(), target->GetDrawingState().GetHeader(), kDrgHeaderLength));
        EXPECT_EQ(target->IsDataDirty(), dirtyBefore);
    }
}

TEST_F(DosDrawingTest, FilesThatAreNotDosDrawingsAreLeftToTheDrgReaderSilently) {
    // Any variant byte other than 'c' and 'C' would do: the file has a full DOS header but doesn't
    // claim to be one of the two formats.
    Bytes header = DosHeader('x');
    const std::string other = WriteDos("other.drg", header, {});
    EXPECT_EQ(cadOpenDosDrawing(other), nullptr);
    // 100 bytes are fewer than the 254 of the header, so the file must be turned away before its
    // fields are read.
    WriteBytes(PathOf("tiny.drg"), Bytes(100, 1));
    EXPECT_EQ(cadOpenDosDrawing(PathOf("tiny.drg")), nullptr);
    // These files may be perfectly good DRG drawings, so no message may appear at this stage.
    EXPECT_TRUE(uiModalRecords().empty());
    auto later = cadOpenDosDrawing(WriteDos("later.drg", DosHeader('C'), {}));
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->IsLaterVariant());
}

TEST_F(DosDrawingTest, LayerNamesOfLetters) {
    // Capitals keep their name. Small letters get a prefix, so 'a' and 'A' stay apart even where
    // names are compared without regard to case. Other characters are named by their code, such as
    // 91 for '[', except '^'.
    const std::vector<std::pair<int, std::string>> cases = {
        {'A', "A"},       {'Z', "Z"},        {'^', "EMBEDDED_SYM"}, {'a', "LOWER_A"},
        {'z', "LOWER_Z"}, {'_', "LAYER_95"}, {'[', "LAYER_91"}};
    for (const auto& [letter, name] : cases)
        EXPECT_EQ(tDosLayerMap::LayerName(letter), name) << letter;
    tDosLayerMap map;
    map.Clear();
    // '@' comes directly before 'A' and 200 lies far behind 'z'; both are outside the letters of
    // the map and fall back to layer 0.
    EXPECT_EQ(map.GetLayer('@'), 0);
    EXPECT_EQ(map.GetLayer(200), 0);
}

class DosPenMapTest : public DosDrawingTest {
public:
    std::string IniPath() const { return PathOf("CAD.INI"); }
    // Reads the file from disk at each call, so a test sees what a save really wrote and not what
    // the list holds in memory.
    std::string IniText() const {
        std::ifstream in(IniPath());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(DosPenMapTest, SavingWritesOnlyTheEntriesThatDifferAndLoadReadsThemBack) {
    {
        // The list lives in a block of its own and is gone before the file is read back and opened
        // a second time.
        INI_LIST ini(IniPath().c_str());
        ini.SetString("ToDosPens", "CADPEN9", "1");  // an old entry the save replaces
        ini.SetString("Other", "Key", "kept");
        // A new map sends a number to itself, which is why 200 to 3 is saved while 199, still 199,
        // has no entry.
        tDosPenMap map;
        map.toDosPens[200] = 3;
        map.fromDosPens[17] = 255;
        map.fromDosLinetypes[4] = 7;
        ASSERT_TRUE(map.Save(&ini));
    }
    const std::string text = IniText();
    EXPECT_NE(text.find("CADPEN200=3"), std::string::npos);
    EXPECT_NE(text.find("OLDDosPen17=255"), std::string::npos);
    EXPECT_NE(text.find("OLDDosLinet4=7"), std::string::npos);
    // The missing equals sign is harmless here, as no pen whose number begins with 9 was changed.
    // The old entry has to vanish because saving clears what is no longer different.
    EXPECT_EQ(text.find("CADPEN9"), std::string::npos);
    EXPECT_EQ(text.find("CADPEN1="), std::string::npos);
    EXPECT_NE(text.find("kept"), std::string::npos);
    INI_LIST ini(IniPath().c_str());
    tDosPenMap loaded;
    loaded.Load(&ini);
    EXPECT_EQ(loaded.toDosPens[200], 3);
    // An entry that isn't in the file must load as its own number, not as 0.
    EXPECT_EQ(loaded.toDosPens[199], 199);
    EXPECT_EQ(loaded.fromDosPens[17], 255);
    EXPECT_EQ(loaded.fromDosLinetypes[4], 7);

    // Saving an unchanged map takes out the entries written above. If they stayed, the next load
    // would bring the old mapping back.
    tDosPenMap defaults;
    ASSERT_TRUE(defaults.Save(&ini));
    const std::string empty = IniText();
    // The keys are searched without their numbers, so a single leftover entry of one of the four
    // groups is enough to fail.
    for (const char* key : {"CADPEN", "CADLinet", "OLDDosPen", "OLDDosLinet"})
        EXPECT_EQ(empty.find(key), std::string::npos) << key;
}

TEST_F(DosPenMapTest, DialogEditsBothDirectionsAndOkSavesTheMap) {
    INI_LIST ini(IniPath().c_str());
    // From DOS: DOS pen 5 uses pen 40; line type 2 uses 9. Then to DOS: pen 200 becomes DOS pen 11.
    uiQueueAnswer(IDOK,
                  "select 102 5;select 104 40;select 106 2;select 108 9;press 120;"
                  "select 102 200;select 104 11");
    COldDosSettingsDlg dialog(nullptr, &ini);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Map().fromDosPens[5], 40);
    EXPECT_EQ(dialog.Map().fromDosLinetypes[2], 9);
    EXPECT_EQ(dialog.Map().toDosPens[200], 11);
    // Pen 5 was mapped while the dialog showed the other direction. The same controls serve both
    // after the button is pressed, so this checks that the edit went to one map alone.
    EXPECT_EQ(dialog.Map().toDosPens[5], 5);
    const std::string text = IniText();
    EXPECT_NE(text.find("OLDDosPen5=40"), std::string::npos);
    EXPECT_NE(text.find("CADPEN200=11"), std::string::npos);
    EXPECT_NE(text.find("OLDDosLinet2=9"), std::string::npos);

    // Reopened: selecting an entry shows what it maps to; Cancel saves nothing.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "select 102 5;select 104 41");
    COldDosSettingsDlg again(nullptr, &ini);
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    // The edit is made in the dialog's own map at once, so it shows 41 even after Cancel, while
    // the file below still has 40.
    EXPECT_EQ(again.Map().fromDosPens[5], 41);
    EXPECT_NE(IniText().find("OLDDosPen5=40"), std::string::npos);
}

TEST_F(DosPenMapTest, VerbShowsTheDialogUnlessInputIsWaiting) {
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Engine().ExecuteCommandLine("DOSCADSETTINGS"), 0);
    bool shown = false;
    // The list also records other kinds of message, so it is searched for a dialog instead of
    // being compared by its length.
    for (const ModalRecord& r : uiModalRecords())
        shown |= r.kind == "Dialog";
    EXPECT_TRUE(shown);
    uiClearAnswers();
    // The 1 behind the verb is waiting input. The verb then returns without opening the dialog,
    // which would otherwise stop a running macro until someone answered.
    EXPECT_EQ(Engine().ExecuteCommandLine("DOSCADSETTINGS 1"), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
