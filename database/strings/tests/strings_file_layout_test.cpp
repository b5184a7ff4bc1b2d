// The bytes of a strings file as the engine writes them, read with plain reads.

#include <cmath>
#include <cstring>

#include "platform/ui/modal_answers.h"
#include "strings_fixture.h"

namespace {

// Copies the bytes because fields start at odd offsets such as 1, 3 and 5, where reading through a
// cast pointer would be misaligned. There is no range check: offset plus the size of T must lie
// within bytes.
template <class T>
T at(const std::vector<unsigned char>& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Reads up to the first zero byte, so the field must be terminated; bytes after that zero go
// unchecked.
std::string textAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return reinterpret_cast<const char*>(bytes.data() + offset);
}

}  // namespace

TEST_F(StringsFileTest, ANewStringIsOneBlockWithItsHeaderVerticesAndUnusedSlotsAtTheirOffsets) {
    Write("ROAD", 3, "LEFT", "RIGHT");
    const std::vector<unsigned char> bytes = Bytes();
    // 12 bytes of file header and one block: 222 bytes of block header and 50 slots of 74 bytes,
    // 3700, make 3922. A block has its full size even with three vertices.
    ASSERT_EQ(bytes.size(), 12u + 3922u);

    EXPECT_EQ(bytes[0], '1');  // changed by the engine
    EXPECT_EQ(at<std::int16_t>(bytes, 1), 64);
    EXPECT_EQ(at<std::int16_t>(bytes, 3), 1);   // blocks in use
    EXPECT_EQ(at<std::uint16_t>(bytes, 5), 1);  // surface taken for a file without one
    EXPECT_EQ(bytes[11], 0);

    const std::size_t block = 12;
    EXPECT_EQ(textAt(bytes, block), "ROAD");
    EXPECT_EQ(textAt(bytes, block + 64), "LINE");
    EXPECT_EQ(at<std::int16_t>(bytes, block + 72), 3);
    EXPECT_EQ(bytes[block + 76], 1);  // master
    EXPECT_EQ(textAt(bytes, block + 77), "LEFT");
    EXPECT_EQ(textAt(bytes, block + 109), "RIGHT");
    EXPECT_EQ(textAt(bytes, block + 141), "");
    EXPECT_EQ(textAt(bytes, block + 173), "");
    // Extents: floor of the smallest, ceiling of the largest x and y.
    EXPECT_EQ(at<std::int32_t>(bytes, block + 205), 1000);
    // Both smallest values come before both largest: 1000 and 2000, then 1016 and 2008.
    EXPECT_EQ(at<std::int32_t>(bytes, block + 209), 2000);
    EXPECT_EQ(at<std::int32_t>(bytes, block + 213), 1016);
    EXPECT_EQ(at<std::int32_t>(bytes, block + 217), 2008);
    EXPECT_EQ(bytes[block + 221], 0);

    for (int i = 0; i < 3; ++i) {
        // Slots follow each other without padding: slot 1 starts at 12 + 222 + 74 = 308. Within a
        // slot the last field, a float at 70, ends at 74.
        const std::size_t slot = block + 222 + i * 74;
        // Builds again the vertex that was written for this index. The test owns it and deletes it
        // at the end of the round.
        CVertexEle* expected = makeVertex(i);
        EXPECT_EQ(at<double>(bytes, slot), expected->m_chainage);
        EXPECT_EQ(at<double>(bytes, slot + 8), expected->m_x);
        EXPECT_EQ(at<double>(bytes, slot + 16), expected->m_y);
        EXPECT_EQ(at<double>(bytes, slot + 24), expected->m_z);
        EXPECT_EQ(at<float>(bytes, slot + 32), expected->m_offset);
        EXPECT_EQ(at<float>(bytes, slot + 36), expected->m_heightChange);
        EXPECT_EQ(at<float>(bytes, slot + 40), expected->m_grade);
        EXPECT_EQ(at<float>(bytes, slot + 44), expected->m_grade2);
        EXPECT_EQ(at<double>(bytes, slot + 48), expected->m_carried);
        EXPECT_EQ(bytes[slot + 56], static_cast<unsigned char>(expected->m_code));
        EXPECT_EQ(bytes[slot + 57], expected->m_gap);
        EXPECT_EQ(at<std::uint32_t>(bytes, slot + 58), expected->m_pointRef);
        EXPECT_EQ(at<double>(bytes, slot + 62), expected->m_vertexRef);
        EXPECT_EQ(at<float>(bytes, slot + 70), expected->m_angle);
        delete expected;
    }
    // An unused slot is zero except for byte 56, the code, which holds a blank. A reader that
    // expects 74 zeros would take it for used.
    for (int i = 3; i < 50; ++i) {
        const std::size_t slot = block + 222 + i * 74;
        for (std::size_t b = 0; b < 74; ++b)
            ASSERT_EQ(bytes[slot + b], b == 56 ? ' ' : 0) << "slot " << i << " byte " << b;
    }
}

TEST_F(StringsFileTest, ReadingGivesBackEveryFieldOfEveryVertexAndRewritingChangesNoByte) {
    Write("ROAD", 120);
    const std::vector<unsigned char> first = Bytes();

    STR_HEADER header;
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader("ROAD", &header, m_file);
    // The position of the head block is enough: the read goes on through the string's three
    // blocks.
    ASSERT_EQ(dbfGetStringData(position, &vertices, 1, 0, m_file), 1);
    ASSERT_EQ(vertices.Count(), 120);
    int i = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true), ++i) {
        CVertexEle* expected = makeVertex(i);
        EXPECT_EQ(vertexImage(*v), vertexImage(*expected)) << "vertex " << i;
        // A slot has no field for this flag, so it cannot come from the file: a vertex that is
        // read must be made active.
        EXPECT_EQ(v->m_active, 1);
        delete expected;
    }

    // The same list goes back to the same position, so the comparison also covers the block
    // headers and the 30 unused slots of the third block.
    ASSERT_EQ(dbfAddStringData(position, &vertices, 1, m_file), 1);
    EXPECT_EQ(Bytes(), first);
}

TEST_F(StringsFileTest, TheFileHeaderFieldsAreSetAndReadOnTheFileItself) {
    dbfSetStringClosed(m_file, true);
    // The interval is passed as a double but stored as a float; 12.5 is exact in both, so plain
    // equality holds.
    double interval = 12.5;
    dbfSetStringCrdInterval(m_file, interval);
    EXPECT_EQ(dbfIsStringClosed(m_file), 1);
    EXPECT_EQ(dbfGetStringCrdInterval(m_file), 12.5f);
    const std::vector<unsigned char> bytes = Bytes();
    EXPECT_EQ(bytes[11], 1);
    EXPECT_EQ(at<float>(bytes, 7), 12.5f);
    // The neighbouring field keeps its value: setting the flag and the interval touches only their
    // own bytes.
    EXPECT_EQ(at<std::int16_t>(bytes, 1), 64);

    dbfSetStringClosed(m_file, false);
    EXPECT_EQ(dbfIsStringClosed(m_file), 0);
    EXPECT_EQ(dbfIsStringClosed(nullptr), 0);
}

TEST_F(StringsFileTest, TheSurfaceOfAFileIsItsHeadersFromOneTo128AndOneOtherwise) {
    // A number out of range is not cut to the nearest limit: 129 reads as 1, not 128.
    const struct {
        std::uint16_t stored;
        std::uint16_t read;
    } cases[] = {{0, 1}, {1, 1}, {7, 7}, {128, 128}, {129, 1}, {0x2000, 1}};
    for (const auto& c : cases) {
        std::fseek(m_file, 5, SEEK_SET);
        std::fwrite(&c.stored, sizeof c.stored, 1, m_file);
        // C requires a flush or a seek between writing and reading on one stream; the flush also
        // puts the value in the file itself before the surface is read.
        std::fflush(m_file);
        EXPECT_EQ(dbfStringGetSurface(m_file), c.read) << c.stored;
    }
}

TEST_F(StringsFileTest, AWriteThatFailsIsReportedAndAnswersNothingWritten) {
    const std::uint32_t position = Write("ROAD", 3);
    const std::vector<unsigned char> before = Bytes();
    // Opened for reading only, so the blocks can still be read and just the writes fail.
    FILE* readOnly = std::fopen(m_path.c_str(), "rb");
    uiClearAnswers();

    STR_HEADER header = Header("NEW");
    EXPECT_EQ(dbfAddStringHeader(&header, readOnly, m_path.c_str()), 0u);
    UI_LIST vertices;
    vertices.Add(makeVertex(1));
    // Uses the position of an existing string, so that the 0 comes from the failed write and not
    // from a missing block.
    EXPECT_EQ(dbfAddStringData(position, &vertices, 1, readOnly), 0);
    std::fclose(readOnly);

    ASSERT_FALSE(uiModalRecords().empty());
    // How many messages appear is left open: there must be at least one, each with this text.
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_EQ(record.text, "Error writing to file");
    EXPECT_EQ(Bytes(), before);
}
