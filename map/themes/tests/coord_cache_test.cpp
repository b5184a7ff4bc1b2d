// The coordinate cache file: its bytes, its summary and what is refused.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "map/themes/coord_cache.h"

namespace {

namespace fs = std::filesystem;

// The encoder writes through a bare pointer, so the buffer must have the full record size
// beforehand.
std::vector<unsigned char> Encoded(const tCoordCacheRecord& record) {
    std::vector<unsigned char> bytes(kCoordCacheRecordSize);
    EncodeCoordCacheRecord(record, bytes.data());
    return bytes;
}

// Gives each test an empty folder and one cache path in it. The tests go through the real writer
// and reader, or through raw bytes when they need a damaged file.
class CoordCacheFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        m_folder = fs::temp_directory_path() / ("coord_cache_test_" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        m_path = (m_folder / "{VlG}dsnCoords.tmp").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::vector<unsigned char> FileBytes() const {
        std::vector<unsigned char> bytes(fs::file_size(m_path));
        FILE* f = std::fopen(m_path.c_str(), "rb");
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        return bytes;
    }
    void WriteBytes(const std::vector<unsigned char>& bytes) const {
        FILE* f = std::fopen(m_path.c_str(), "wb");
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(f, nullptr);
        // An empty vector's data() may be null, which fwrite must not get.
        if (!bytes.empty()) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        std::fclose(f);
    }
    // Runs the writer in its required order: open, append each record, then commit.
    void WriteCache(const std::vector<tCoordCacheRecord>& records) const {
        tCoordCacheWriter writer(m_path);
        ASSERT_TRUE(writer.Open());
        for (const tCoordCacheRecord& r : records)
            ASSERT_TRUE(writer.Append(r));
        ASSERT_TRUE(writer.Commit());
    }
    // Every record a reader gives, and how it ended (0 whole, -1 broken,
    // -2 refused at opening).
    std::pair<std::vector<tCoordCacheRecord>, int> ReadAll() const {
        tCoordCacheReader reader;
        std::vector<tCoordCacheRecord> records;
        if (!reader.Open(std::fopen(m_path.c_str(), "rb")))
            return {records, -2};
        tCoordCacheRecord r;
        int result;
        // Next gives 1 for each record, so the loop ends on 0 or -1 and that last value is kept as
        // the outcome.
        while ((result = reader.Next(r)) == 1)
            records.push_back(r);
        return {records, result};
    }

    fs::path m_folder;
    std::string m_path;
};

// Encoding and decoding are each held against the same fixed bytes, since a round trip alone would
// miss a mistake made alike in both.
TEST(CoordCacheRecord, IsTwentyEightLittleEndianBytesInTheFieldOrder) {
    const tCoordCacheRecord record{-2, 0x01020304, 1.0, -2.5, 0x07D00FBEu};
    const std::vector<unsigned char> expected = {
        0xFE, 0xFF, 0xFF, 0xFF,                          // ID -2
        0x04, 0x03, 0x02, 0x01,                          // SEQUENCE
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // 1.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0,  // -2.5
        0xBE, 0x0F, 0xD0, 0x07,                          // cells 2000 and 4030
    };
    EXPECT_EQ(Encoded(record), expected);
    const tCoordCacheRecord back = DecodeCoordCacheRecord(expected.data());
    EXPECT_EQ(back.id, -2);
    EXPECT_EQ(back.sequence, 0x01020304);
    EXPECT_EQ(back.longitude, 1.0);
    EXPECT_EQ(back.latitude, -2.5);
    EXPECT_EQ(back.mask, 0x07D00FBEu);
}

// The rows include values a text form or a narrower type would spoil: -0.1, 1e-300, -1e300 and a
// mask with all bits set.
TEST_F(CoordCacheFile, RowsWrittenAreReadBackFieldByFieldWithTheirSummary) {
    const std::vector<tCoordCacheRecord> rows = {
        {7, 0, 18.25, -33.5, 0x00010002u}, {7, 1, 18.5, -33.75, 0x00010002u}, {12, 0, -0.1, 51.5, 9999u},
        {3, 1, 1e-300, -1e300, 0xFFFFFFFFu}};
    WriteCache(rows);
    // Four records of 28 bytes and a summary of 12 make 124 bytes, with no header or padding.
    EXPECT_EQ(fs::file_size(m_path), 4 * kCoordCacheRecordSize + kCoordCacheSummarySize);
    const auto [read, end] = ReadAll();
    EXPECT_EQ(end, 0);
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].id, rows[i].id);
        EXPECT_EQ(read[i].sequence, rows[i].sequence);
        EXPECT_EQ(read[i].longitude, rows[i].longitude);
        EXPECT_EQ(read[i].latitude, rows[i].latitude);
        EXPECT_EQ(read[i].mask, rows[i].mask);
    }
    tCoordCacheReader reader;
    ASSERT_TRUE(reader.Open(std::fopen(m_path.c_str(), "rb")));
    EXPECT_EQ(reader.Summary().rowCount, 4);
    // The largest ID, 12, is in the third row and the last row has 3, so taking the last ID would
    // fail here.
    EXPECT_EQ(reader.Summary().largestId, 12);
}

// No rows is a valid cache of 12 bytes: it opens and ends as whole at once, which differs from the
// empty file refused further down.
TEST_F(CoordCacheFile, AnEmptyTableGivesASummaryAlone) {
    WriteCache({});
    EXPECT_EQ(fs::file_size(m_path), kCoordCacheSummarySize);
    EXPECT_EQ(ReadAll().second, 0);
}

TEST_F(CoordCacheFile, AWriterDroppedBeforeItsCommitLeavesNoFile) {
    {
        tCoordCacheWriter writer(m_path);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Append({1, 0, 0, 0, 0}));
    }
    // The whole folder is checked and not just the final path, so a leftover under a working name
    // would fail too.
    EXPECT_TRUE(fs::is_empty(m_folder));
}

// Damage visible in the length, tag or row count is refused at opening. A wrong ID shows only when
// its record is read, so the rows before it have already been handed out.
TEST_F(CoordCacheFile, AFileThatBreaksItsSummaryIsRefused) {
    WriteCache({{1, 0, 1, 1, 0}, {2, 0, 2, 2, 0}, {5, 1, 3, 3, 0}});
    const std::vector<unsigned char> whole = FileBytes();
    // Removes count bytes at from in a copy. The whole file is 3 * 28 + 12 = 96 bytes, so cut(28,
    // 28) takes out exactly the second record and leaves 68.
    const auto cut = [&](std::size_t from, std::size_t count) {
        std::vector<unsigned char> bytes = whole;
        bytes.erase(bytes.begin() + from, bytes.begin() + from + count);
        return bytes;
    };
    std::vector<unsigned char> badTag = whole, moreRows = whole, idAboveLargest = whole;
    // The summary is the last 12 bytes: its tag starts 12 from the end and its row count 8 from
    // the end. The count is little-endian, so setting its lowest byte turns 3 into 4.
    badTag[whole.size() - 12] = 'X';
    moreRows[whole.size() - 8] = 4;
    idAboveLargest[2 * kCoordCacheRecordSize] = 6;  // third row's ID above the summary's 5
    // Here end is the code from ReadAll, and rows is how many records came out before it.
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        int end;
        std::size_t rows;
    } cases[] = {
        {"cut inside a record", cut(30, 5), -2, 0},
        {"a whole record cut", cut(28, 28), -2, 0},
        {"no summary", std::vector<unsigned char>(whole.begin(), whole.end() - 12), -2, 0},
        {"shorter than a summary", std::vector<unsigned char>(whole.end() - 5, whole.end()), -2, 0},
        {"empty", {}, -2, 0},
        {"another tag", badTag, -2, 0},
        {"a count above its rows", moreRows, -2, 0},
        {"an ID above the largest", idAboveLargest, -1, 2},
    };
    for (const auto& c : cases) {
        WriteBytes(c.bytes);
        const auto [read, end] = ReadAll();
        EXPECT_EQ(end, c.end) << c.what;
        EXPECT_EQ(read.size(), c.rows) << c.what;
    }
}

}  // namespace
