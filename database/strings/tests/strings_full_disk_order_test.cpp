// A write-out cut short by a full disk: the engine's writes go out in file
// order, so that what reaches the disk is the file's start as the call left
// it, whatever went out while the call was still writing.

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "platform/ui/modal_answers.h"
#include "strings_engine.h"
#include "strings_fixture.h"

namespace {

class FullDiskOrderTest : public StringsFileTest {
protected:
    // The file's bytes read past the engine's stream.
    std::vector<unsigned char> DiskBytes() {
        std::fflush(m_file);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(::lseek(fileno(m_file), 0, SEEK_END)));
        EXPECT_EQ(::pread(fileno(m_file), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        return bytes;
    }
    // The header of block k as the disk holds it.
    static STR_HEADER DiskBlock(const std::vector<unsigned char>& bytes, std::size_t block) {
        STR_HEADER header;
        dbfInitHeader(header);
        const std::size_t at = kStrFileHeaderSize + block * kStrBlockSize;
        if (at + kStrHeaderSize <= bytes.size())
            dbfDecodeStrHeader(bytes.data() + at, header);
        return header;
    }
    static int DiskCount(const std::vector<unsigned char>& bytes) {
        STR_FILEHEADER header{};
        dbfDecodeFileHeader(bytes.data(), header);
        return header.blocks;
    }
    // Writes the string's vertices again with the file limited to limit bytes;
    // the call's result and the messages it showed.
    int WriteLimited(const char* name, int count, std::size_t limit, std::vector<std::string>& messages) {
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader(name, &header, m_file);
        if (position == 0)
            return -1;
        UI_LIST vertices(dbfStringCompareFunc);
        for (int i = 0; i < count; ++i)
            vertices.Add(makeVertex(i));
        uiClearAnswers();
        int result = 0;
        {
            const FileSizeLimit limited(limit);
            result = dbfAddStringData(position, &vertices, 1, m_file);
        }
        for (const ModalRecord& record : uiModalRecords())
            messages.push_back(record.text);
        uiClearAnswers();
        return result;
    }
};

}  // namespace

// A new string of two blocks after the last, the disk full within its
// second block: the file header, first in the file, counts both blocks whose
// headers reached the disk.
TEST_F(FullDiskOrderTest, AFileHeaderGoesOutBeforeTheBlocksAfterIt) {
    Write("C", 127);  // blocks 0 to 2
    Write("E", 1);    // block 3
    const std::size_t before = DiskBytes().size();
    ASSERT_EQ(before, kStrFileHeaderSize + 4 * kStrBlockSize);
    std::vector<std::string> messages;
    EXPECT_EQ(WriteLimited("E", 51, before + kStrHeaderSize + 1000, messages), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Error writing to file"});

    const std::vector<unsigned char> disk = DiskBytes();
    EXPECT_STREQ(DiskBlock(disk, 3).next, "E-1");
    EXPECT_STREQ(DiskBlock(disk, 4).name, "E-1");
    EXPECT_EQ(DiskCount(disk), 5);
}

// A string rewritten longer takes its freed sections early in the file, then
// blocks after the last, whose run goes out within the call and does not fit:
// the blocks before it, which fit, still reach the disk, so that the head
// block leads on to its sections rather than to none.
TEST_F(FullDiskOrderTest, BlocksBeforeARunGoingOutWithinTheCallGoOutFirst) {
    Write("C", 287);   // blocks 0 to 5
    Write("F", 2850);  // blocks 6 to 62, the second run of 32 blocks ending at 63
    const std::size_t before = DiskBytes().size();
    ASSERT_EQ(before, kStrFileHeaderSize + 63 * kStrBlockSize);
    std::vector<std::string> messages;
    // Fourteen blocks: the head, the five freed sections, then 63 on.
    EXPECT_EQ(WriteLimited("C", 675, before + 1000, messages), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Error writing to file"});

    const std::vector<unsigned char> disk = DiskBytes();
    EXPECT_STREQ(DiskBlock(disk, 0).name, "C");
    EXPECT_STREQ(DiskBlock(disk, 0).next, "C-1");
    for (int section = 1; section <= 5; ++section) {
        const std::string name = "C-" + std::to_string(section);
        EXPECT_STREQ(DiskBlock(disk, static_cast<std::size_t>(section)).name, name.c_str());
        EXPECT_STREQ(DiskBlock(disk, static_cast<std::size_t>(section)).next, ("C-" + std::to_string(section + 1)).c_str());
    }
    // Read back, the string holds the vertices of the blocks that fit.
    EXPECT_GE(Chainages("C").size(), 300u);

    // With room again the string is written whole.
    ASSERT_EQ(WriteLimited("C", 675, 1u << 30, messages), 1);
    EXPECT_EQ(Chainages("C").size(), 675u);
}

// Within a work the engine keeps what it read from call to call; a call whose
// write-out failed leaves the file without what it kept of that call, so the
// next call reads the file again: a new string goes where the file's whole
// blocks end, and the string that failed to go out is not found.
TEST_F(FullDiskOrderTest, AWorksCallWhoseWriteFailedLeavesTheNextCallReadingTheFile) {
    Write("C", 3);
    const std::size_t before = DiskBytes().size();
    const CStringsWork work(m_file);
    uiClearAnswers();
    {
        const FileSizeLimit limited(before + 100);
        STR_HEADER failed = Header("E");
        EXPECT_EQ(dbfAddStringHeader(&failed, m_file, m_path.c_str()), 0u);
    }
    uiClearAnswers();
    STR_HEADER header;
    EXPECT_EQ(dbfGetStringHeader("E", &header, m_file), 0u);
    STR_HEADER next = Header("F");
    EXPECT_EQ(dbfAddStringHeader(&next, m_file, m_path.c_str()), dbfBlockPosition(1));
    EXPECT_EQ(dbfGetStringHeader("E", &header, m_file), 0u);
    EXPECT_EQ(DiskBytes().size(), kStrFileHeaderSize + kStrBlockSize + kStrHeaderSize);
}
