// What every edit relies on: name patterns and the default parent name, the
// rectangle tests, the point transform, the vertex flag bits, the transform
// scope and element filter in transforms and copies, and the copy of marked
// objects.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "cad/edit/edit_primitives.h"
#include "cad/engine/object_content.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "drg_fixture.h"

namespace {

// A result of 0 is a match. Otherwise the sign follows the first differing character, pattern
// against name: "ABD" gives 1 against "ABC", "ABB" gives -1. A difference in length gives 1
// whichever side is longer, so a nonzero result can't be used to sort names. Case counts: "wall"
// gives 1 against "WALL".
TEST(NamePatterns, OneWordAgainstOneName) {
    struct Case {
        const char* pattern;
        const char* name;
        int result;
    } cases[] = {
        {"WALL", "WALL", 0}, {"AB", "ABC", 1},  // the name is longer
        {"AB*", "ABC", 0},   {"AB*", "AB", 0},  // '*' also matches nothing
        {"W?", "WX", 0},     {"W?", "W", 1},    // '?' does not match the end
        {"ABD", "ABC", 1},   {"ABB", "ABC", -1}, {"ABC", "AB", 1},   {"wall", "WALL", 1}, {"*", "", 0},
        {"", "", 0},         {"", "A", 1},       {"A*B", "AXYZ", 0},  // nothing after '*' is looked at
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadMatchName(c.pattern, c.name), c.result) << c.pattern << " / " << c.name;
}

TEST(NamePatterns, OneWordTakesTheDefaultParentName) {
    // The default is shared by the whole library and another test here changes it, so it is set
    // before the rows that rely on it. A one-word pattern is tested as if "A" stood in front:
    // "WALL" finds WALL under parent A but not under B, while "* WALL" finds it under either.
    cadSetDefaultParentName("A");
    struct Case {
        const char* parent;
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"A", "WALL", "WALL", true},    {"B", "WALL", "WALL", false}, {"B", "WALL", "* WALL", true},
        {"A", "W", "A W*", true},       {"A", "WALL", "A W*", true},  {"A", "WX1", "A W*", true},
        {"B", "WALL", "A W*", false},   {"A", "WX", "A W?", true},    {"A", "W", "A W?", false},
        {"A", "WALL", "A  WALL", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadMatchParentName(c.parent, c.name, c.pattern), c.match)
            << c.parent << " " << c.name << " by " << c.pattern;
}

TEST(NamePatterns, WordsAreCutToNineteenCharacters) {
    // The twentieth character and beyond are not part of the word.
    EXPECT_TRUE(cadMatchParentName("A", "ABCDEFGHIJKLMNOPQRS", "A ABCDEFGHIJKLMNOPQRSTUV"));
    // The cut applies to the pattern word, not to the name. Here the pattern shrinks to A..S while
    // the name still ends in T, so the name is one character longer and a twenty-character name
    // isn't matched even by its own spelling.
    EXPECT_FALSE(cadMatchParentName("A", "ABCDEFGHIJKLMNOPQRST", "A ABCDEFGHIJKLMNOPQRST"));
}

TEST(Rectangles, TestsAndIntersection) {
    const CadRect a{0, 0, 10, 10}, touching{10, 0, 20, 10}, apart{11, 0, 20, 10};
    // Rectangles that share only an edge are not disjoint; the edge at x = 10 belongs to both.
    // Disjoint needs a real gap, such as 10 to 11 below, and holds in either argument order.
    EXPECT_FALSE(cadRectsDisjoint(a, touching));
    EXPECT_TRUE(cadRectsDisjoint(a, apart));
    EXPECT_TRUE(cadRectsDisjoint(apart, a));
    CadRect out;
    EXPECT_EQ(&cadRectIntersection(out, a, touching), &out);
    // The overlap of touching rectangles has no width but is still valid: left and right are both
    // 10 and the height runs from 0 to 10.
    EXPECT_EQ(out.left, 10);
    EXPECT_EQ(out.bottom, 0);
    EXPECT_EQ(out.right, 10);
    EXPECT_EQ(out.top, 10);
    cadRectIntersection(out, a, apart);
    // With no overlap the result is an inside-out rectangle, minima huge and maxima hugely
    // negative. Callers can recognise it by left > right, and the previous result left in out is
    // fully overwritten.
    EXPECT_EQ(out.left, 9.9e100);
    EXPECT_EQ(out.bottom, 9.9e100);
    EXPECT_EQ(out.right, -9.9e100);
    EXPECT_EQ(out.top, -9.9e100);
    // Larger of the lower bounds, smaller of the upper ones: left max(0, 5) = 5, bottom max(0, -5)
    // = 0, right min(10, 15) = 10, top min(10, 5) = 5.
    cadRectIntersection(out, a, CadRect{5, -5, 15, 5});
    EXPECT_EQ((std::vector<double>{out.left, out.bottom, out.right, out.top}),
              (std::vector<double>{5, 0, 10, 5}));

    // The inner rectangle is the first argument and the outer one the second. Containment is
    // strict on the edges, so a rectangle lying against the outer border isn't contained.
    EXPECT_TRUE(cadRectContains(CadRect{1, 1, 9, 9}, a));
    EXPECT_FALSE(cadRectContains(CadRect{0, 1, 9, 9}, a));  // a shared edge
    EXPECT_FALSE(cadRectContains(a, CadRect{1, 1, 9, 9}));

    // Extending must start from Empty, not from zeros: the first point then sets all four sides,
    // where a zeroed rectangle would wrongly keep the origin inside. The second point moves just
    // the sides it passes, left from 3 to -1 and top from -4 to 7.
    CadRect grown = CadRect::Empty();
    cadExtendRect(3, -4, grown);
    EXPECT_EQ((std::vector<double>{grown.left, grown.bottom, grown.right, grown.top}),
              (std::vector<double>{3, -4, 3, -4}));
    cadExtendRect(-1, 7, grown);
    EXPECT_EQ((std::vector<double>{grown.left, grown.bottom, grown.right, grown.top}),
              (std::vector<double>{-1, -4, 3, 7}));
}

TEST(PointTransform, RotatesAboutTheCentreThenScalesThenShifts) {
    double x = 2, y = 1;
    // After the point come shift (5, 0), centre (1, 1), cosine 0, sine 1 and the two scales. The
    // offset from the centre, (1, 0), turns to (0, 1), which puts the point at (1, 2), and the
    // shift makes it (6, 2).
    cadRotateScalePoint(x, y, 5, 0, 1, 1, 0, 1, 1, 1);
    EXPECT_DOUBLE_EQ(x, 6);
    EXPECT_DOUBLE_EQ(y, 2);
    // The scale acts along the drawing's axes after the rotation: (1, 0) about
    // the origin turned a quarter is (0, 1), then y doubled.
    x = 1, y = 0;
    // Unequal scales expose the order of the steps. Scaling first would stretch x by 3 and then
    // turn it, giving (0, 3) instead of (0, 2).
    cadRotateScalePoint(x, y, 0, 0, 0, 0, 0, 1, 3, 2);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 2);
    x = 4, y = -3;
    cadRotateScalePoint(x, y, 10, 20, 0, 0, 1, 0, 1, 1);  // a pure move
    EXPECT_DOUBLE_EQ(x, 14);
    EXPECT_DOUBLE_EQ(y, 17);
}

TEST(PolylineVertexFlags, EachAccessorKeepsTheOtherBits) {
    tPolylineVertex v;
    // The upper ten bits start set so that any setter that overwrites the whole word shows up.
    // Below them lie the kind in bits 0 to 3 and two single flags in bits 4 and 5.
    v.flags = 0xFFC0;
    // An argument of 3 has two bits set, yet just bit 4 may change; the second must not spill into
    // bit 5.
    v.SetBit4(3);
    v.SetBit5(1);
    v.SetKind(kVertexCcwCentre);
    EXPECT_EQ(v.flags, 0xFFC0 | 16 | 32 | 2);
    v.SetKind(0x1F);  // only the kind's four bits are taken
    EXPECT_EQ(v.GetKind(), 15);
    EXPECT_EQ(v.GetBit4(), 1);
    EXPECT_EQ(v.GetBit5(), 1);
    v.SetBit4(2);  // only the lowest bit counts
    EXPECT_EQ(v.GetBit4(), 0);
    EXPECT_EQ(v.GetBit5(), 1);
    EXPECT_EQ(v.flags & 0xFFC0, 0xFFC0);
}

class EditPrimitivesTest : public StoreTest {
public:
    // These switches are globals that steer later copies and transforms. Resetting them here
    // covers a failed ASSERT, which leaves a test before its own reset line and would otherwise
    // carry the setting into the next test.
    void TearDown() override {
        cadSingleEntityMark = 0;
        cadTransformMode = kTransformNormal;
        cadDimensionUpdate = kDimensionUpdateNormal;
        StoreTest::TearDown();
    }
    // Stores an object of a line, a text and an arc under the name and mark;
    // the element marks are those given, in that order.
    void Store(const char* name, int mark, std::vector<int> elementMarks = {0, 0, 0}) {
        std::vector<std::uint8_t*> added = {AddLine(0, 0, 1000, 0), AddText(0, 0, "T"),
                                            AddArc(0, 0, 500, 0, 1.5707963267948966)};
        // The loop runs over the three added elements, so elementMarks needs at least three
        // entries.
        for (std::size_t i = 0; i < added.size(); ++i)
            tRecordFlags(added[i]).SetSelection(elementMarks[i]);
        // Name and mark are written before addpat, because addpat makes a new object current and a
        // later write would land on that one.
        tPatternHeader h(Drawing().CurrentObject());
        h.SetName(name);
        h.SetMark(static_cast<std::uint8_t>(mark));
        Drawing().addpat("_");
    }
    struct Stored {
        std::string name;
        int mark;
        std::int32_t sequence;
        std::vector<int> types, marks;
    };
    // Walks the stored objects header by header, each length leading to the next header. The
    // object still being built isn't included, so three stored objects and two copies give five
    // entries.
    std::vector<Stored> Objects() {
        std::vector<Stored> all;
        for (std::uint8_t* p = Drawing().FirstObject(); p < Drawing().TopOfObjects();
             p += tPatternHeader(p).GetObjectLength()) {
            Stored s{tPatternHeader(p).GetName(),
                     tPatternHeader(p).GetMark(),
                     tPatternHeader(p).GetSequence(),
                     {},
                     {}};
            cadForEachElement(p, [&](std::uint8_t* e) {
                s.types.push_back(cadRecordType(e));
                s.marks.push_back(cadRecordMark(e));
                return true;
            });
            all.push_back(s);
        }
        return all;
    }
};

TEST_F(EditPrimitivesTest, NewObjectsTakeTheLibraryWideDefaultParentName) {
    EXPECT_EQ(cadDefaultParentName(), "A");
    Drawing().addpat("FIRST");
    EXPECT_STREQ(tPatternHeader(Drawing().CurrentObject()).GetParentName(), "A");
    Engine().SetCurrentParentName("SEWERS_AND_DRAINS");  // cut to 15 characters
    EXPECT_EQ(cadDefaultParentName(), "SEWERS_AND_DRAI");
    // A second drawing sees the same name.
    tCadEngine other;
    // Creating another engine neither resets the name nor gives it one of its own.
    EXPECT_EQ(other.GetCurrentParentName(), "SEWERS_AND_DRAI");
    AddLine(0, 0, 10, 10);
    Drawing().addpat("SECOND");
    EXPECT_STREQ(tPatternHeader(Drawing().CurrentObject()).GetParentName(), "SEWERS_AND_DRAI");
}

TEST_F(EditPrimitivesTest, CopyOfMarkedObjectsLeavesTheSources) {
    Store("ONE", 1);
    Store("TWO", 0);
    Store("THREE", 1);
    cadCopyMarkedObjects(Engine(), 1, 2);
    const std::vector<Stored> all = Objects();
    ASSERT_EQ(all.size(), 5u);
    std::vector<std::string> copies;
    for (const Stored& s : all) {
        EXPECT_EQ(s.types, (std::vector<int>{kRecLine, kRecText, kRecArc})) << s.name;
        if (s.mark == 2)
            copies.push_back(s.name);
    }
    EXPECT_EQ(copies, (std::vector<std::string>{"ONE", "THREE"}));
    // Copies are appended behind the existing objects, so indexes 0 to 2 are still the sources,
    // and their mark stays 1.
    EXPECT_EQ(all[0].mark, 1);
    EXPECT_EQ(all[2].mark, 1);
    // Each copy has a sequence number of its own and a new current object follows.
    std::set<std::int32_t> sequences;
    for (const Stored& s : all)
        sequences.insert(s.sequence);
    EXPECT_EQ(sequences.size(), all.size());
    EXPECT_EQ(tPatternHeader(Drawing().CurrentObject()).GetObjectLength(), kPatternHeaderLength);
}

TEST_F(EditPrimitivesTest, CopyToTheSameMarkDoesNothing) {
    Store("ONE", 1);
    const auto before = Objects().size();
    // Copies made under the source mark would themselves qualify as sources, so equal marks must
    // leave the store as it was.
    cadCopyMarkedObjects(Engine(), 1, 1);
    EXPECT_EQ(Objects().size(), before);
}

TEST_F(EditPrimitivesTest, ElementFilterCopiesOnlyTheMarkedElements) {
    Store("PART", 1, {1, 0, 1});
    // A nonzero value limits the copy to elements carrying that mark. The text, marked 0, is
    // dropped; the copied line and arc take the target mark 2, while the source elements keep 1,
    // 0, 1.
    cadSingleEntityMark = 1;
    cadCopyMarkedObjects(Engine(), 1, 2);
    cadSingleEntityMark = 0;
    const std::vector<Stored> all = Objects();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].marks, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(all[1].types, (std::vector<int>{kRecLine, kRecArc}));
    EXPECT_EQ(all[1].marks, (std::vector<int>{2, 2}));
}

TEST_F(EditPrimitivesTest, ScopeZeroCopiesAndTransformsOnlyLinesAndArcs) {
    Store("ONE", 1);
    cadTransformMode = kTransformLinesArcs;
    cadCopyMarkedObjects(Engine(), 1, 2);
    std::vector<Stored> all = Objects();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].types, (std::vector<int>{kRecLine, kRecArc}));

    std::uint8_t* source = Drawing().FirstObject();
    // The arguments after the object follow the order of cadRotateScalePoint, so this is a pure
    // move by 100 in x. The return value counts the elements transformed: line and arc here, all
    // three once the mode is normal again.
    EXPECT_EQ(Engine().TransformPattern(source, 100, 0, 0, 0, 1, 0, 1, 1, false), 2);
    std::uint8_t* line = tPatternHeader(source).FirstElement();
    // Elements lie back to back, so the line's length leads to the text. The transform works in
    // place, which keeps both pointers usable for the checks after each call.
    std::uint8_t* text = line + cadRecordLength(line);
    EXPECT_EQ(cadGet<double>(line, LineLayout::kX1), 100);
    EXPECT_EQ(cadGet<double>(text, TextLayout::kX), 0) << "the text is not moved";
    cadTransformMode = kTransformNormal;
    EXPECT_EQ(Engine().TransformPattern(source, 100, 0, 0, 0, 1, 0, 1, 1, false), 3);
    EXPECT_EQ(cadGet<double>(text, TextLayout::kX), 100);
}

TEST_F(EditPrimitivesTest, HeldDimensionUpdateKeepsDimensionTexts) {
    std::vector<std::uint8_t> dim = FromPrototype(kRecRadialDim);
    cadPut(dim.data(), RadialDimLayout::kRimX, 1000.0);
    const char text[] = "R 0.01";
    std::memcpy(dim.data() + RadialDimLayout::kText, text, sizeof text);
    std::uint8_t* e = Engine().AddRecord(dim.data());
    ASSERT_NE(e, nullptr);
    std::uint8_t* object = Drawing().CurrentObject();
    // Held mode keeps the stored text although the object is scaled by 3. The same call in normal
    // mode rewrites it, and the check asks just that it differs, not what it becomes.
    cadDimensionUpdate = kDimensionUpdateHeld;
    Engine().TransformPattern(object, 0, 0, 0, 0, 1, 0, 3, 3, false);
    EXPECT_STREQ(reinterpret_cast<const char*>(e + RadialDimLayout::kText), "R 0.01");
    cadDimensionUpdate = kDimensionUpdateNormal;
    Engine().TransformPattern(object, 0, 0, 0, 0, 1, 0, 3, 3, false);
    EXPECT_STRNE(reinterpret_cast<const char*>(e + RadialDimLayout::kText), "R 0.01");
}

TEST_F(EditPrimitivesTest, ObjectExtentsAndReferencePoint) {
    std::uint8_t* object = Drawing().CurrentObject();
    Engine().UpdateObjectExtents(object);
    // An object without elements gets the same inside-out extents as an empty intersection, so its
    // minima are no usable coordinates.
    EXPECT_EQ(tPatternHeader(object).Get(PatternLayout::kMinX), 9.9e100);
    EXPECT_EQ(tPatternHeader(object).Get(PatternLayout::kMinY), 9.9e100);

    std::vector<std::uint8_t> marker = FromPrototype(kRecMarker);
    cadPut(marker.data(), 12, 7.0);
    cadPut(marker.data(), 20, 8.0);
    Engine().AddRecord(marker.data());
    AddLine(30, 40, 50, 60);
    // The preset -1 proves that the hook is really written. The marker is the first element, yet
    // the hook lands on the start of the line, (30, 40), not on the marker's values 7 and 8.
    tPatternHeader(object).Set(PatternLayout::kHookX, -1.0);
    cadObjectDefaultHook(object);
    EXPECT_EQ(tPatternHeader(object).Get(PatternLayout::kHookX), 30);
    EXPECT_EQ(tPatternHeader(object).Get(PatternLayout::kHookY), 40);

    std::vector<std::uint8_t> notObject = FromPrototype(kRecLine);
    // A line record is no object header; the call answers with a message.
    Engine().UpdateObjectExtents(notObject.data());
    EXPECT_EQ(Reported(), "Patmaxmin of non object\n");
}

TEST_F(DrgTest, ADrawingScaledAsItIsMergedKeepsItsDimensionTexts) {
    std::vector<std::uint8_t> dim = FromPrototype(kRecRadialDim);
    cadPut(dim.data(), RadialDimLayout::kRimX, 1000.0);
    const char text[] = "R 0.01";
    std::memcpy(dim.data() + RadialDimLayout::kText, text, sizeof text);
    ASSERT_NE(Engine().AddRecord(dim.data()), nullptr);
    const std::string path = PathOf("dimension.drg");
    // Storing reports success with 0, whereas loading below reports it with 1.
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);

    auto target = FreshEngine();
    // The target already holds an object, so the load really merges into existing content.
    cadbuild::AddLine(*target, 0, 0, 10, 10);
    target->GetVirtualDrawing().addpat("_");
    tDrgLoadRequest request;
    request.path = path;
    request.newDrawing = 0;
    request.scale = 3;
    ASSERT_EQ(cadLoadDrawing(*target, request), 1);
    // The expectations sit inside the callback, so without this count a load that lost the
    // dimension would pass unnoticed.
    int found = 0;
    tVirtualDrawing& vd = target->GetVirtualDrawing();
    for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects(); p += tPatternHeader(p).GetObjectLength())
        cadForEachElement(p, [&](std::uint8_t* e) {
            if (cadRecordType(e) != kRecRadialDim)
                return true;
            ++found;
            // The geometry is scaled, 1000 * 3 = 3000, while the text stays as stored.
            EXPECT_DOUBLE_EQ(cadGet<double>(e, RadialDimLayout::kRimX), 3000.0);
            EXPECT_STREQ(reinterpret_cast<const char*>(e + RadialDimLayout::kText), "R 0.01");
            return true;
        });
    EXPECT_EQ(found, 1);
    // The load must leave the switch at normal; if it stayed held, later transforms would no
    // longer refresh dimension texts.
    EXPECT_EQ(cadDimensionUpdate, kDimensionUpdateNormal);
}

}  // namespace
