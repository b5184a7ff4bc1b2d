/*
 * Empties a names table with d4truncate and checks that nothing of the old records comes back, in
 * the file or through the tag. A twin table, filled by the same steps and emptied with d4zap,
 * gives the bytes to expect, so no file layout is spelled out here. The second test watches the
 * file's time of change instead, to tell an emptying that writes from one that does not.
 */
#include <chrono>
#include <filesystem>

#include "xbase_fixture.h"

namespace {

const FIELD4INFO kTruncateFields[] = {{"NAME", 'C', 17, 0}, {nullptr, 0, 0, 0}};
const TAG4INFO kTruncateTags[] = {{"NAME", "NAME"}, {nullptr, nullptr}};

// A names table as the site display keeps one: the NAME tag selected.
DATA4St* CreateNames(CODE4& code, const std::string& path) {
    DATA4St* names = d4create(&code, path.c_str(), kTruncateFields, kTruncateTags);
    if (names)
        d4tagSelect(names, d4tag(names, "NAME"));
    return names;
}

void AddName(DATA4St* names, const char* name) {
    d4appendBlank(names);
    f4assign(d4field(names, "NAME"), name);
}

// How the records stand when the table is emptied: some in the file, some
// gathered, the current one changed and not written.
struct TruncateCase {
    const char* what;
    int written, gathered;
    bool changeFirst;
};

}  // namespace

using TableTruncate = XbaseTest;

TEST_F(TableTruncate, LeavesTheFileAZapOfEveryRecordLeavesAndListsOnlyWhatComesAfter) {
    const TruncateCase cases[] = {{"never written", 0, 0, false},
                                  {"in the file", 3, 0, false},
                                  {"gathered", 0, 3, false},
                                  {"both, the first changed", 2, 2, true}};
    code.safety = 0;  // each case makes the tables afresh
    for (const TruncateCase& c : cases) {
        SCOPED_TRACE(c.what);
        DATA4St* zapped = CreateNames(code, File("zapped.dbf"));
        DATA4St* cut = CreateNames(code, File("cut.dbf"));
        ASSERT_TRUE(zapped && cut);
        // Both tables go through the same steps, so a difference in their bytes points to the way
        // they were emptied.
        for (DATA4St* names : {zapped, cut}) {
            for (int i = 0; i < c.written + c.gathered; ++i) {
                // The flush falls between the two groups: with 2 written and 2 gathered, OLD0 and
                // OLD1 are flushed before OLD2 is added. With nothing gathered, i never reaches
                // c.written, hence the flush after the loop.
                if (i == c.written) {
                    ASSERT_EQ(d4flush(names), r4success);
                }
                AddName(names, ("OLD" + std::to_string(i)).c_str());
            }
            if (c.written > 0 && c.gathered == 0) {
                ASSERT_EQ(d4flush(names), r4success);
            }
            if (c.changeFirst) {
                ASSERT_EQ(d4go(names, 1), r4success);
                f4assign(d4field(names, "NAME"), "CHANGED");
            }
        }
        ASSERT_EQ(d4zap(zapped, 1), r4success);
        ASSERT_EQ(d4truncate(cut), r4success);
        EXPECT_EQ(Bytes("cut.dbf"), Bytes("zapped.dbf"));
        EXPECT_EQ(dfile4recCount(cut), 0);
        EXPECT_EQ(d4recNo(cut), 0);
        EXPECT_EQ(d4top(cut), r4eof);
        for (DATA4St* names : {zapped, cut}) {
            // Added against key order: the seek of NEW0 below must end on record 2, which also
            // shows that numbering began again at 1.
            AddName(names, "NEW1");
            AddName(names, "NEW0");
        }
        EXPECT_NE(d4seek(cut, "OLD0"), r4success);
        EXPECT_NE(d4seek(cut, "CHANGED"), r4success);
        ASSERT_EQ(d4seek(cut, "NEW0"), r4success);
        EXPECT_EQ(d4recNo(cut), 2);
        ASSERT_EQ(d4close(zapped), r4success);
        ASSERT_EQ(d4close(cut), r4success);
        EXPECT_EQ(Bytes("cut.dbf"), Bytes("zapped.dbf"));
    }
}

// Each repaint empties the names it listed, most often only gathered: the
// file, empty already, is not written (its time of change stays).
TEST_F(TableTruncate, AFileEmptyAlreadyIsNotWrittenAgain) {
    DATA4St* names = CreateNames(code, File("names.dbf"));
    ASSERT_NE(names, nullptr);
    AddName(names, "P1");
    ASSERT_EQ(d4flush(names), r4success);
    ASSERT_EQ(d4truncate(names), r4success);
    const std::string emptied = Bytes("names.dbf");
    // Two days back, so that a write shows as a changed time however coarse the file's clock.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(File("names.dbf"), longAgo);
    // P2 is not flushed, so both truncates below meet a file without records; the second has
    // nothing gathered either.
    AddName(names, "P2");
    ASSERT_EQ(d4truncate(names), r4success);
    ASSERT_EQ(d4truncate(names), r4success);
    EXPECT_EQ(std::filesystem::last_write_time(File("names.dbf")), longAgo);
    EXPECT_EQ(Bytes("names.dbf"), emptied);
    EXPECT_EQ(dfile4recCount(names), 0);
    EXPECT_EQ(d4seek(names, "P2"), r4eof);
    ASSERT_EQ(d4close(names), r4success);
    // Closing must not bring P2 into the file.
    EXPECT_EQ(Bytes("names.dbf"), emptied);
}
