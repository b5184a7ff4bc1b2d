/*
 * Damages copies of small, well-formed objects and expects the checker to name the fault by its
 * code, then does the same to a drawing in memory, where the fault is reported by offset. The
 * later tests move an element and grow or cut a bitmap record, and verify that the stored lengths
 * still lead from one record to the next. An object is a 124-byte header followed by records that
 * start with a 32-bit length and a 16-bit type, so one wrong length loses everything behind it.
 */
#include <functional>

#include "cad/store/object_check.h"
#include "store_fixture.h"

namespace {

class ObjectCheck : public StoreTest {
public:
    // Builds the object in the drawing but returns a copy of its bytes, so a test can damage it
    // without touching the store. InitCurrentPattern then starts the current object afresh;
    // otherwise a second call would also return the first call's records.
    std::vector<std::uint8_t> Object(std::initializer_list<std::int16_t> types) {
        for (std::int16_t t : types) {
            // A deleted element is a line record with only its type overwritten, so it keeps the
            // line's length of 60 and a walk can still step over it.
            auto r = FromPrototype(t == kRecDeleted ? int(kRecLine) : int(t));
            if (t == kRecDeleted)
                cadPut(r.data(), 4, t);
            Engine().AddRecord(r.data());
        }
        std::uint8_t* current = Drawing().CurrentObject();
        std::vector<std::uint8_t> copy(current, current + tPatternHeader(current).GetObjectLength());
        Drawing().InitCurrentPattern("X");
        return copy;
    }
    int Check(std::vector<std::uint8_t>& o, std::string* text = nullptr) {
        return cadCheckObject(o.data(), o.data() + o.size(), 2, 0, text);
    }
};

TEST_F(ObjectCheck, CodesOfTheFirstFault) {
    auto good = Object({kRecLine, kRecText});
    EXPECT_EQ(0, Check(good));
    struct Case {
        std::function<void(std::vector<std::uint8_t>&)> damage;
        int code;
    } cases[] = {
        {[](auto& o) { cadPut<std::int16_t>(o.data(), 4, 3); }, kCheckHeader},
        {[](auto& o) { tPatternHeader(o.data()).SetObjectLength(100); }, kCheckHeader},
        {[](auto& o) { tPatternHeader(o.data()).SetLayer(2); }, kCheckLayer},
        {[](auto& o) { std::memset(o.data() + PatternLayout::kName, 'A', 16); }, kCheckNames},
        {[](auto& o) { tPatternHeader(o.data()).Set(PatternLayout::kMaxX, 1e101); }, kCheckWorld},
        {[](auto& o) { cadPut<std::int16_t>(o.data(), kPatternHeaderLength + 4, 49); }, kCheckElementType},
        {[](auto& o) { cadPut<std::int32_t>(o.data(), kPatternHeaderLength, 4); }, kCheckElementLength},
        {[](auto& o) { cadPut<std::int32_t>(o.data(), kPatternHeaderLength, 70000); }, kCheckElementLength},
        // The text, the object's last element, filled to the end of its record.
        {[](auto& o) {
             const std::size_t text = kPatternHeaderLength + kLineLength + TextLayout::kText;
             std::memset(o.data() + text, 'A', o.size() - text);
         },
         kCheckElementLength},
        {[](auto& o) { tPatternHeader(o.data()).SetHatch(5); }, kCheckHatchElements},
    };
    for (const Case& c : cases) {
        // Each row damages a fresh copy, so one fault cannot carry over and hide the code the next
        // row expects.
        auto o = good;
        c.damage(o);
        EXPECT_EQ(c.code, Check(o));
    }
    auto deleted = Object({kRecLine, kRecDeleted, kRecDeleted});
    std::string text;
    EXPECT_EQ(kCheckDeletedElements, Check(deleted, &text));
    EXPECT_NE(std::string::npos, text.find(" --> warning object contains 2 elements marked for deletion"));
    // The length 304 is the 124-byte header plus three records of 60, as elements marked for
    // deletion still take up their space.
    EXPECT_EQ(0u, text.find("Object 'A X' headlen=124 headid=2 length=304 layer=0 hatch=0"));
}

TEST_F(ObjectCheck, ElementLengthMustFitItsKindsLayout) {
    // One element of the type, its record (and the object) cut or grown to a length.
    const auto withLength = [&](int type, std::int32_t length) {
        auto o = Object({static_cast<std::int16_t>(type)});
        o.resize(static_cast<std::size_t>(kPatternHeaderLength + length));
        // The record's and the object's lengths are made to agree, so that only the rule for the
        // element's kind can fail.
        cadPut(o.data(), kPatternHeaderLength, length);
        tPatternHeader(o.data()).SetObjectLength(kPatternHeaderLength + length);
        return o;
    };
    // An arc must have exactly its fixed length, and two bytes more is already a fault. A text
    // needs room for at least its terminating zero and may not pass its maximum. A polyline
    // without vertices is accepted.
    struct Case {
        int type;
        std::int32_t length;
        int code;
    } cases[] = {
        {kRecArc, kArcLength, 0},
        {kRecArc, 24, kCheckElementLength},
        {kRecArc, kArcLength + 2, kCheckElementLength},
        {kRecLine, kLineLength - 2, kCheckElementLength},
        {kRecText, cadTextRecordLength(kRecText, 0), 0},
        {kRecText, TextLayout::kText, kCheckElementLength},
        {kRecText, kTextMaxLength + 2, kCheckElementLength},
        {kRecAngularDim, AngularDimLayout::kText, kCheckElementLength},
        {kRecDataItem, DataItemLayout::kText, kCheckElementLength},
        {kRecPolyline, PolylineLayout::kVertices, 0},
        {kRecPolyline, PolylineLayout::kVertices - 2, kCheckElementLength},
        {kRecNewBitmap, kNewBitmapBaseLength - 30, kCheckElementLength},
        {kRecPoint, 24, kCheckElementLength},
        {kRecBlockInsert, 24, kCheckElementLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " of length " + std::to_string(c.length));
        auto o = withLength(c.type, c.length);
        EXPECT_EQ(c.code, Check(o));
    }
}

TEST_F(ObjectCheck, SanityCheckOfTheDrawingInMemoryNamesTheOffset) {
    for (int i = 0; i < 3; ++i) {
        AddLine(0, 0, 1, 1);
        Drawing().addpat("_");
    }
    EXPECT_TRUE(Drawing().CheckStoredObjects());
    // Each object takes 124 + 60 = 184 bytes, so this is the second one, and 184 is the offset
    // from the first object that the message must name.
    std::uint8_t* second = Drawing().FirstObject() + kPatternHeaderLength + kLineLength;
    tPatternHeader(second).SetLayer(40);
    EXPECT_FALSE(Drawing().CheckStoredObjects());
    EXPECT_EQ("REM *** VMEM Sanity Check bad pattern at offset 184\n", Reported());
}

class ElementMoves : public StoreTest {};

// The line leaves its object for a new one at the front of the drawing. The new header carries the
// line's own bounds, with a minimum x of 7, and the old object is left with the text alone.
TEST_F(ElementMoves, ElementToTheBackIsDrawnFirst) {
    AddLine(0, 0, 1, 1);
    Drawing().addpat("_");
    AddText(5, 5, "front");
    std::uint8_t* line = AddLine(7, 7, 8, 8);
    tPatternHeader(Drawing().CurrentObject()).SetLayer(0);
    ASSERT_EQ(0, Drawing().MoveElementToBack(Drawing().CurrentObject(), line));
    Drawing().Purge();
    std::uint8_t* first = Drawing().FirstObject();
    tPatternHeader h(first);
    EXPECT_EQ(kPatternHeaderLength + kLineLength, h.GetObjectLength());
    EXPECT_EQ(7.0, cadGet<double>(h.FirstElement(), LineLayout::kX1));
    EXPECT_EQ(7.0, h.Get(PatternLayout::kMinX));
    std::vector<std::int32_t> lengths;
    for (std::uint8_t* p = first; p < Drawing().TopOfObjects(); p += tPatternHeader(p).GetObjectLength())
        lengths.push_back(tPatternHeader(p).GetObjectLength());
    EXPECT_EQ((std::vector<std::int32_t>{184, 184, kPatternHeaderLength + cadTextRecordLength(kRecText, 5)}),
              lengths);
}

TEST_F(ElementMoves, BitmapClipOutlineIsSetAndTrimmed) {
    auto r = FromPrototype(kRecNewBitmap);
    cadPut(r.data(), BitmapLayout::kX, 100.0);
    cadPut(r.data(), BitmapLayout::kRotation, 90.0);
    std::uint8_t* bitmap = Engine().AddRecord(r.data());
    AddLine(0, 0, 1, 1);  // something behind it in the object
    std::uint8_t* object = Drawing().CurrentObject();
    // Two clip vertices of 30 bytes each add 60 to the record, so the line behind it is pushed
    // back and has to be found through the new length.
    ASSERT_EQ(0, Drawing().ReplaceBitmapData(object, bitmap, {{1, 2}, {3, 4}}));
    EXPECT_EQ(kNewBitmapBaseLength + 60, cadRecordLength(bitmap));
    EXPECT_EQ(2, cadGet<std::int16_t>(bitmap, BitmapLayout::kClipCount));
    EXPECT_EQ(3.0, cadGet<double>(bitmap, BitmapLayout::kClipVertices + 30));
    std::uint8_t* line = bitmap + cadRecordLength(bitmap);
    EXPECT_EQ(kRecLine, cadRecordType(line));
    ASSERT_EQ(0, Drawing().TrimBitmapRecord(object, bitmap));
    EXPECT_EQ(kNewBitmapBaseLength, cadRecordLength(bitmap));
    EXPECT_EQ(0, cadGet<std::int16_t>(bitmap, BitmapLayout::kClipCount));
    EXPECT_EQ(0.0, cadGet<double>(bitmap, BitmapLayout::kClipVertices));
    EXPECT_EQ(kRecLine, cadRecordType(bitmap + kNewBitmapBaseLength));
    EXPECT_EQ(tPatternHeader(object).GetObjectLength(), Drawing().CurrentObjectEnd() - object);
    EXPECT_EQ(-1, Drawing().TrimBitmapRecord(object, bitmap));  // nothing left to cut

    // tiles are stored in the image's frame: turned back by its rotation
    ASSERT_EQ(0, Drawing().SetBitmapTiles({{100, 10}}, object, bitmap));
    std::uint8_t* stored = tPatternHeader(Drawing().FirstObject()).FirstElement();
    // Relative to the image at x 100 the tile is (0, 10); turned back by 90 degrees it is (10, 0),
    // which gives x 110 and y 0. The tolerance absorbs the rounding of sine and cosine.
    EXPECT_NEAR(110.0, cadGet<double>(stored, BitmapLayout::kClipVertices), 1e-9);
    EXPECT_NEAR(0.0, cadGet<double>(stored, BitmapLayout::kClipVertices + 8), 1e-9);
}

}  // namespace
