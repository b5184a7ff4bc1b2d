// Damaged files: each is refused with the file's name and the position of the
// fault, and the drawing in memory keeps its objects and blocks.
#include <algorithm>
#include <functional>

#include "drg_fixture.h"

namespace {

// One entry of the map that MapFile makes of a stored file. Tests use the offset both to place
// their damage and to predict the position named in the message.
struct RecordAt {
    std::size_t offset;
    int type;
    std::int32_t length;
};

// The records of a sound file in order; objects are listed whole (type 2)
// followed by their elements (type + 1000).
std::vector<RecordAt> MapFile(const std::vector<std::uint8_t>& b) {
    std::vector<RecordAt> records;
    // Six bytes are the least a record can have: four of length and two of type. The walk starts
    // at 0 because the drawing header is itself laid out as a record.
    for (std::size_t p = 0; p + 6 <= b.size();) {
        std::int32_t length = cadGet<std::int32_t>(b.data(), static_cast<std::int32_t>(p));
        int type = cadGet<std::int16_t>(b.data(), static_cast<std::int32_t>(p + 4));
        if (type == kRecPatternHeader) {
            // The first four bytes of an object give the length of its header alone, so the whole
            // length comes from kObjectLength. Stepping by the header length would land on the
            // first element and list the elements as top-level records.
            length =
                cadGet<std::int32_t>(b.data(), static_cast<std::int32_t>(p + PatternLayout::kObjectLength));
            records.push_back({p, type, length});
            // Steps from element to element by their own lengths. These must be positive for the
            // loop to end, which is why MapFile is given the undamaged bytes and its offsets are
            // then applied to a damaged copy.
            for (std::size_t e = p + kPatternHeaderLength; e < p + static_cast<std::size_t>(length);) {
                std::int32_t el = cadGet<std::int32_t>(b.data(), static_cast<std::int32_t>(e));
                records.push_back(
                    {e, 1000 + cadGet<std::int16_t>(b.data(), static_cast<std::int32_t>(e + 4)), el});
                e += static_cast<std::size_t>(el);
            }
        } else {
            records.push_back({p, type, length});
        }
        // A step of at least 6 keeps the walk moving forward even where a length reads as zero or
        // negative.
        p += static_cast<std::size_t>(std::max(length, 6));
    }
    return records;
}

// nth counts from 0 and goes down only on a record of the wanted type, since the type is compared
// first. With nth 3, three matches are passed over and the fourth is returned. The reference
// points into records, which must outlive it.
const RecordAt& Find(const std::vector<RecordAt>& records, int type, int nth = 0) {
    for (const RecordAt& r : records)
        if (r.type == type && nth-- == 0)
            return r;
    // Static, so that the reference stays valid after the return. ADD_FAILURE does not stop the
    // test, so the caller goes on with offset 0 and length 0.
    static RecordAt none{0, 0, 0};
    ADD_FAILURE() << "no record of type " << type;
    return none;
}

// Stores a sound drawing, damages a copy of its bytes and merges that into a target that already
// has content. The checks on the target then show whether a refused load left anything behind.
class DrgCorruptTest : public DrgTest {
public:
    // A sound file with layers, blocks and objects.
    std::vector<std::uint8_t> SoundFile() {
        BuildRichDrawing();
        const std::string path = PathOf("sound.drg");
        EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
        return ReadBytes(path);
    }
    // The sound file damaged and written as `name`, loaded into a merge
    // target: the load is refused, and the target is kept for its checks.
    std::unique_ptr<tCadEngine> LoadDamaged(const std::vector<std::uint8_t>& sound,
                                            const std::function<void(std::vector<std::uint8_t>&)>& damage,
                                            const std::string& path) {
        // Damage is done to a copy, so each case starts from the same sound bytes and the offsets
        // mapped from them hold for all cases.
        std::vector<std::uint8_t> bytes = sound;
        damage(bytes);
        WriteBytes(path, bytes);
        auto target = MergeTarget();
        uiClearAnswers();
        // The 0 beside the path asks for a merge into the existing drawing; the tests that load
        // into a fresh engine pass 1. A refusal is -1, a success 1.
        EXPECT_EQ(cadLoadDrawing(*target, {path, 0}), -1);
        return target;
    }
};

TEST_F(DrgCorruptTest, DamagedSectionsAreRefusedAndTheDrawingStays) {
    const std::vector<std::uint8_t> sound = SoundFile();
    const auto records = MapFile(sound);
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;
    };
    // The lengths 3 and 5 are both below the 6 bytes of a record's length and type. 0x7FFFFFF0 is
    // 16 short of overflowing 32 bits, so adding it to the record's offset in 32-bit arithmetic
    // would turn negative and seem to lie inside the file.
    const Case cases[] = {
        {"settings record length 3",
         [&](auto& b) { cadPut<std::int32_t>(b.data(), Find(records, kRecTextDefault).offset, 3); },
         "bad length"},
        {"settings record length 5",
         [&](auto& b) { cadPut<std::int32_t>(b.data(), Find(records, kRecGridDefaults).offset, 5); },
         "bad length"},
        {"settings record past the end",
         [&](auto& b) { cadPut<std::int32_t>(b.data(), Find(records, kRecCursor).offset, 0x7FFFFFF0); },
         "bad length"},
        {"layer count larger than the file",
         [&](auto& b) {
             // 30000 still fits the signed 16-bit count, so the field reads as a valid positive
             // number; it is the size of the file that rules it out.
             cadPut<std::int16_t>(b.data(), Find(records, kRecLayerTable).offset + LayerTableLayout::kCount,
                                  30000);
         },
         "more layers"},
        {"negative layer count",
         [&](auto& b) {
             // A negative count must be caught as well, and it is reported with the same message
             // as one that is too large.
             cadPut<std::int16_t>(b.data(), Find(records, kRecLayerTable).offset + LayerTableLayout::kCount,
                                  -4);
         },
         "more layers"},
        {"block object longer than the buffer",
         [&](auto& b) {
             const RecordAt& object = Find(records, kRecPatternHeader);  // the first lies in a block
             // One byte above the limit is the smallest length that is too large for an object.
             cadPut<std::int32_t>(b.data(), object.offset + PatternLayout::kObjectLength,
                                  cadMaxPatternSize + 1);
         },
         "Bad object"},
        {"element past the end of a block object",
         [&](auto& b) { cadPut<std::int32_t>(b.data(), Find(records, 1000 + kRecLine).offset, 4000); },
         "Bad object"},
        {"block element of length 2",
         [&](auto& b) { cadPut<std::int32_t>(b.data(), Find(records, 1000 + kRecLine).offset, 2); },
         "Bad object"},
        {"file ends inside the blocks section",
         [&](auto& b) { b.resize(Find(records, kRecBlockHeader, 3).offset + 100); }, "offset"},
    };
    // Every case gets its own target, so something left behind by one refused load cannot hide in
    // the counts of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("damaged.drg");
        auto target = LoadDamaged(sound, c.damage, path);
        const std::string messages = Messages();
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        EXPECT_NE(messages.find(path), std::string::npos) << messages;
        EXPECT_NE(messages.find("offset"), std::string::npos) << messages;
        StyleListbyHandle& blocks = target->GetVirtualDrawing().GetBlocks();
        // ASSERT rather than EXPECT, because the lines below read block 0 and need it to exist.
        ASSERT_EQ(blocks.GetCount(), 1);
        EXPECT_STREQ(blocks.GetName(0), "KEEP");
        EXPECT_EQ(cadPatListCount(cadBlockObjects(blocks.GetStyle(0))), 1);
        EXPECT_EQ(ObjectsWithElements(*target), 1);
        // The sound file brings further layers, so a count of 1 shows that none of them was merged
        // before the fault was met.
        EXPECT_EQ(target->GetLayerTable().GetCount(), 1);
    }
}

TEST_F(DrgCorruptTest, DamagedObjectRefusesTheWholeFile) {
    const std::vector<std::uint8_t> sound = SoundFile();
    const auto records = MapFile(sound);
    // Objects of the drawing follow the six block objects.
    const RecordAt& second = Find(records, kRecPatternHeader, 7);
    // These faults lie in the second object of the drawing proper: matches 0 to 5 are the block
    // objects, 6 is "FIRST" and 7 is this one. A whole sound object therefore stands in front of
    // the fault, and it must not be merged either.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;
    } cases[] = {
        {"object length 1",
         [&](auto& b) { cadPut<std::int32_t>(b.data(), second.offset + PatternLayout::kObjectLength, 1); },
         "Bad object"},
        {"element of length 4",
         [&](auto& b) { cadPut<std::int32_t>(b.data(), second.offset + kPatternHeaderLength, 4); },
         "Bad object"},
        {"element past the object end",
         [&](auto& b) { cadPut<std::int32_t>(b.data(), second.offset + kPatternHeaderLength, 900); },
         "Bad object"},
        {"file ends inside the object", [&](auto& b) { b.resize(second.offset + kPatternHeaderLength + 10); },
         "File ends inside object"},
        {"element of type 99 in an object on a layer the drawing lacks",
         [&](auto& b) {
             // The object gets two oddities at once, a foreign layer and an unknown element type.
             // The missing layer must not lead the loader past the check of the elements, so "Bad
             // object" is still expected.
             cadPut<std::int16_t>(b.data(), second.offset + PatternLayout::kLayer, -300);
             cadPut<std::int16_t>(b.data(), second.offset + kPatternHeaderLength + 4, 99);
         },
         "Bad object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("damaged_object.drg");
        auto target = LoadDamaged(sound, c.damage, path);
        const std::string messages = Messages();
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        // The position is that of the object's header even where the damage lies in an element. A
        // wrong length written 124 bytes further on is still reported at second.offset.
        EXPECT_NE(messages.find(path + " at offset " + std::to_string(second.offset)), std::string::npos)
            << messages;
        EXPECT_EQ(ObjectsWithElements(*target), 1);  // its own only
    }
}

TEST_F(DrgCorruptTest, ElementShorterThanItsKindRefusesTheFile) {
    const std::vector<std::uint8_t> sound = SoundFile();
    const auto records = MapFile(sound);
    const RecordAt& first = Find(records, kRecPatternHeader, 6);  // "FIRST", the one object of every kind
    // Three kinds stand for the rest here. Each has to be longer than the 24 bytes it is cut to,
    // or the count of bytes to erase would not be positive.
    for (int type : {kRecArc, kRecText, kRecPoint}) {
        SCOPED_TRACE(type);
        const RecordAt& element = Find(records, 1000 + type);
        // The record keeps 24 bytes and the file closes up behind it, so every
        // length of the chain, and the file's, still adds up.
        const auto cut = [&](std::vector<std::uint8_t>& b) {
            // An element of 60 bytes, for example, would lose 36, and the object length and the
            // stream length then go down by 36 too.
            const std::int32_t lost = element.length - 24;
            const auto from = b.begin() + static_cast<std::ptrdiff_t>(element.offset) + 24;
            // The bytes go from behind the element's first 24, so the offsets of the element, of
            // the object holding it and of the file header are unchanged and can be used for the
            // writes below.
            b.erase(from, from + lost);
            cadPut<std::int32_t>(b.data(), element.offset, 24);
            cadPut<std::int32_t>(b.data(), first.offset + PatternLayout::kObjectLength, first.length - lost);
            // Without this the file would end before its stored stream length and be refused for
            // that reason, and the test would say nothing about the short element.
            cadPut<std::int32_t>(b.data(), DrgHeaderLayout::kStreamLength,
                                 cadGet<std::int32_t>(b.data(), DrgHeaderLayout::kStreamLength) - lost);
        };
        const std::string path = PathOf("short_element.drg");
        auto target = LoadDamaged(sound, cut, path);
        EXPECT_NE(Messages().find(path + " at offset " + std::to_string(first.offset)), std::string::npos)
            << Messages();
        EXPECT_EQ(ObjectsWithElements(*target), 1);
    }
}

TEST_F(DrgCorruptTest, ObjectsMergedBeyondTheEdgeOfTheWorldAreLeftOutWithAWarning) {
    // A surveyor drawing whose origin lies so far off that its offset overflows.
    const std::string path = StoredPart();
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    bytes[DrgLayout::kCoordSystem] = 0;
    // The value is still finite, as a double reaches about 1.8e308, so it is not refused as a
    // stored number; it is the arithmetic on it that overflows.
    cadPut(bytes.data(), DrgLayout::kOriginX, -1.7e308);
    WriteBytes(path, bytes);
    auto target = MergeTarget();
    std::uint8_t* d = target->GetDrawingState().GetDrawingDefaults();
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch, 0);
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kReverse, 1);
    // The target takes over the units code of the file, so the two drawings agree in their units
    // and differ in the origin.
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode, bytes[DrgLayout::kUnitsCode]);
    uiClearAnswers();
    // Unlike the damaged files this one loads with result 1: the object is dropped with a warning
    // and the load itself succeeds.
    EXPECT_EQ(cadLoadDrawing(*target, {path, 0}), 1);
    EXPECT_NE(Messages().find("1 objects placed beyond the edge of the world were left out"),
              std::string::npos)
        << Messages();
    EXPECT_EQ(ObjectsWithElements(*target), 1);
}

// Faults in the first bytes of the file. The signature is compared with regard to case, and the
// version of the settings section lies behind the length and type of the record that follows the
// header.
TEST_F(DrgCorruptTest, HeaderFaults) {
    const std::vector<std::uint8_t> sound = SoundFile();
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;  // empty: refused without a message
    } cases[] = {
        {"shorter than a header", [](auto& b) { b.resize(300); }, "ends inside the drawing header"},
        {"capital C", [](auto& b) { b[DrgLayout::kSignature] = 'C'; }, "Not a"},
        {"record type 2", [](auto& b) { cadPut<std::int16_t>(b.data(), 4, 2); }, "Not a"},
        {"section version 2", [](auto& b) { cadPut<std::int32_t>(b.data(), kDrgHeaderLength + 6, 2); },
         "bad header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = LoadDamaged(sound, c.damage, PathOf("header.drg"));
        if (*c.message)
            EXPECT_NE(Messages().find(c.message), std::string::npos) << Messages();
        else
            EXPECT_EQ(Messages(), "");
        EXPECT_EQ(ObjectsWithElements(*target), 1);
    }
}

}  // namespace

// Goes through the elements of one object and makes each in turn a byte shorter and a byte longer.
// The loader must know for every kind whether its length may vary.
TEST_F(DrgCorruptTest, ElementsOneByteShortOrLongAreTakenOnlyWhereTheirKindAllows) {
    const std::vector<std::uint8_t> sound = SoundFile();
    const auto records = MapFile(sound);
    const RecordAt& first = Find(records, kRecPatternHeader, 6);  // "FIRST", the one object of every kind
    // Kinds not listed have one length. A text kind takes a byte less while its
    // text still ends inside the record ("HELLO" then does not; the others are
    // empty) and a byte more up to its longest text; a polyline any length
    // from its fixed part on.
    struct Taken {
        int type;
        bool shorter, longer;
    };
    const Taken variable[] = {
        {kRecText, false, true},      {kRecPolyline, true, true},    {kRecDataItem, true, false},
        {kRecLinearDim, true, false}, {kRecAngularDim, true, false}, {kRecRadialDim, true, false},
    };
    int kinds = 0;
    for (const RecordAt& element : records) {
        // Keeps the elements that lie inside "FIRST". Whole objects and settings records have
        // types below 1000, and the end of the object is exclusive because the next record starts
        // there.
        if (element.type < 1000 || element.offset < first.offset ||
            element.offset >= first.offset + static_cast<std::size_t>(first.length))
            continue;
        ++kinds;
        const int type = element.type - 1000;
        const Taken* taken = std::find_if(std::begin(variable), std::end(variable),
                                          [&](const Taken& t) { return t.type == type; });
        for (int by : {-1, 1}) {
            SCOPED_TRACE(std::to_string(type) + (by < 0 ? " a byte short" : " a byte long"));
            // The record and everything holding it change by the byte, so only the record is damaged.
            std::vector<std::uint8_t> bytes = sound;
            // One past the element's last byte. Shortening erases the byte before this point,
            // lengthening inserts a zero at it, so the next element still starts exactly where
            // this one ends.
            const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(element.offset + element.length);
            if (by < 0)
                bytes.erase(end - 1);
            else
                bytes.insert(end, 0);
            cadPut<std::int32_t>(bytes.data(), element.offset, element.length + by);
            cadPut<std::int32_t>(bytes.data(), first.offset + PatternLayout::kObjectLength,
                                 first.length + by);
            cadPut<std::int32_t>(bytes.data(), DrgHeaderLayout::kStreamLength,
                                 cadGet<std::int32_t>(bytes.data(), DrgHeaderLayout::kStreamLength) + by);
            const std::string path = PathOf("one_byte_off.drg");
            WriteBytes(path, bytes);
            auto target = MergeTarget();
            uiClearAnswers();
            // A kind missing from the table leaves taken at the end of the array, and then neither
            // change is accepted. The end test comes first, so taken is not read in that case.
            const bool expected = taken != std::end(variable) && (by < 0 ? taken->shorter : taken->longer);
            EXPECT_EQ(cadLoadDrawing(*target, {path, 0}), expected ? 1 : -1) << Messages();
            // An accepted file adds its two objects to the target's own one; a refused file adds
            // none, not even the undamaged second object.
            EXPECT_EQ(ObjectsWithElements(*target), expected ? 3 : 1);
            if (!expected) {
                EXPECT_NE(Messages().find(path + " at offset " + std::to_string(first.offset)),
                          std::string::npos)
                    << Messages();
            }
        }
    }
    // Guards against passing without having tested anything, should the filter above let no
    // element through.
    EXPECT_GE(kinds, 14);
}
