// The text edits and the insertion of an element record in place.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cad/edit/text_edit.h"
#include "cad/store/byte_io.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "macro_fixture.h"

namespace {

using Record = std::vector<std::uint8_t>;

class EditTextTest : public MacroTest {
public:
    // The element records of an object, whole, in order.
    static std::vector<Record> Records(std::uint8_t* object) {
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
    const Case cases[] = {
        {false, 1, kRecText, 1}, {false, 1, kRecArc, -1}, {false, 2, kRecLine, 2}, {false, 3, kRecLine, -1},
        {true, 1, kRecText, 1},  {true, 0, kRecArc, -1},  {true, 2, kRecLine, 2},  {true, 3, kRecText, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stored " << c.stored << " element " << c.element << " type " << c.type);
        TearDown();
        SetUp();
        BuildObject();
        std::uint8_t* object = Drawing().CurrentObject();
        std::int32_t nextSequence = 0;
        if (c.stored) {
            Drawing().addpat("_");
            object = Drawing().FirstObject();
            AddLine(7, 7, 8, 8);  // a second stored object behind it
            nextSequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
            Drawing().addpat("_");
        }
        std::vector<Record> expected = Records(object);
        const std::int32_t before = tPatternHeader(object).GetObjectLength();
        const std::int32_t streamBefore = Drawing().StreamLength();
        std::uint8_t* element = object + kPatternHeaderLength;
        for (int i = 0; i < c.element; ++i)
            element += cadRecordLength(element);
        const Record inserted = c.copyOf < 0 ? Prototype(Engine(), c.type) : expected[c.copyOf];
        expected.insert(expected.begin() + c.element, inserted);

        Drawing().SetChanged(false);
        ASSERT_EQ(cadInsertElement(Engine(), object, element, c.type), 0);

        EXPECT_EQ(Records(object), expected);
        const auto size = static_cast<std::int32_t>(inserted.size());
        EXPECT_EQ(tPatternHeader(object).GetObjectLength(), before + size);
        EXPECT_TRUE(Drawing().IsChanged());
        EXPECT_TRUE(Engine().IsDataDirty());
        if (c.stored) {
            EXPECT_EQ(Drawing().StreamLength(), streamBefore + size);
            std::uint8_t* next = object + tPatternHeader(object).GetObjectLength();
            EXPECT_EQ(tPatternHeader(next).GetSequence(), nextSequence);
            const auto nextRecords = Records(next);
            ASSERT_EQ(nextRecords.size(), 1u);
            EXPECT_EQ(cadGet<double>(nextRecords[0].data(), LineLayout::kX2), 8.0);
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
    cadMaxPatternSize = tPatternHeader(object).GetObjectLength() + kLineLength - 1;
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
    EXPECT_EQ(cadInsertElement(Engine(), object, object + kPatternHeaderLength, kRecLine), 0);
}

TEST_F(EditTextTest, InsertElementRefusesWhenTheDrawingInMemoryIsFull) {
    // Stored objects of long polylines fill the drawing in memory to less
    // than a line's length below its size (the store's overflow into a new
    // drawing held off while each is closed).
    std::uint8_t* object = nullptr;
    for (;;) {
        const std::int32_t spare =
            kUsableStreamSize - Drawing().StreamLength() - kPatternHeaderLength - PolylineLayout::kVertices;
        const std::int32_t count = std::min(2000, spare / PolylineLayout::kVertexSize);
        if (count < 1)
            break;
        AddPolyline(std::vector<std::pair<double, double>>(static_cast<std::size_t>(count), {1.0, 1.0}));
        cadMaxPatternSize = 0;
        ASSERT_EQ(Drawing().addpat("_"), 0);
        cadMaxPatternSize = kDefaultMaxPatternSize;
        if (object == nullptr)
            object = Drawing().FirstObject();
    }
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

}  // namespace
