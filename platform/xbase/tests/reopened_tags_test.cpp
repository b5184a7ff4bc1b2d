#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "xbase_fixture.h"

namespace {

const FIELD4INFO kReopenedLinkFields[] = {
    {"NODE", 'C', 6, 0}, {"SIZE1", 'N', 5, 0}, {"SELECTED", 'L', 1, 0}, {nullptr, 0, 0, 0}};
const TAG4INFO kReopenedLinkTags[] = {{"NODE", "NODE"},
                                      {"SIZE", "STR(SIZE1,4,0)", "SELECTED", r4uniqueContinue, r4descending},
                                      {nullptr, nullptr}};

// Each tag's records in its order, and where seeks of some keys land.
std::vector<long> Walk(DATA4St* data) {
    std::vector<long> seen;
    for (const char* tag : {"NODE", "SIZE"}) {
        d4tagSelect(data, d4tag(data, tag));
        for (int at = d4top(data); at == r4success; at = d4skip(data, 1))
            seen.push_back(d4recNo(data));
        seen.push_back(-1);
    }
    d4tagSelect(data, d4tag(data, "NODE"));
    for (const char* node : {"N1", "N3", "N5", "NEW"}) {
        seen.push_back(d4seek(data, node));
        seen.push_back(d4recNo(data));
    }
    return seen;
}

void MoveTimeOn(const std::string& path) {
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
}

}  // namespace

class ReopenedTags : public XbaseTest {
protected:
    void SetUp() override {
        XbaseTest::SetUp();
        DATA4St* data = d4create(&code, Path().c_str(), kReopenedLinkFields, kReopenedLinkTags);
        ASSERT_NE(data, nullptr);
        const struct {
            const char* node;
            int size;
            bool selected;
        } rows[] = {
            {"N5", 300, true}, {"N1", 450, true}, {"N3", 300, false}, {"N2", 600, true}, {"N4", 450, true}};
        for (const auto& row : rows) {
            d4appendBlank(data);
            f4assign(d4field(data, "NODE"), row.node);
            f4assignInt(d4field(data, "SIZE1"), row.size);
            f4assignInt(d4field(data, "SELECTED"), row.selected);
        }
        d4go(data, 3);
        d4delete(data);
        ASSERT_EQ(d4close(data), r4success);
    }
    std::string Path() const { return File("links.dbf"); }

    // A handle open while another, opened after it, writes record 2's node
    // and closes.
    DATA4St* OpenWhileAnotherWrites() {
        DATA4St* reader = d4open(&code, Path().c_str());
        DATA4St* writer = d4open(&code, Path().c_str());
        d4go(writer, 2);
        f4assign(d4field(writer, "NODE"), "NEW");
        d4close(writer);
        return reader;
    }

    // Another program's copy of the table, record 2's node changed, takes
    // its place.
    void ReplaceWithRecordTwo(const std::string& node) {
        std::filesystem::copy_file(Path(), File("copy.dbf"),
                                   std::filesystem::copy_options::overwrite_existing);
        DBFHandle copy = DBFOpen(File("copy.dbf").c_str(), "rb+");
        ASSERT_NE(copy, nullptr);
        DBFWriteStringAttribute(copy, 1, 0, node.c_str());
        DBFClose(copy);
        std::filesystem::rename(File("copy.dbf"), Path());
    }

    // Another program's write in place: record 2's node, the file's size kept.
    void RenameRecordTwo(const std::string& node) {
        DBFHandle other = DBFOpen(Path().c_str(), "rb+");
        ASSERT_NE(other, nullptr);
        DBFWriteStringAttribute(other, 1, 0, node.c_str());
        DBFClose(other);
    }

    // The walk of the table as a fresh open builds its tags.
    std::vector<long> FreshWalk() {
        MoveTimeOn(Path());
        DATA4St* data = d4open(&code, Path().c_str());
        std::vector<long> seen = data ? Walk(data) : std::vector<long>{};
        d4close(data);
        return seen;
    }
};

TEST_F(ReopenedTags, ATableClosedAndOpenedAgainWalksAndSeeksAsOneBuiltAfresh) {
    // The walks before and after a change, of a table opened as asked.
    const auto walks = [&](const std::function<DATA4St*()>& open) {
        std::filesystem::copy_file(File("made.dbf"), Path(),
                                   std::filesystem::copy_options::overwrite_existing);
        DATA4St* data = open();
        std::vector<long> seen = Walk(data);
        d4seek(data, "N1");
        f4assign(d4field(data, "NODE"), "NEW");
        f4assignInt(d4field(data, "SIZE1"), 900);
        const std::vector<long> changed = Walk(data);
        seen.insert(seen.end(), changed.begin(), changed.end());
        d4close(data);
        return seen;
    };
    std::filesystem::copy_file(Path(), File("made.dbf"));
    const std::vector<long> built = walks([&] {
        MoveTimeOn(Path());
        return d4open(&code, Path().c_str());
    });
    const std::vector<long> reopened = walks([&] {
        d4close(d4open(&code, Path().c_str()));
        return d4open(&code, Path().c_str());
    });
    EXPECT_EQ(reopened, built);
}

// Whatever changed the file or the table between the close and the tags'
// opening, the tags are those of the records as they are.
TEST_F(ReopenedTags, ATableThatChangedSinceItsCloseHasItsTagsBuilt) {
    const std::function<DATA4St*()> cases[] = {
        // Another handle wrote to the file.
        [&] {
            code.autoOpen = 0;
            DATA4St* other = d4open(&code, Path().c_str());
            d4go(other, 2);
            f4assign(d4field(other, "NODE"), "NEW");
            d4close(other);
            code.autoOpen = 1;
            return d4open(&code, Path().c_str());
        },
        // The table wrote before its index was opened.
        [&] {
            code.autoOpen = 0;
            DATA4St* data = d4open(&code, Path().c_str());
            d4go(data, 2);
            f4assign(d4field(data, "NODE"), "NEW");
            d4go(data, 1);
            i4open(data, nullptr);
            return data;
        },
        // Two handles at once: the one that wrote closes first, and the one
        // that only read closes with the tags it built before that write.
        [&] {
            d4close(OpenWhileAnotherWrites());
            return d4open(&code, Path().c_str());
        },
        // The same, the handle that read writing another record after.
        [&] {
            DATA4St* reader = OpenWhileAnotherWrites();
            d4go(reader, 4);
            f4assignInt(d4field(reader, "SIZE1"), 601);
            d4close(reader);
            return d4open(&code, Path().c_str());
        },
        // Another program's copy took the file's name while the table was open.
        [&] {
            DATA4St* data = d4open(&code, Path().c_str());
            ReplaceWithRecordTwo("NEW");
            d4close(data);
            return d4open(&code, Path().c_str());
        },
        // A change not yet written when the index is opened.
        [&] {
            code.autoOpen = 0;
            DATA4St* data = d4open(&code, Path().c_str());
            d4go(data, 2);
            f4assign(d4field(data, "NODE"), "NEW");
            i4open(data, nullptr);
            return data;
        },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        DATA4St* data = d4open(&code, Path().c_str());
        d4go(data, 2);
        f4assign(d4field(data, "NODE"), "N1");  // as the records were made
        ASSERT_EQ(d4close(data), r4success);
        data = cases[i]();
        code.autoOpen = 1;
        ASSERT_NE(data, nullptr);
        const std::vector<long> reopened = Walk(data);
        ASSERT_EQ(d4close(data), r4success);
        EXPECT_EQ(reopened, FreshWalk());
        data = d4open(&code, Path().c_str());
        d4tagSelect(data, d4tag(data, "NODE"));
        EXPECT_EQ(d4seek(data, "NEW"), r4success);
        d4close(data);
    }
}

TEST_F(ReopenedTags, AFileWrittenByAnotherProgramBeforeTheIndexOpensHasItsTagsBuilt) {
    d4close(d4open(&code, Path().c_str()));
    code.autoOpen = 0;
    DATA4St* data = d4open(&code, Path().c_str());
    ASSERT_NE(data, nullptr);
    RenameRecordTwo("NEW");
    ASSERT_NE(i4open(data, nullptr), nullptr);
    // Seeks answer from the tags alone: the handle's reads of the file it
    // holds open are not what this checks.
    d4tagSelect(data, d4tag(data, "NODE"));
    EXPECT_EQ(d4seek(data, "NEW"), r4success);
    EXPECT_NE(d4seek(data, "N1"), r4success);
    EXPECT_EQ(d4close(data), r4success);
}

TEST_F(ReopenedTags, AFileReplacedSinceTheCloseHasItsTagsBuilt) {
    DATA4St* data = d4open(&code, Path().c_str());
    ASSERT_EQ(d4close(data), r4success);
    ReplaceWithRecordTwo("NEW");
    data = d4open(&code, Path().c_str());
    ASSERT_NE(data, nullptr);
    d4tagSelect(data, d4tag(data, "NODE"));
    EXPECT_EQ(d4seek(data, "NEW"), r4success);
    EXPECT_EQ(d4recNo(data), 2);
    EXPECT_NE(d4seek(data, "N1"), r4success);
    d4close(data);
}

// Record 2's size moved from 450 to 900: the unique size tag, kept up to
// date, lost 450 with it, though record 5 holds 450 too. Its reopening must
// find record 5 as a build does.
TEST_F(ReopenedTags, AUniqueTagWhoseKeyAChangeMovedIsBuiltAtTheReopening) {
    DATA4St* data = d4open(&code, Path().c_str());
    ASSERT_NE(data, nullptr);
    d4go(data, 2);
    f4assignInt(d4field(data, "SIZE1"), 900);
    ASSERT_EQ(d4close(data), r4success);
    data = d4open(&code, Path().c_str());
    ASSERT_NE(data, nullptr);
    const std::vector<long> reopened = Walk(data);
    ASSERT_EQ(d4close(data), r4success);
    EXPECT_EQ(reopened, FreshWalk());
}

// A table put in place of another by a rename (as an upgrade builds one
// beside the old) opens with the tags it was closed with, the unique one
// too: a write made under it that leaves size and time as they were is not
// seen, which shows the keys were taken, not built.
TEST_F(ReopenedTags, ATableRenamedAfterItsCloseTakesTheTagsItWasClosedWith) {
    d4close(d4open(&code, Path().c_str()));
    const std::string moved = File("moved.dbf");
    std::filesystem::rename(Path(), moved);
    std::filesystem::rename(File("links.mdx"), File("moved.mdx"));
    const auto closedAt = std::filesystem::last_write_time(moved);
    DBFHandle other = DBFOpen(moved.c_str(), "rb+");
    ASSERT_NE(other, nullptr);
    DBFWriteStringAttribute(other, 1, 0, "NEW");
    DBFWriteIntegerAttribute(other, 3, 1, 601);
    DBFClose(other);
    std::filesystem::last_write_time(moved, closedAt);
    DATA4St* data = d4open(&code, moved.c_str());
    ASSERT_NE(data, nullptr);
    d4tagSelect(data, d4tag(data, "NODE"));
    EXPECT_EQ(d4seek(data, "N1"), r4success);
    d4tagSelect(data, d4tag(data, "SIZE"));
    EXPECT_EQ(d4seek(data, " 600"), r4success);
    EXPECT_EQ(d4recNo(data), 4);
    d4close(data);
}
