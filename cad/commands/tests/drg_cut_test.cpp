// Damaged drawings the readers must refuse whole: files cut at any length,
// the stored stream length, numbers that are not finite, layer names that
// fill their field, and what may be read of a refused file (its preview, its
// geometry file).
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "cad/base/macro_state.h"
#include "cad/file/dos_drawing.h"
#include "cad/store/drg_lock.h"
#include "cad/store/drg_preview.h"
#include "cad/store/drg_save.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/geometry_file.h"
#include "drg_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a small file whose layout the tests can compute, damages it and merges or loads it. In
// file order its objects are the one in the block (0), "FIRST" (1), "SECOND" (2) and the empty "_"
// (3), the numbers ObjectOffset takes.
class DrgCutTest : public DrgTest {
public:
    // A small drawing with two layers, a block, a line, an arc and a text.
    Bytes SmallDrawing(const std::string& path) {
        tCadEngine& engine = Engine();
        engine.GetLayerTable().Add("WALLS");
        AddBlock(engine, "DOOR", 0, -1);
        engine.GetVirtualDrawing().addpat("FIRST");
        AddLine(0, 0, 100, 50);
        AddArc(10, 10, 5, 0, 1.5);
        engine.GetVirtualDrawing().addpat("SECOND");
        AddText(3, 4, "HELLO");
        engine.GetVirtualDrawing().addpat("_");
        EXPECT_EQ(cadStoreDrawing(engine, path, 0, 0, 0), 0);
        return ReadBytes(path);
    }

    // Merging the file is refused with its name and the offset of the number, and the target keeps
    // only its own object.
    void ExpectRefusedAsNotFinite(const std::string& path, std::size_t offset) {
        // A new target for each call, so the count of 1 below does not depend on what was merged
        // earlier.
        auto target = MergeTarget();
        auto [result, shown] = Merge(*target, path);
        EXPECT_EQ(result, -1);
        EXPECT_NE(shown.find("not a finite number\n" + path + " at offset " + std::to_string(offset)),
                  std::string::npos)
            << shown;
        EXPECT_EQ(ObjectsWithElements(*target), 1);
    }

    // Offset of the n-th object header (type 2) behind the settings section.
    static std::size_t ObjectOffset(const Bytes& b, int n) {
        // Goes up only on a match, as the length and type are compared first; n therefore counts
        // from 0.
        std::size_t found = 0;
        for (std::size_t p = kDrgHeaderLength; p + 6 <= b.size(); ++p)
            if (cadGet<std::int32_t>(b.data(), static_cast<std::int32_t>(p)) == kPatternHeaderLength &&
                cadGet<std::int16_t>(b.data(), static_cast<std::int32_t>(p) + 4) == kRecPatternHeader &&
                found++ == static_cast<std::size_t>(n))
                return p;
        ADD_FAILURE() << "no object " << n;
        // No object can lie at 0, as the search starts behind the file header.
        return 0;
    }

    void TearDown() override {
        // The macro state is shared by the whole program. AskAhead turns this on, and it is reset
        // here, where failed tests pass through as well, so the next test does not find it active.
        cadMacroState().TextActive = 0;
        DrgTest::TearDown();
    }

    // The reference point, scale and rotation a DOS merge asks for.
    static void AskAhead(const char* answers) {
        // The answers are stored before input from them is switched on. A failed ASSERT returns
        // here and leaves TextActive as it was.
        ASSERT_TRUE(cadMacroState().SetTypedAhead(answers));
        cadMacroState().TextActive = 1;
    }

    // Merges the file into target; the result and the messages shown.
    std::pair<int, std::string> Merge(tCadEngine& target, const std::string& path) {
        uiClearAnswers();
        const int result = cadLoadDrawing(target, {path, 0});
        return {result, Messages()};
    }
};

TEST_F(DrgCutTest, EveryCutOfAStoredDrawingIsRefusedWithNameAndOffset) {
    const std::string path = PathOf("cut.drg");
    const Bytes whole = SmallDrawing(path);
    ASSERT_GT(whole.size(), static_cast<std::size_t>(kDrgHeaderLength));
    auto target = MergeTarget();
    auto [loaded, messages] = Merge(*target, path);
    ASSERT_EQ(loaded, 1) << messages;
    const int complete = ObjectsWithElements(*target);
    // The target's own object plus "FIRST" and "SECOND"; "_" has no elements and is not counted.
    ASSERT_EQ(complete, 1 + 2);

    // A refused merge changes nothing, so one target serves every length.
    target = MergeTarget();
    // Lengths go downwards because the file is cut in place: what remains is still the start of
    // the whole drawing. Going upwards, resize_file would fill the file with zeros instead of the
    // bytes lost. The last length is 0, an empty file.
    for (std::size_t length = whole.size() - 1; length-- > 0;) {
        std::filesystem::resize_file(path, length);
        auto [result, shown] = Merge(*target, path);
        // ASSERT ends the test at the first length that fails, so one mistake in the loader is not
        // reported again for each shorter length.
        ASSERT_EQ(result, -1) << "cut at " << length;
        ASSERT_NE(shown.find(path + " at offset "), std::string::npos) << "cut at " << length << "\n"
                                                                       << shown;
        ASSERT_EQ(ObjectsWithElements(*target), 1) << "cut at " << length;
        ASSERT_EQ(target->GetVirtualDrawing().GetBlocks().GetCount(), 1) << "cut at " << length;
        ASSERT_EQ(target->GetLayerTable().GetCount(), 1) << "cut at " << length;
    }
}

TEST_F(DrgCutTest, FreshLoadOfACutDrawingLeavesTheWindowEmpty) {
    const std::string path = PathOf("fresh.drg");
    const Bytes whole = SmallDrawing(path);
    // Cut behind the header, behind the settings, behind the block, at the last object, inside a header.
    const std::size_t lastObject = ObjectOffset(whole, 3);
    // The cut at lastObject leaves a file of complete records, with no object begun and left open.
    // The one at lastObject + 60 ends inside the 124 bytes of an object header.
    for (std::size_t length : {std::size_t(kDrgHeaderLength), ObjectOffset(whole, 0) - 36,
                               ObjectOffset(whole, 1), lastObject, lastObject + 60}) {
        SCOPED_TRACE(length);
        WriteBytes(path, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        auto window = FreshEngine();
        uiClearAnswers();
        EXPECT_EQ(cadLoadDrawing(*window, {path, 1}), -1);
        EXPECT_NE(Messages().find(path + " at offset "), std::string::npos) << Messages();
        EXPECT_TRUE(window->GetVirtualDrawing().DrawingIsEmpty());
        EXPECT_EQ(window->GetVirtualDrawing().GetBlocks().GetCount(), 0);
        // An empty window has one layer. The file holds two, so 1 shows that "WALLS" did not stay
        // behind even when the cut came after the settings section.
        EXPECT_EQ(window->GetLayerTable().GetCount(), 1);
        // The next case writes and loads the same path, so the lock on it is given up first, after
        // a refused load too.
        cadUnlockDrawing(path.c_str());
    }
}

TEST_F(DrgCutTest, StoredStreamLengthDecidesWhetherAFileEndingAtAnObjectIsWhole) {
    const std::string path = PathOf("length.drg");
    const Bytes whole = SmallDrawing(path);
    const std::int32_t stored = cadGet<std::int32_t>(whole.data(), DrgHeaderLayout::kStreamLength);
    // The first object of the drawing proper; number 0 lies in the blocks section in front of it.
    const std::size_t objects = ObjectOffset(whole, 1);
    // The writer's length counts the header and the objects behind the sections.
    ASSERT_EQ(static_cast<std::size_t>(stored) - kDrgHeaderLength, whole.size() - objects);
    struct Case {
        const char* what;
        std::int32_t stored;
        int result;
    } cases[] = {
        {"as written", stored, 1},
        {"older files that store none", 0, 1},
        {"older files that store less", stored - 200, 1},
        {"the whole file's size, as selection files do", static_cast<std::int32_t>(whole.size()), 1},
        {"one byte more than the objects", stored + 1, -1},
        {"far more", 0x7FFFFFFF, -1},
    };
    // A stored length up to H + O is accepted, and so is the exact file size H + S + O, although
    // it is the larger number. One byte above H + O matches neither and means that something is
    // missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = whole;
        cadPut<std::int32_t>(bytes.data(), DrgHeaderLayout::kStreamLength, c.stored);
        WriteBytes(path, bytes);
        auto target = MergeTarget();
        auto [result, shown] = Merge(*target, path);
        EXPECT_EQ(result, c.result) << shown;
        EXPECT_EQ(ObjectsWithElements(*target), c.result == 1 ? 3 : 1);
        if (c.result == -1) {
            // The position named is the end of the file, the place where more data was expected.
            EXPECT_NE(shown.find(path + " at offset " + std::to_string(whole.size())), std::string::npos)
                << shown;
        }
    }
}

TEST_F(DrgCutTest, SelectionFilesStoreTheirWholeSizeAndLoadComplete) {
    SmallDrawing(PathOf("all.drg"));
    // Mark 3 is the one handed to cadSaveDrgFile below, so the file gets this object and not the
    // other.
    cadMarkPattern(Engine().GetVirtualDrawing().FirstObject(), 3);
    const std::string path = PathOf("selection.drg");
    ASSERT_TRUE(cadSaveDrgFile(Engine(), path, 3, false));
    const Bytes bytes = ReadBytes(path);
    // These files store H + S + O where cadStoreDrawing stores H + O, so the loader has to accept
    // both.
    ASSERT_EQ(cadGet<std::int32_t>(bytes.data(), DrgHeaderLayout::kStreamLength),
              static_cast<std::int32_t>(bytes.size()));
    auto target = MergeTarget();
    EXPECT_EQ(Merge(*target, path).first, 1);
    EXPECT_EQ(ObjectsWithElements(*target), 2);
    std::filesystem::resize_file(path, bytes.size() - 1);
    // The same target is used again. It keeps the object from the first merge, so the count stays
    // at 2 if the refused file adds nothing.
    EXPECT_EQ(Merge(*target, path).first, -1);
    EXPECT_EQ(ObjectsWithElements(*target), 2);
}

TEST_F(DrgCutTest, NumbersThatAreNotFiniteAreRefusedAtTheirOffset) {
    const std::string path = PathOf("numbers.drg");
    const Bytes whole = SmallDrawing(path);
    const std::size_t first = ObjectOffset(whole, 1);
    // Elements follow their object's header without a gap, in the order they were added: the line
    // comes first and the arc right behind it.
    const std::size_t line = first + kPatternHeaderLength;
    const std::size_t arc = line + kLineLength;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::size_t offset;
        bool single;
        double value;
    } cases[] = {
        {"line end x infinite", line + LineLayout::kX2, false, inf},
        {"line start y not a number", line + LineLayout::kY1, false, nan},
        {"arc angle infinite", arc + ArcLayout::kAngle, true, -inf},
        {"arc aspect not a number", arc + ArcLayout::kAspect, true, nan},
        {"object hook point", first + PatternLayout::kHookX, false, inf},
        {"block object line", ObjectOffset(whole, 0) + kPatternHeaderLength + LineLayout::kX1, false, nan},
        {"header reference point", DrgLayout::kReferenceY, false, inf},
    };
    // The cases cover an element, an object header, an object in a block and the file header. In
    // all of them the message must give the offset of the number itself, not that of the record
    // around it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = whole;
        // The width has to match the field: eight bytes written into a four-byte field would spoil
        // the one behind it as well. Infinity and NaN survive the cast to float.
        if (c.single)
            cadPut(bytes.data(), static_cast<std::int32_t>(c.offset), static_cast<float>(c.value));
        else
            cadPut(bytes.data(), static_cast<std::int32_t>(c.offset), c.value);
        WriteBytes(path, bytes);
        ExpectRefusedAsNotFinite(path, c.offset);
    }
}

// An ellipse turned by 180 degrees is the same ellipse, so its angle can be reduced by multiples
// of 180. For a stored 30, the quarter turn gives 120 and the result is 120 - 180 = -60.
TEST_F(DrgCutTest, HugeArcAnglesAreReducedByARemainderWhenTransformed) {
    // Degrees in one radian, 180 divided by pi.
    const double degrees = 57.29577951308232;
    struct Case {
        float stored;
        double expected;  // after a quarter turn
    } cases[] = {
        {30.0f, -60.0},
        {-89.0f, 1.0},
        {1e17f, std::remainder(static_cast<double>(1e17f) + 90.0, 180.0)},
        {-3e38f, std::remainder(static_cast<double>(-3e38f) + 90.0, 180.0)},
        {std::numeric_limits<float>::infinity(), 0.0},
    };
    // Taking off 180 at a time would need over 5e14 steps for 1e17, and at 3e38 the subtraction
    // would not change the value at all. The expected values start from the float as stored, since
    // 1e17f is not exactly 1e17. Infinity has no remainder and must become 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Engine().GetVirtualDrawing().addpat("ELLIPSE");
        std::uint8_t* e = AddArc(0, 0, 10, 0, 1);
        // With an aspect other than 1 the arc is part of an ellipse, for which the angle means
        // something.
        cadPut(e, ArcLayout::kAspect, 2.0f);
        cadPut(e, ArcLayout::kAngle, c.stored);
        std::uint8_t* object = Engine().GetVirtualDrawing().CurrentObject();
        Engine().TransformPattern(object, 0, 0, 0, 0, std::cos(90 / degrees), std::sin(90 / degrees), 1, 1,
                                  false);
        const double angle = cadGet<float>(cadLastElement(object), ArcLayout::kAngle);
        // The range is open at -90 and closed at 90, as both stand for the same direction and one
        // of them has to be chosen.
        EXPECT_GT(angle, -90.0);
        EXPECT_LE(angle, 90.0);
        // The tolerance allows for the result being stored as a float.
        EXPECT_NEAR(angle, c.expected > 90 - 1e-9 ? c.expected - 180 : c.expected, 1e-4);
    }
}

TEST_F(DrgCutTest, LayerNamesFillingTheirFieldAreCutTo31Characters) {
    const std::string path = PathOf("names.drg");
    Bytes bytes = SmallDrawing(path);
    // The second layer record of the settings section ("WALLS") gets 32 letters and no end.
    std::size_t at = 0;
    int seen = 0;
    // Looks for the header of a layer record byte by byte. The first match is the default layer
    // and is passed over; at stays 0 until the second is found, which cannot itself lie at 0.
    for (std::size_t p = kDrgHeaderLength; p + 6 <= bytes.size() && !at; ++p)
        if (cadGet<std::int32_t>(bytes.data(), static_cast<std::int32_t>(p)) == kLayerDefLength &&
            cadGet<std::int16_t>(bytes.data(), static_cast<std::int32_t>(p) + 4) == kRecLayerDef &&
            seen++ == 1)
            at = p;
    ASSERT_NE(at, 0u);
    // Fills the whole field, leaving no room for a terminating zero. A reader that went on until
    // it met one would run into the fields behind the name.
    std::memset(bytes.data() + at + LayerDefLayout::kName, 'Q', LayerDefLayout::kNameSize);
    WriteBytes(path, bytes);
    const std::string cut(31, 'Q');
    auto window = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*window, {path, 1}), 1);
    // Checked before layers[1] is used, since a missing second layer would put that index out of
    // range.
    ASSERT_EQ(window->GetLayerTable().GetCount(), 2);
    EXPECT_EQ(window->GetLayerTable().layers[1].GetName(), cut);
    cadUnlockDrawing(path.c_str());
    // The merge is tested as well as the fresh load. A count of 2 there means that the file's
    // first layer added nothing to the target's one layer and that the cut name became the second.
    auto target = MergeTarget();
    ASSERT_EQ(Merge(*target, path).first, 1);
    ASSERT_EQ(target->GetLayerTable().GetCount(), 2);
    EXPECT_EQ(target->GetLayerTable().layers[1].GetName(), cut);
}

TEST_F(DrgCutTest, NoPreviewOfAFileTheLoaderRefuses) {
    const std::string path = PathOf("preview.drg");
    Bytes bytes = SmallDrawing(path);
    // A preview record right behind the start of the settings section.
    tRgbImage image;
    image.Resize(2, 2);
    Bytes record = cadEncodePcx24(image);
    Bytes head(6);
    // The length of a record includes its own six bytes of length and type, so a picture of 100
    // bytes would give 106.
    cadPut<std::int32_t>(head.data(), 0, static_cast<std::int32_t>(record.size() + 6));
    cadPut<std::int16_t>(head.data(), 4, kPreviewRecord);
    record.insert(record.begin(), head.begin(), head.end());
    // The stored stream length needs no change: it counts the header and the objects, and this
    // record goes into a section.
    bytes.insert(bytes.begin() + kDrgHeaderLength + kSectionStartLength, record.begin(), record.end());
    Bytes pcx;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        int result;
    } cases[] = {
        {"sound", [](Bytes&) {}, 1},
        {"all-zero header", [](Bytes& b) { std::fill(b.begin(), b.begin() + kDrgHeaderLength, 0); }, -1},
        {"cut inside the last object", [](Bytes& b) { b.resize(b.size() - 10); }, -1},
        {"cut at the last object", [](Bytes& b) { b.resize(b.size() - kPatternHeaderLength); }, -1},
    };
    // "_" consists of its header alone, so taking off that many bytes ends the file exactly at an
    // object. No record is broken there, and only the stored stream length shows that one is
    // missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes damaged = bytes;
        c.damage(damaged);
        WriteBytes(path, damaged);
        EXPECT_EQ(cadReadDrgPreview(path, pcx), c.result);
        // pcx is shared by the cases and the sound file fills it first, so a refusal has to empty
        // it and not merely leave it alone.
        EXPECT_EQ(pcx.empty(), c.result != 1);
    }
}

TEST_F(DrgCutTest, AGeometryFileIsCheckedBeforeItsScaleIsQuestioned) {
    // A file of one line record written at scale 500, the drawing at its own scale.
    Bytes file(kGeometryFileHeaderLength + kGeometryFileRecordLength, 0);
    cadPut<std::int32_t>(file.data(), GeometryFileLayout::kLength, kGeometryFileHeaderLength);
    cadPut<std::int16_t>(file.data(), GeometryFileLayout::kType, 51);
    file[GeometryFileLayout::kWritten] = 1;
    // This stays the full length when the file is cut, so the shortened file contradicts its own
    // header.
    cadPut<std::int32_t>(file.data(), GeometryFileLayout::kFileLength,
                         static_cast<std::int32_t>(file.size()));
    std::memcpy(file.data() + GeometryFileLayout::kMagic, kGeometryFileMagic, sizeof kGeometryFileMagic);
    cadPut<double>(file.data(), GeometryFileLayout::kScale, 500.0);
    cadPut<std::int32_t>(file.data(), kGeometryFileHeaderLength, kGeometryFileRecordLength);
    cadPut<std::int16_t>(file.data(), kGeometryFileHeaderLength + 4, 52);
    const std::string path = PathOf("site.GEO");
    struct Case {
        const char* what;
        std::size_t length;
        const char* message;
    } cases[] = {
        {"sound", file.size(), "Warning : geom file was stored at scale 500"},
        {"cut inside its record", file.size() - 8, "damaged or incomplete at offset 132"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(c.length)));
        tNotices notices;
        cadReadGeometryFile(Engine(), path, true, notices);
        // Exactly one notice either way: the damaged file is reported as such and does not raise
        // the warning about its scale as well.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].text.find(c.message), std::string::npos) << notices[0].text;
    }
}

// ---------------------------------------------------------------- DOS drawings

template <class T>
void Put(Bytes& b, std::size_t at, T value) {
    cadPut(b.data(), static_cast<std::int32_t>(at), value);
}

// A DOS object of the given elements on layer A.
Bytes DosObject(const std::vector<Bytes>& elements) {
    // Fields not set below stay zero, which also ends the four letters of the name.
    Bytes o(kDosObjectHeaderLength, 0);
    o[0] = kDosObjectHeaderLength;
    o[1] = 2;
    std::memcpy(o.data() + DosObjectLayout::kName, "WALL", 4);
    Put(o, DosObjectLayout::kScale, 1.0f);
    o[DosObjectLayout::kLayer] = 'A';
    for (const Bytes& e : elements)
        o.insert(o.end(), e.begin(), e.end());
    // Written last, when all elements are in place, as it covers the header and the elements. The
    // field has 16 bits, so an object may have up to 65535 bytes.
    Put<std::uint16_t>(o, DosObjectLayout::kTotalLength, static_cast<std::uint16_t>(o.size()));
    return o;
}

// Byte 0 holds the record's length and byte 1 its type, unlike the four and two bytes of the newer
// format. DosLine(50) runs from x 50 to x 60; the fields not written stay zero.
Bytes DosLine(std::int32_t x) {
    Bytes e(22, 0);
    e[0] = 22;
    e[1] = 3;
    Put(e, 3, x);
    Put(e, 11, x + 10);
    return e;
}

// The aspect lies at 31 and the angle at 35, both four-byte floats, so the angle ends exactly with
// the record at 39. The aspect of 2 makes it elliptical.
Bytes DosArc(float angle) {
    Bytes e(39, 0);
    e[0] = 39;
    e[1] = 4;
    Put<std::int32_t>(e, 3, 10);
    Put<std::int32_t>(e, 19, 10);
    Put(e, 31, 2.0f);
    Put(e, 35, angle);
    return e;
}

// Header and objects, with the drawing length the file really has.
Bytes DosFile(const std::vector<Bytes>& objects) {
    Bytes file(kDosHeaderLength, 0);
    file[DosHeaderLayout::kOne] = 1;
    file[DosHeaderLayout::kVariant] = 'c';
    file[DosHeaderLayout::kCoordSystem] = 1;
    Put(file, DosHeaderLayout::kScale, 100.0f);
    for (const Bytes& o : objects)
        file.insert(file.end(), o.begin(), o.end());
    // Taken from the finished file, so it counts the header and all objects. A file cut later
    // keeps this number and falls short of it.
    Put<std::int32_t>(file, DosHeaderLayout::kDrawingLength, static_cast<std::int32_t>(file.size()));
    return file;
}

TEST_F(DrgCutTest, EveryCutOfADosDrawingIsRefusedWithNameAndOffset) {
    // Two objects, so that cuts fall inside each of them and also between them, where no record is
    // broken.
    const Bytes whole = DosFile({DosObject({DosLine(0), DosArc(30)}), DosObject({DosLine(50)})});
    const std::string path = PathOf("dos.drg");
    WriteBytes(path, whole);
    auto target = MergeTarget();
    // Gives reference point 0,0, scale 1 and rotation 0 for the sound merge. No answers are
    // supplied for the cut files below, which are to be refused.
    AskAhead("0,0 1,0");
    auto [loaded, messages] = Merge(*target, path);
    ASSERT_EQ(loaded, 1) << messages;
    ASSERT_EQ(ObjectsWithElements(*target), 3);

    target = MergeTarget();
    for (std::size_t length = whole.size() - 1; length-- > 0;) {
        std::filesystem::resize_file(path, length);
        auto [result, shown] = Merge(*target, path);
        ASSERT_EQ(result, -1) << "cut at " << length;
        ASSERT_NE(shown.find(path + " at offset "), std::string::npos) << "cut at " << length << "\n"
                                                                       << shown;
        ASSERT_EQ(ObjectsWithElements(*target), 1) << "cut at " << length;
        // The DOS objects lie on layer A, so a second layer would show that part of a refused file
        // had been taken over.
        ASSERT_EQ(target->GetLayerTable().GetCount(), 1) << "cut at " << length;
    }
}

TEST_F(DrgCutTest, DosNumbersThatAreNotFiniteAreRefusedAtTheirOffset) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::size_t object = kDosHeaderLength;
    // The arc follows the object's header and the 22-byte line that stands in front of it.
    const std::size_t arc = object + kDosObjectHeaderLength + 22;
    struct Case {
        const char* what;
        std::size_t offset;
    } cases[] = {
        {"arc angle", arc + 35},
        {"arc aspect", arc + 31},
        {"object angle", object + DosObjectLayout::kAngle},
        {"header scale", DosHeaderLayout::kScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = DosFile({DosObject({DosLine(0), DosArc(30)})});
        // inf is a float, so four bytes are written, the width of all the fields in the table.
        Put(file, c.offset, inf);
        const std::string path = PathOf("dos_numbers.drg");
        WriteBytes(path, file);
        ExpectRefusedAsNotFinite(path, c.offset);
    }
}

TEST_F(DrgCutTest, DosMergeWithAHugeArcAngleEnds) {
    const std::string path = PathOf("dos_huge.drg");
    // 1e17 is a finite number, so the check for numbers that are not finite lets it pass and it
    // reaches the transformation.
    WriteBytes(path, DosFile({DosObject({DosArc(1e17f)})}));
    auto target = MergeTarget();
    // A scale of 2 and a rotation of 90 make the merge transform the arc, so its angle has to be
    // brought back into range. A reduction in steps of 180 would not finish in any useful time.
    AskAhead("0,0 2,90");
    const int result = cadLoadDosDrawing(*target, path, 0, 0, 1, 1, 0);
    EXPECT_EQ(result, 1) << Messages();
    // The target's own object and the one with the arc, which is kept despite its angle.
    EXPECT_EQ(ObjectsWithElements(*target), 2);
}

}  // namespace
