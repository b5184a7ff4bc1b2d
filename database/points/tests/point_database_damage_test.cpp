/*
 * Damages or interrupts a point database on disk and checks what the next open makes of it.
 * MakeSample builds a small file, closes it and keeps its bytes in m_sound, the committed state
 * that later files are compared with. A crash is imitated by copying the file, and where needed
 * its journal, while the database is open, closing normally, and then writing the copies back.
 * Comparisons of whole files first copy over the bytes that may rightly differ, such as the 36 at
 * offset 62.
 */
#include <cstring>
#include <functional>

#include "database/points/point_bulk.h"
#include "point_database_fixture.h"
#include "point_page_file.h"

namespace {

constexpr std::size_t kPage = 73016;

class DamagedDatabase : public PointDatabaseTest {
protected:
    // Three used buckets: a chain of two in one block and one elsewhere, and a free page.
    void MakeSample() {
        // Side 2041 gives blocks of 100, so the coordinates below can be placed in blocks by eye.
        MakeAndOpen(1250, 1250, 2041);
        // A bucket holds 500 points, so the 501st opens a second one in the chain. The y values
        // run from 10 to 60 and stay within block 1.
        for (int i = 0; i < 501; ++i)
            Add("A", 10 + i * 0.1, 10);
        Add("B", 2450, 10);
        dbfCloseDbase();
        m_sound = FileBytes();
        // The header page, three used buckets and the free page make five.
        ASSERT_EQ(m_sound.size(), 5 * kPage);
    }

    std::vector<unsigned char> m_sound;
};

TEST_F(DamagedDatabase, IsRefusedWithItsNameAndTheOffsetAndLeftAsItWas) {
    MakeSample();
    // Pages 1 and 2 hold the chain of block 1 (buckets 1 -> 2), page 3 bucket 3, page 4 is free.
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> damage;
        // Where the message must say the damage is, counted in bytes from the start of the file.
        // Within a bucket's page the number is at 0, the next link at 4, the previous link at 8
        // and the point count at 12.
        std::size_t offset;
    };
    const Case cases[] = {
        {"cut short", [](auto& b) { b.resize(b.size() - 100); }, 52},
        {"a page more than the header counts", [](auto& b) { b.resize(b.size() + kPage); }, 52},
        {"page size", [](auto& b) { Put<std::uint32_t>(b, 48, 4096); }, 48},
        {"blocks per side", [](auto& b) { Put<std::uint16_t>(b, 60, 30); }, 60},
        {"more pages in use than pages", [](auto& b) { Put<std::uint32_t>(b, 56, 9); }, 56},
        {"bucket number out of range", [](auto& b) { Put<std::uint32_t>(b, 2 * kPage, 77); }, 2 * kPage},
        {"bucket number twice", [](auto& b) { Put<std::uint32_t>(b, 3 * kPage, 1); }, 3 * kPage},
        {"count above 500", [](auto& b) { Put<std::uint16_t>(b, kPage + 12, 501); }, kPage + 12},
        {"a free page with points", [](auto& b) { Put<std::uint16_t>(b, 4 * kPage + 12, 3); },
         4 * kPage + 12},
        {"next not linked back", [](auto& b) { Put<std::uint32_t>(b, 2 * kPage + 8, 0); }, kPage + 4},
        {"next to a free bucket", [](auto& b) { Put<std::uint32_t>(b, 3 * kPage + 4, 4); }, 3 * kPage + 4},
        {"a ring without a head",
         [](auto& b) {
             // The two links agree with each other, 1 to 2 and back to 1, so comparing neighbours
             // finds nothing wrong. The chain just has no bucket whose previous link is 0.
             Put<std::uint32_t>(b, kPage + 8, 2);
             Put<std::uint32_t>(b, 2 * kPage + 4, 1);
         },
         kPage + 8},
    };
    for (const Case& c : cases) {
        auto bytes = m_sound;
        c.damage(bytes);
        WriteBytes(m_file, bytes);
        uiClearAnswers();
        EXPECT_EQ(dbfOpenDbase(m_file.c_str(), 0), 0) << c.what;
        EXPECT_FALSE(dbfBBTreeExists()) << c.what;
        ASSERT_EQ(uiModalRecords().size(), 1u) << c.what;
        const std::string& text = uiModalRecords()[0].text;
        EXPECT_NE(text.find(m_file), std::string::npos) << text;
        // The space after the number keeps a longer one from matching, such as 520 when 52 is
        // expected.
        EXPECT_NE(text.find("byte " + std::to_string(c.offset) + " "), std::string::npos)
            << c.what << ": " << text;
        // A refused file must not be written to, not even in part, and no journal may stay beside
        // it.
        EXPECT_TRUE(FileBytes() == bytes) << c.what;
        EXPECT_FALSE(std::filesystem::exists(PointPageFile::JournalPath(m_file))) << c.what;
    }
    // The undamaged bytes still open, so the refusals above were due to the damage.
    WriteBytes(m_file, m_sound);
    EXPECT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
}

TEST_F(DamagedDatabase, AJournalLeftByACrashBringsBackTheLastCommit) {
    MakeSample();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    dbfSafeBucketChangeMode(1);
    // Changes that reach the file: a point changed, one removed, many added.
    SURVCOORD rec = Grab(501);
    rec.z = 99;
    dbfStoreCoord(rec, 501, 0);
    dbfRemCoord(502);
    for (int i = 0; i < 600; ++i)
        Add("C", 1200, 1200 + i * 0.1);
    // The crash: the file and its journal as they are now, mid-session.
    const std::string journal = PointPageFile::JournalPath(m_file);
    ASSERT_TRUE(std::filesystem::exists(journal));
    // Both copies have to be taken before the close, which commits the changes and removes the
    // journal.
    const auto crashedFile = FileBytes();
    const auto crashedJournal = Bytes(journal);
    EXPECT_FALSE(crashedFile == m_sound);
    dbfCloseDbase();  // a clean close commits
    EXPECT_FALSE(std::filesystem::exists(journal));

    WriteBytes(m_file, crashedFile);
    WriteBytes(journal, crashedJournal);
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    EXPECT_FALSE(std::filesystem::exists(journal));
    // The 501 points named A and the one named B: neither the removal nor the 600 adds survive.
    EXPECT_EQ(dbfApproxPointCount(), 502);
    EXPECT_EQ(Grab(501).z, 0);
    dbfCloseDbase();
    auto rolledBack = FileBytes();
    // The pages appended for the added points are gone again, so the rollback also restores the
    // file's length.
    ASSERT_EQ(rolledBack.size(), m_sound.size());
    std::memcpy(rolledBack.data() + 62, m_sound.data() + 62, 36);  // the site limits' cache
    EXPECT_TRUE(rolledBack == m_sound);
}

TEST_F(DamagedDatabase, StatisticsCommitSoThatACrashAfterThemKeepsTheirChanges) {
    MakeSample();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    const unsigned added = Add("D", 1200, 1200);
    DBASESTATS stats{};
    ASSERT_EQ(dbfDbaseStats(stats), 1);
    EXPECT_FALSE(std::filesystem::exists(PointPageFile::JournalPath(m_file)));
    // Copied while the database is still open. Writing it back after the close drops whatever the
    // close itself wrote, so the added point can only come from the commit made by the statistics.
    const auto committed = FileBytes();
    dbfCloseDbase();
    WriteBytes(m_file, committed);  // as if the program died right after
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    EXPECT_EQ(dbfApproxPointCount(), 503);
    EXPECT_STREQ(Grab(added).name, "D");
}

TEST_F(DamagedDatabase, ATornJournalEntryIsLeftOut) {
    MakeSample();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    SURVCOORD rec = Grab(501);
    rec.z = 5;
    dbfStoreCoord(rec, 501, 0);
    Add("E", 2450, 2450);  // bucket 1 reaches the file: its old page is journaled first
    const std::string journal = PointPageFile::JournalPath(m_file);
    const auto journalBytes = Bytes(journal);
    dbfCloseDbase();
    // The crash came while the entry was written, before its page was: the
    // file is as committed and the entry is cut or garbled.
    for (const bool cut : {true, false}) {
        // Cutting 1000 bytes leaves the last entry too short; flipping one byte 500 from the end
        // keeps its length but spoils its content. Either way the entry must not be applied to the
        // file.
        auto torn = journalBytes;
        if (cut)
            torn.resize(torn.size() - 1000);
        else
            torn[torn.size() - 500] ^= 0xFF;
        WriteBytes(m_file, m_sound);
        WriteBytes(journal, torn);
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1) << cut;
        EXPECT_EQ(Grab(501).z, 0) << cut;
        dbfCloseDbase();
        auto reopened = FileBytes();
        ASSERT_EQ(reopened.size(), m_sound.size());
        std::memcpy(reopened.data() + 62, m_sound.data() + 62, 36);
        EXPECT_TRUE(reopened == m_sound) << cut;
    }
}

// A numbering pass writes every record's work bytes; they need no journal, as
// a crash leaves every other byte as committed.
TEST_F(DamagedDatabase, WorkBytesReachTheFileWithoutAJournalWhileOtherChangesGetOne) {
    MakeSample();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    dbfSafeBucketChangeMode(1);
    for (unsigned ref : {501u, 1001u, 1501u}) {
        SURVCOORD rec = Grab(ref);
        // The value depends on the reference, so a mix-up between records would show: 1501 gets
        // 8501, which is checked after reopening.
        dbfSetWorkRef(rec, 7000 + ref);
        dbfStoreCoordFlags(rec, ref);
    }
    Grab(501);  // every bucket changed above has reached the file
    const std::string journal = PointPageFile::JournalPath(m_file);
    EXPECT_FALSE(std::filesystem::exists(journal));
    auto numbered = FileBytes();
    ASSERT_EQ(numbered.size(), m_sound.size());
    EXPECT_FALSE(numbered == m_sound);
    // Puts the committed work bytes back, so that any other difference is caught below. Records of
    // 146 bytes start at offset 16 and end with 6 work bytes at 140; 16 + 500 * 146 = 73016 fills
    // the page exactly.
    for (std::size_t page = kPage; page < numbered.size(); page += kPage)
        for (std::size_t at = page + 16; at + 146 <= page + kPage; at += 146)
            std::memcpy(numbered.data() + at + 140, m_sound.data() + at + 140, 6);
    std::memcpy(numbered.data() + 62, m_sound.data() + 62, 36);
    EXPECT_TRUE(numbered == m_sound);

    SURVCOORD rec = Grab(501);
    rec.z = 3;
    dbfStoreCoord(rec, 501, 0);
    // Reading from another bucket sends the changed bucket 1 to the file. As z is not a work byte,
    // the old page has to be journaled first.
    Grab(1001);
    EXPECT_TRUE(std::filesystem::exists(journal));
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    EXPECT_STREQ(Grab(1501).name, "B");
    EXPECT_EQ(dbfWorkRef(Grab(1501)), 8501u);
    EXPECT_EQ(Grab(501).z, 3);
}

}  // namespace
