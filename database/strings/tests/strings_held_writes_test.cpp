// The strings file written with the engine's writes held for a call and
// written out at its end: the same bytes as written one by one, every read of
// the call seeing them, and a failed write-out told as a failed write.

#include <unistd.h>

#include <functional>

#include "file_size_limit.h"
#include "held_writes.h"
#include "platform/ui/modal_answers.h"
#include "strings_engine.h"
#include "strings_fixture.h"

namespace {

struct HeldPiece {
    std::uint64_t position;
    std::string bytes;
};

std::vector<unsigned char> heldFileBytes(FILE* file) {
    std::fflush(file);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(::lseek(fileno(file), 0, SEEK_END)));
    EXPECT_EQ(::pread(fileno(file), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    return bytes;
}

// A family: a master of the given vertices with a child of as many.
void writeHeldFamily(int vertices, const std::function<void(STR_HEADER, UI_LIST&)>& write) {
    for (const char* name : {"MASTER", "CHILD"}) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        if (std::strcmp(name, "MASTER") == 0)
            std::strcpy(header.child1, "CHILD");
        UI_LIST list(dbfStringCompareFunc);
        for (int i = 0; i < vertices; ++i)
            list.Add(makeVertex(i));
        write(header, list);
    }
}

}  // namespace

TEST(HeldWrites, GoOutAsTheWritesOneByOneWouldHaveLeftTheFile) {
    struct Case {
        const char* what;
        std::vector<HeldPiece> pieces;
    } cases[] = {
        {"appended one after the other", {{0, "head"}, {4, "block1"}, {10, "block2"}}},
        {"a later write over an earlier one", {{0, "aaaaaaaa"}, {2, "BB"}, {6, "CCCC"}}},
        {"written before a held piece, touching it", {{5, "later"}, {0, "early"}}},
        {"bridging two apart", {{0, "left"}, {10, "right"}, {3, "middlemid"}}},
        {"apart, the gap left as the file had it", {{0, "one"}, {20, "two"}}},
        {"inside a longer piece", {{0, "0123456789"}, {3, "x"}}},
        {"covering several", {{2, "a"}, {5, "b"}, {8, "c"}, {0, "ZZZZZZZZZZZZ"}}},
    };
    for (const Case& c : cases) {
        FILE* direct = std::tmpfile();
        FILE* held = std::tmpfile();
        ASSERT_TRUE(direct != nullptr && held != nullptr);
        for (FILE* file : {direct, held})
            std::fwrite("................................", 1, 32, file);
        CHeldWrites writes;
        for (const HeldPiece& piece : c.pieces) {
            std::fseek(direct, static_cast<long>(piece.position), SEEK_SET);
            std::fwrite(piece.bytes.data(), 1, piece.bytes.size(), direct);
            writes.Hold(piece.position, reinterpret_cast<const unsigned char*>(piece.bytes.data()), piece.bytes.size());
        }
        EXPECT_TRUE(writes.Finish(held)) << c.what;
        EXPECT_EQ(heldFileBytes(held), heldFileBytes(direct)) << c.what;
        std::fclose(direct);
        std::fclose(held);
    }
}

// The family written through the file functions (held) and through the
// engine's own steps without holding: the same bytes, for a string of one
// block and one of many sections, new and written again over itself shorter
// and longer (its sections freed and taken again).
TEST_F(StringsFileTest, AFamilyWrittenHeldIsTheFamilyWrittenWriteByWrite) {
    const std::string plainPath = (m_folder / "Job.PLAIN.str").string();
    FILE* plain = NewFile(plainPath);
    ASSERT_NE(plain, nullptr);
    for (int vertices : {30, 5000, 120, 260}) {
        writeHeldFamily(vertices, [&](STR_HEADER header, UI_LIST& list) {
            const std::uint32_t position = dbfAddStringHeader(&header, m_file, m_path.c_str());
            ASSERT_NE(position, 0u);
            ASSERT_EQ(dbfAddStringData(position, &list, 1, m_file), 1);
        });
        writeHeldFamily(vertices, [&](STR_HEADER header, UI_LIST& list) {
            CStringsFile& strings = dbfStringsEngine(plain, plainPath.c_str());
            const std::uint32_t position = strings.AddHeader(header);
            ASSERT_NE(position, 0u);
            ASSERT_EQ(dbfStringsEngine(plain, "").WriteVertices(position, list), 1);
        });
        EXPECT_EQ(heldFileBytes(m_file), heldFileBytes(plain)) << vertices;
        EXPECT_EQ(Chainages("MASTER").size(), static_cast<std::size_t>(vertices));
    }
    std::fclose(plain);
}

// A write-out the disk has no room for fails the call with the message a
// single write gives, once; the next call on a disk with room writes whole.
TEST_F(StringsFileTest, AHeldWriteOutThatFailsFailsTheCallWithTheWriteMessage) {
    const std::uint32_t position = Write("ROAD", 3);
    const std::size_t before = Bytes().size();
    UI_LIST many(dbfStringCompareFunc);
    for (int i = 0; i < 300; ++i)
        many.Add(makeVertex(i));
    uiClearAnswers();
    {
        const FileSizeLimit limit(before + kStrBlockSize);
        EXPECT_EQ(dbfAddStringData(position, &many, 1, m_file), 0);
    }
    std::vector<std::string> messages;
    for (const ModalRecord& record : uiModalRecords())
        messages.push_back(record.text);
    uiClearAnswers();
    EXPECT_EQ(messages, std::vector<std::string>{"Error writing to file"});

    ASSERT_EQ(dbfAddStringData(position, &many, 1, m_file), 1);
    EXPECT_EQ(Chainages("ROAD").size(), 300u);
    EXPECT_EQ(Chainages("ROAD").back(), 2990.0);
}

// A read of the call that the engine's knowledge of the blocks cannot answer
// goes to the file, which then holds what the call wrote.
TEST_F(StringsFileTest, AReadFromTheFileWhileWritesAreHeldSeesThem) {
    Write("ROAD", 3);
    CStringsFile& strings = dbfStringsEngine(m_file, m_path.c_str());
    strings.HoldWrites();
    // Past a block never written: the engine forgets what it knew of the blocks.
    ASSERT_TRUE(strings.WriteHeaderAt(dbfBlockPosition(2), Header("FAR")));
    STR_HEADER read;
    ASSERT_TRUE(strings.ReadHeader(dbfBlockPosition(2), read));
    EXPECT_STREQ(read.name, "FAR");
    EXPECT_EQ(strings.Find("ROAD", read), dbfBlockPosition(0));
    EXPECT_TRUE(strings.WriteHeld());
    EXPECT_STREQ(Block(2).name, "FAR");
}
