/*
 * Drives single tables through the engine's calls and checks the outcome twice: through the
 * handle, and in the file as raw bytes or as Shapelib reads it. A change to a field stays in the
 * current record until a move, flush, pack or close writes it, so the order of those calls decides
 * what the file holds at each check. Tags hold the keys of that same record, and the failure cases
 * shrink the allowed file size to show that record, count, tags and file still agree when a write
 * is refused. The two table lists at the top and the two listing helpers are shared between tests.
 */
#include <functional>

#include "xbase_fixture.h"

namespace {

const FIELD4INFO kNamesFields[] = {{"NAME", 'C', 17, 0}, {nullptr, 0, 0, 0}};
const TAG4INFO kNamesTags[] = {{"NAME", "NAME"}, {nullptr, nullptr}};
const TAG4INFO kPeopleTags[] = {{"NAME", "NAME"}, {"AGE", "AGE"}, {nullptr, nullptr}};

// The text must not be longer than the width: the subtraction is unsigned, so a longer text would
// wrap to a huge count and the string constructor would throw.
std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width - text.size(), ' ');
}

// The NAME field of every record in the order of the positioning calls, read
// as the names combo reads it: from the start, one skip after each.
std::vector<std::string> Listed(DATA4St* data, FIELD4St* field) {
    std::vector<std::string> names;
    // The field handle stays the same while the record under it changes, so reading it after each
    // skip gives the next record's value. The loop ends past the last record, and callers rely on
    // being left there.
    for (int at = d4goBof(data); at == r4success && !d4eof(data); at = d4skip(data, 1))
        names.emplace_back(f4str(field));
    return names;
}

}  // namespace

using Table = XbaseTest;

TEST_F(Table, ANamesTableKeepsItsNamesInKeyOrderAndFindsThem) {
    DATA4St* names = d4create(&code, File("names.dbf").c_str(), kNamesFields, kNamesTags);
    ASSERT_NE(names, nullptr) << code.errorMessage;
    FIELD4St* name = d4field(names, "name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(f4len(name), 17u);
    d4tagSelect(names, d4tag(names, "NAME"));
    for (const char* text : {"P20", "BM1", "P3", "A7"}) {
        // The seek also makes the record appended in the round before stop being current, so its
        // name is in the tag before the next one is added.
        ASSERT_NE(d4seek(names, Padded(text, 17).c_str()), r4success);  // absent
        ASSERT_EQ(d4appendBlank(names), r4success);
        f4assign(name, Padded(text, 17).c_str());
    }
    EXPECT_EQ(dfile4recCount(names), 4);
    // Keys compare character by character, so P20 comes before P3 because 2 sorts before 3, though
    // P3 was appended later.
    EXPECT_EQ(Listed(names, name), (std::vector<std::string>{Padded("A7", 17), Padded("BM1", 17),
                                                             Padded("P20", 17), Padded("P3", 17)}));

    // A key shorter than the field finds a name equal to it apart from trailing blanks, not one
    // that merely starts with it: BM1 succeeds, but B gives r4after and stops on BM1. P21 falls
    // between P20 and P3 and stops on P3; Z is beyond every key, so nothing is current.
    struct Case {
        const char* key;
        int result;
        const char* current;
    } cases[] = {{"P3", r4success, "P3"},
                 {"BM1", r4success, "BM1"},
                 {"B", r4after, "BM1"},
                 {"P21", r4after, "P3"},
                 {"Z", r4eof, nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(d4seek(names, c.key), c.result) << c.key;
        if (c.current)
            EXPECT_EQ(std::string(f4str(name)), Padded(c.current, 17)) << c.key;
        else
            EXPECT_TRUE(d4eof(names)) << c.key;
    }
    ASSERT_EQ(d4close(names), r4success);

    // The file keeps the order of appending; only the tag is sorted.
    EXPECT_EQ(ShapelibColumn("names.dbf", 0), (std::vector<std::string>{"P20", "BM1", "P3", "A7"}));
    const std::string bytes = Bytes("names.dbf");
    // A 32-byte header, one 32-byte field descriptor and a terminator make 65 bytes. Four records
    // of 18, a deletion mark and 17 characters each, and the end mark bring it to 138.
    ASSERT_EQ(bytes.size(), 32u + 32u + 1u + 4u * 18u + 1u);
    EXPECT_EQ(bytes[0], 0x03);
    // The length is given because a string built from the bare literal would stop at the zero byte
    // and be one character short of the five compared.
    EXPECT_EQ(bytes.substr(32, 5), std::string("NAME\0", 5));
    EXPECT_EQ(bytes[32 + 11], 'C');
    EXPECT_EQ(bytes[32 + 16], 17);
    // Records start at offset 65, and the leading blank is the mark of a record that is not
    // deleted.
    EXPECT_EQ(bytes.substr(65, 18), " " + Padded("P20", 17));
    EXPECT_EQ(bytes.back(), 0x1A);
}

TEST_F(Table, ATableAnotherProgramWroteReadsFieldByFieldInEitherOrder) {
    WritePeople("people.dbf", {{"Zola", 31, true}, {"Adams", 7, false}, {"Moyo", 102, true}});
    DATA4St* people = d4open(&code, File("PEOPLE").c_str());  // extension added, case found
    ASSERT_NE(people, nullptr) << code.errorMessage;
    ASSERT_NE(i4create(people, nullptr, kPeopleTags), nullptr) << code.errorMessage;
    FIELD4St* name = d4field(people, "NAME");
    FIELD4St* age = d4field(people, "Age");
    FIELD4St* member = d4field(people, "MEMBER");
    ASSERT_TRUE(name && age && member);
    EXPECT_EQ(d4field(people, "MISSING"), nullptr);
    EXPECT_EQ(d4tag(people, "MISSING"), nullptr);

    // Opening a table makes no record current, which shows as record number 0.
    EXPECT_EQ(d4recNo(people), 0);
    EXPECT_EQ(d4top(people), r4success);
    EXPECT_EQ(std::string(f4str(name)), "Zola      ");
    EXPECT_EQ(std::string(f4str(age)), " 31");
    EXPECT_EQ(std::string(f4str(member)), "T");
    EXPECT_EQ(d4skip(people, 2), r4success);
    EXPECT_EQ(d4recNo(people), 3);
    // Going past the last of three records leaves the number at 4, one more than the count, and a
    // skip of -1 from there returns to record 3. Skipping back too far stops on record 1 and says
    // r4bof.
    EXPECT_EQ(d4skip(people, 1), r4eof);
    EXPECT_TRUE(d4eof(people));
    EXPECT_EQ(d4recNo(people), 4);
    EXPECT_EQ(d4skip(people, -1), r4success);
    EXPECT_EQ(d4recNo(people), 3);
    EXPECT_EQ(d4skip(people, -5), r4bof);
    EXPECT_EQ(d4recNo(people), 1);

    d4tagSelect(people, d4tag(people, "NAME"));
    EXPECT_EQ(Listed(people, name), (std::vector<std::string>{"Adams     ", "Moyo      ", "Zola      "}));
    EXPECT_EQ(d4skip(people, -1), r4success);  // from past the end to the last key
    EXPECT_EQ(std::string(f4str(name)), "Zola      ");
    d4tagSelect(people, d4tag(people, "AGE"));
    // Ages sort by value: as unpadded text 102 would come before 31 and 7.
    EXPECT_EQ(Listed(people, age), (std::vector<std::string>{"  7", " 31", "102"}));
    d4tagSelect(people, nullptr);
    // With no tag selected there is no order to search, and the seek says so rather than scanning
    // the file.
    EXPECT_EQ(d4seek(people, "Adams"), r4noTag);
}

TEST_F(Table, AChangeReachesTheFileWhenAnotherRecordBecomesCurrentAndKeepsItsKeysInOrder) {
    WritePeople("people.dbf", {{"Zola", 31, true}, {"Adams", 7, false}});
    DATA4St* people = d4open(&code, File("people.dbf").c_str());
    ASSERT_NE(people, nullptr);
    ASSERT_NE(i4create(people, nullptr, kPeopleTags), nullptr) << code.errorMessage;
    FIELD4St* name = d4field(people, "NAME");
    FIELD4St* age = d4field(people, "AGE");
    d4tagSelect(people, d4tag(people, "NAME"));
    ASSERT_EQ(d4seek(people, "Zola"), r4success);
    f4assign(name, "Baker");
    f4assign(age, "42");
    // Text assigned to a numeric field is set to the right, so 42 fills the three places as a
    // blank and two digits.
    EXPECT_EQ(std::string(f4str(age)), " 42");
    // The record is still current, so its change is only in memory and the file shows the old
    // name.
    EXPECT_EQ(ShapelibColumn("people.dbf", 0), (std::vector<std::string>{"Zola", "Adams"}));
    // The seek writes the pending change before it searches. The key Zola has then become Baker,
    // and as no key sorts after Zola the result is r4eof.
    EXPECT_EQ(d4seek(people, "Zola"), r4eof);
    EXPECT_EQ(ShapelibColumn("people.dbf", 0), (std::vector<std::string>{"Baker", "Adams"}));
    EXPECT_EQ(ShapelibColumn("people.dbf", 1), (std::vector<std::string>{"42", "7"}));
    EXPECT_EQ(Listed(people, name), (std::vector<std::string>{"Adams     ", "Baker     "}));

    f4assign(name, "Cole");  // past the end: nothing is current, nothing changes
    ASSERT_EQ(d4seek(people, "Adams"), r4success);
    f4assign(name, "A-much-longer-name");
    ASSERT_EQ(d4close(people), r4success);
    // The field is ten wide, so the longer name is cut to its first ten characters, and the close
    // writes it without any move before it.
    EXPECT_EQ(ShapelibColumn("people.dbf", 0), (std::vector<std::string>{"Baker", "A-much-lon"}));
}

TEST_F(Table, PackingRemovesTheDeletedRecordsAndKeepsTheRestByteForByte) {
    // The list of deleted records counts from 0, so 1 and 3 mark Bob and Di, which are records 2
    // and 4 to the engine.
    WritePeople("people.dbf", {{"Ann", 1, true}, {"Bob", 2, false}, {"Cy", 3, true}, {"Di", 4, false}},
                {1, 3});
    const std::string before = Bytes("people.dbf");
    DATA4St* people = d4open(&code, File("people.dbf").c_str());
    ASSERT_NE(people, nullptr);
    ASSERT_NE(i4create(people, nullptr, kPeopleTags), nullptr) << code.errorMessage;
    std::vector<int> marks;
    for (int at = d4top(people); at == r4success; at = d4skip(people, 1))
        marks.push_back(d4deleted(people));
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 0, 1}));
    // Taken before the pack and used after it: a tag handle has to stay valid while the table's
    // records are rewritten.
    TAG4St* byName = d4tag(people, "NAME");
    ASSERT_EQ(d4pack(people), r4success);
    EXPECT_EQ(dfile4recCount(people), 2);
    EXPECT_EQ(d4recNo(people), 0);
    d4tagSelect(people, byName);
    // Cy was record 3 and moves up to 2 once Bob is gone. Bob's key has gone too, so seeking it
    // stops on the name that follows, Cy.
    EXPECT_EQ(d4seek(people, "Cy"), r4success);
    EXPECT_EQ(d4recNo(people), 2);
    EXPECT_EQ(d4seek(people, "Bob"), r4after);
    ASSERT_EQ(d4close(people), r4success);

    const std::string after = Bytes("people.dbf");
    // The header is 32 + 96 + 1 = 129 bytes for three fields and a record is 15, so the two that
    // remain make a file of 129 + 30 + 1 = 160 bytes.
    const std::size_t header = 32 + 3 * 32 + 1, record = 1 + 10 + 3 + 1;
    ASSERT_EQ(after.size(), header + 2 * record + 1);
    EXPECT_EQ(after[4], 2);                                                // the count
    // The comparison starts at byte 8, leaving out the bytes before it, which include the count
    // that the pack changes.
    EXPECT_EQ(after.substr(8, header - 8), before.substr(8, header - 8));  // fields as they were
    EXPECT_EQ(after.substr(header, record), before.substr(header, record));
    // The third record of the old file, at two record lengths past the header, is now the second.
    EXPECT_EQ(after.substr(header + record, record), before.substr(header + 2 * record, record));
    EXPECT_FALSE(std::filesystem::exists(File("people.dbf.pack")));
}

namespace {

// Each tag's records in its order (a walk that comes round again stops once
// it has more entries than the table has records).
std::vector<std::vector<long>> TagOrders(DATA4St* data, const TAG4INFO* tags) {
    std::vector<std::vector<long>> orders;
    for (const TAG4INFO* tag = tags; tag->name; ++tag) {
        d4tagSelect(data, d4tag(data, tag->name));
        orders.emplace_back();
        // The bound lets a walk collect one entry more than there are records: with seven, a walk
        // that never ends stops at eight entries, so it differs from any right order instead of
        // hanging.
        for (int at = d4top(data);
             at == r4success && static_cast<long>(orders.back().size()) <= dfile4recCount(data);
             at = d4skip(data, 1))
            orders.back().push_back(d4recNo(data));
    }
    d4tagSelect(data, nullptr);
    return orders;
}

}  // namespace

// After changes that moved keys and an append, a pack dropping nothing, the
// first, a middle or the last record leaves every tag as a build from the
// packed file makes it.
TEST_F(Table, APackLeavesEveryTagAsABuildFromThePackedRecords) {
    // One tag of each kind: plain, descending, filtered by a logical field, and unique, which
    // holds one record for each age.
    const TAG4INFO tags[] = {{"NAME", "NAME"},
                             {"AGE", "AGE", nullptr, 0, r4descending},
                             {"MEMBERS", "NAME", "MEMBER"},
                             {"ONEAGE", "STR(AGE,3,0)", nullptr, r4uniqueContinue},
                             {nullptr, nullptr}};
    // Record numbers counted from 1, out of the seven there are after the append.
    const std::vector<std::vector<int>> dropped = {{}, {1}, {3}, {7}, {2, 5}};
    for (const std::vector<int>& deleted : dropped) {
        // The loop variable refers to the element inside the vector, so its address gives the
        // index and each case gets its own file. A copy would break this.
        const std::string name = "people" + std::to_string(&deleted - dropped.data()) + ".dbf";
        WritePeople(name, {{"Ed", 5, true},
                           {"Ann", 3, false},
                           {"Cy", 5, true},
                           {"Bob", 1, true},
                           {"Ann", 3, true},
                           {"Di", 2, false}});
        DATA4St* people = d4open(&code, File(name).c_str());
        ASSERT_NE(people, nullptr);
        ASSERT_NE(i4create(people, nullptr, tags), nullptr) << code.errorMessage;
        // These changes leave records 3, 5 and 7 all with age 3, so the unique tag can hold just
        // one of them; when a pack drops that one, another has to stand in its place. Record 2
        // moves to age 9 and enters the filtered tag.
        d4go(people, 3);
        f4assign(d4field(people, "NAME"), "Al");
        f4assignInt(d4field(people, "AGE"), 3);
        d4go(people, 2);
        f4assignInt(d4field(people, "AGE"), 9);
        f4assign(d4field(people, "MEMBER"), "T");
        ASSERT_EQ(d4appendBlank(people), r4success);
        f4assign(d4field(people, "NAME"), "Ann");
        f4assignInt(d4field(people, "AGE"), 3);
        for (int n : deleted) {
            d4go(people, n);
            d4delete(people);
        }
        // The last mark, or the append when nothing is marked, is still pending here, so the pack
        // has to take it in before it copies records.
        ASSERT_EQ(d4pack(people), r4success);
        // The orders are taken before the reindex, which builds the tags afresh from the packed
        // records and so gives the answer to compare with.
        const auto packed = TagOrders(people, tags);
        d4reindex(people);
        EXPECT_EQ(packed, TagOrders(people, tags)) << name;
        ASSERT_EQ(d4close(people), r4success);
    }
}

TEST_F(Table, CreatingKeepsAnExistingFileWhileSafetyIsOnAndRefusesFieldsItCannotMake) {
    WriteBytes("names.dbf", "precious");
    EXPECT_EQ(d4create(&code, File("names.dbf").c_str(), kNamesFields, kNamesTags), nullptr);
    EXPECT_EQ(code.errorCode, e4create);
    EXPECT_EQ(Bytes("names.dbf"), "precious");
    // With safety off an existing file may be replaced. The error code left by the refused create
    // does not stop this one.
    code.safety = 0;
    DATA4St* names = d4create(&code, File("names.dbf").c_str(), kNamesFields, nullptr);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(dfile4recCount(names), 0);
    EXPECT_EQ(d4top(names), r4eof);
    EXPECT_TRUE(d4eof(names));

    // Each case has one fault: a type that cannot be made, a name of eleven characters, a width of
    // zero, no fields at all, and a tag on a field that is not there.
    const FIELD4INFO badType[] = {{"NOTES", 'M', 10, 0}, {nullptr, 0, 0, 0}};
    const FIELD4INFO longName[] = {{"ELEVENCHARS", 'C', 5, 0}, {nullptr, 0, 0, 0}};
    const FIELD4INFO noWidth[] = {{"NAME", 'C', 0, 0}, {nullptr, 0, 0, 0}};
    const FIELD4INFO none[] = {{nullptr, 0, 0, 0}};
    const TAG4INFO tagOnNothing[] = {{"KEY", "MISSING"}, {nullptr, nullptr}};
    struct Case {
        const FIELD4INFO* fields;
        const TAG4INFO* tags;
    } cases[] = {{badType, nullptr},
                 {longName, nullptr},
                 {noWidth, nullptr},
                 {none, nullptr},
                 {kNamesFields, tagOnNothing}};
    for (const Case& c : cases) {
        // Cleared for each case, so that the code checked below comes from this create and not
        // from the one before.
        code.errorCode = 0;
        EXPECT_EQ(d4create(&code, File("other.dbf").c_str(), c.fields, c.tags), nullptr);
        EXPECT_EQ(code.errorCode, e4field);
        // A refused definition must leave no file behind, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(File("other.dbf")));
    }
}

TEST_F(Table, ATagNamedAtCreationFindsByItsField) {
    const FIELD4INFO fields[] = {{"CODE", 'C', 4, 0}, {"TITLE", 'C', 12, 0}, {nullptr, 0, 0, 0}};
    const TAG4INFO tags[] = {{"BYTITLE", "TITLE"}, {nullptr, nullptr}};
    DATA4St* data = d4create(&code, File("codes").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code.errorMessage;
    EXPECT_TRUE(std::filesystem::exists(File("codes.dbf")));
    for (const char* title : {"Storm", "Sewer"}) {
        d4appendBlank(data);
        f4assign(d4field(data, "TITLE"), title);
    }
    d4tagSelect(data, d4tag(data, "bytitle"));
    // The tag is named differently from its field and is found in either case of letters. Sewer
    // sorts first but was appended second, hence record 2.
    EXPECT_EQ(d4seek(data, "Sewer"), r4success);
    EXPECT_EQ(d4recNo(data), 2);
}

TEST_F(Table, EndingTheEngineClosesItsTablesWithTheirChanges) {
    DATA4St* names = d4create(&code, File("names.dbf").c_str(), kNamesFields, kNamesTags);
    ASSERT_NE(names, nullptr);
    d4appendBlank(names);
    f4assign(d4field(names, "NAME"), "LAST");
    // The name is still pending, and ending the engine writes it as it closes the table. The
    // handle must not be used after this.
    EXPECT_EQ(code4initUndo(&code), r4success);
    EXPECT_EQ(code.tables, nullptr);
    EXPECT_EQ(ShapelibColumn("names.dbf", 0), std::vector<std::string>{"LAST"});
    EXPECT_EQ(d4open(&code, File("names.dbf").c_str()), nullptr);  // the engine has ended
}

TEST_F(Table, AnAppendTheFileCannotTakeIsReportedByTheFlushThatWritesIt) {
    DATA4St* names = d4create(&code, File("names.dbf").c_str(), kNamesFields, kNamesTags);
    ASSERT_NE(names, nullptr);
    // No room beyond the file's present size: the next record cannot be written.
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(File("names.dbf")));
    int flushed = r4success;
    WithFileSizeLimit(size, [&] {
        // The append succeeds under the limit because it writes nothing; the failure belongs to
        // the flush.
        ASSERT_EQ(d4appendBlank(names), r4success);  // gathered, not yet written
        flushed = d4flush(names);
    });
    EXPECT_EQ(flushed, e4write);
    EXPECT_EQ(code.errorCode, e4write);
    EXPECT_NE(code.errorMessage.find("names.dbf"), std::string::npos) << code.errorMessage;
    // The record the file did not take is not counted.
    EXPECT_EQ(dfile4recCount(names), 0);
    EXPECT_EQ(d4top(names), r4eof);
}

TEST_F(Table, AnAppendTheFileTookInPartLeavesATableThatOpensWithEveryLaterChange) {
    WritePeople("people.dbf", {{"Ann", 1, true}, {"Bob", 2, false}});
    DATA4St* people = d4open(&code, File("people.dbf").c_str());
    ASSERT_NE(people, nullptr);
    // Room for a few bytes of the new record only.
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(File("people.dbf")));
    int flushed = r4success;
    // A record here is 15 bytes, so the limit cuts the write off partway. The move to record 1 is
    // made under the same limit, so the handle leaves the failed record while the file still
    // cannot grow.
    WithFileSizeLimit(size + 5, [&] {
        d4appendBlank(people);
        flushed = d4flush(people);
        d4go(people, 1);
    });
    EXPECT_EQ(flushed, e4write);
    code.errorCode = 0;
    ASSERT_EQ(d4go(people, 2), r4success);
    f4assign(d4field(people, "NAME"), "Cy");
    ASSERT_EQ(d4close(people), r4success);
    // The blank record is not counted, the change made after the failure is there, and the part of
    // a record that was written does not keep the table from opening again with two records.
    EXPECT_EQ(ShapelibColumn("people.dbf", 0), (std::vector<std::string>{"Ann", "Cy"}));
    people = d4open(&code, File("people.dbf").c_str());
    ASSERT_NE(people, nullptr) << code.errorMessage;
    EXPECT_EQ(dfile4recCount(people), 2);
    d4close(people);
}

TEST_F(Table, AChangeThatCannotBeWrittenLeavesTheTagsAgreeingWithTheFile) {
    WritePeople("people.dbf", {{"Ann", 1, true}, {"Bob", 2, false}, {"Cy", 3, true}});
    DATA4St* people = d4open(&code, File("people.dbf").c_str());
    ASSERT_NE(people, nullptr);
    ASSERT_NE(i4create(people, nullptr, kPeopleTags), nullptr) << code.errorMessage;
    FIELD4St* name = d4field(people, "NAME");
    d4tagSelect(people, d4tag(people, "NAME"));
    ASSERT_EQ(d4top(people), r4success);  // Ann, record 1
    f4assign(name, "Dot");                // now last in name order
    // No byte of the file may be written: the change stays out of it.
    int moved = r4success;
    // The skip has to write the change before it moves, so it returns the write error instead of
    // going on.
    WithFileSizeLimit(0, [&] { moved = d4skip(people, 1); });
    EXPECT_EQ(moved, e4write);
    EXPECT_EQ(code.errorCode, e4write);
    code.errorCode = 0;
    // Each name once, as the file holds them, and the walk ends.
    std::vector<std::string> names;
    // Six is twice the number of records: a name listed twice or a walk that circles shows up in
    // the comparison instead of running on.
    for (int at = d4top(people); at == r4success && names.size() < 6; at = d4skip(people, 1))
        names.emplace_back(f4str(name));
    EXPECT_EQ(names, (std::vector<std::string>{Padded("Ann", 10), Padded("Bob", 10), Padded("Cy", 10)}));
    // The key of the refused name must be gone and Ann's back on record 1, or the tag would point
    // to a value the file does not have.
    EXPECT_EQ(d4seek(people, "Dot"), r4eof);
    ASSERT_EQ(d4seek(people, "Ann"), r4success);
    EXPECT_EQ(d4recNo(people), 1);
    ASSERT_EQ(d4close(people), r4success);
    EXPECT_EQ(ShapelibColumn("people.dbf", 0), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
}

// A second change of a record whose first one the file took, each way a
// record changes: the one the file cannot take goes, and the record is the
// file's again, with the first change.
TEST_F(Table, AChangeThatCannotBeWrittenAfterOneThatWasLeavesTheRecordAsTheFileHoldsIt) {
    struct Case {
        const char* what;
        // Each step takes the table as an argument because the cases are set up before any table
        // is open.
        std::function<void(DATA4St*)> first, second;
        const char* name;
        int age;
        int deleted;
    };
    const auto assignName = [](const char* text) {
        return [text](DATA4St* data) { f4assign(d4field(data, "NAME"), text); };
    };
    const auto assignAge = [](double age) {
        return [age](DATA4St* data) { f4assignDouble(d4field(data, "AGE"), age); };
    };
    // The expected values are those after the first change. For the text, Dot is flushed and Eve
    // refused, so Dot stays; for the mark, the deletion is flushed and the recall refused, so it
    // stays 1. Blanking clears every field, so there the age of 1 has to come back as well.
    const Case cases[] = {
        {"a text", assignName("Dot"), assignName("Eve"), "Dot", 1, 0},
        {"a number", assignAge(40), assignAge(50), "Ann", 40, 0},
        {"the deletion mark", [](DATA4St* data) { d4delete(data); }, [](DATA4St* data) { d4recall(data); },
         "Ann", 1, 1},
        {"blanks", assignName("Dot"), [](DATA4St* data) { d4blank(data); }, "Dot", 1, 0},
    };
    for (const Case& c : cases) {
        const std::string file = std::string("again ") + c.what + ".dbf";
        WritePeople(file, {{"Ann", 1, true}, {"Bob", 2, false}});
        DATA4St* people = d4open(&code, File(file).c_str());
        ASSERT_NE(people, nullptr);
        ASSERT_NE(i4create(people, nullptr, kPeopleTags), nullptr) << code.errorMessage;
        d4tagSelect(people, d4tag(people, "NAME"));
        ASSERT_EQ(d4go(people, 1), r4success);
        c.first(people);
        // A flush writes the record but keeps it current, so the second change falls on the same
        // record with no move between.
        ASSERT_EQ(d4flush(people), r4success) << c.what;
        c.second(people);
        int flushed = r4success;
        WithFileSizeLimit(0, [&] { flushed = d4flush(people); });
        EXPECT_EQ(flushed, e4write) << c.what;
        code.errorCode = 0;
        // Read with no move after the failure, so it is the record in memory that must have been
        // put back, not one read again by going to it.
        EXPECT_EQ(std::string(f4str(d4field(people, "NAME"))), Padded(c.name, 10)) << c.what;
        EXPECT_EQ(f4int(d4field(people, "AGE")), c.age) << c.what;
        EXPECT_EQ(d4deleted(people), c.deleted) << c.what;
        // The tag must follow the first change too: its key leads to record 1.
        ASSERT_EQ(d4seek(people, c.name), r4success) << c.what;
        EXPECT_EQ(d4recNo(people), 1) << c.what;
        ASSERT_EQ(d4close(people), r4success);
    }
}

TEST_F(Table, ZappingRemovesARangeWhateverItsMarksAndTheRestCloseUp) {
    WritePeople("people.dbf",
                {{"Ann", 1, true}, {"Bob", 2, false}, {"Cy", 3, true}, {"Di", 4, false}, {"Ed", 5, true}},
                {3});
    DATA4St* people = d4open(&code, File("people.dbf").c_str());
    ASSERT_NE(people, nullptr);
    ASSERT_NE(i4create(people, nullptr, kPeopleTags), nullptr) << code.errorMessage;
    FIELD4St* name = d4field(people, "NAME");
    // A range whose first record is after its last removes nothing and still succeeds.
    ASSERT_EQ(d4zap(people, 4, 2), r4success);  // an empty range
    EXPECT_EQ(dfile4recCount(people), 5);
    // Bob and Cy go though neither is marked, while Di, marked by index 3 at creation, stays and
    // moves from record 4 to 2 with its mark, giving 0, 1, 0.
    ASSERT_EQ(d4zap(people, 2, 3), r4success);
    EXPECT_EQ(dfile4recCount(people), 3);
    EXPECT_EQ(d4recNo(people), 0);
    std::vector<int> marks;
    for (int at = d4top(people); at == r4success; at = d4skip(people, 1))
        marks.push_back(d4deleted(people));
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 0}));
    d4tagSelect(people, d4tag(people, "NAME"));
    // A deleted record keeps its key until it is removed, so Di is still listed.
    EXPECT_EQ(Listed(people, name), (std::vector<std::string>{"Ann       ", "Di        ", "Ed        "}));
    // Without a last record the range runs to the end of the table.
    ASSERT_EQ(d4zap(people, 1), r4success);
    EXPECT_EQ(dfile4recCount(people), 0);
    EXPECT_EQ(d4top(people), r4eof);
    ASSERT_EQ(d4close(people), r4success);
    EXPECT_EQ(ShapelibColumn("people.dbf", 0), std::vector<std::string>{});
}

TEST_F(Table, ALockHoldsAgainstAnotherHandleUntilLetGoAndOutlivesAPack) {
    WritePeople("people.dbf", {{"Ann", 1, true}, {"Bob", 2, false}}, {1});
    DATA4St* first = d4open(&code, File("people.dbf").c_str());
    DATA4St* second = d4open(&code, File("people.dbf").c_str());
    ASSERT_TRUE(first && second);
    // The lock belongs to the handle, not to the program: the same handle may ask again, but a
    // second one on the same file is refused.
    EXPECT_EQ(d4lockAll(first), r4success);
    EXPECT_EQ(d4lockAll(first), r4success);  // held already
    EXPECT_EQ(d4lockAll(second), r4locked);
    // Bob is marked, so the pack really rewrites the table, and the lock has to hold through that.
    ASSERT_EQ(d4pack(first), r4success);
    EXPECT_EQ(d4lockAll(second), r4locked);
    EXPECT_EQ(d4unlock(first), r4success);
    EXPECT_EQ(d4lockAll(second), r4success);
    EXPECT_EQ(d4lockAll(first), r4locked);
}

TEST_F(Table, ACreateThatFailsLeavesTheTableItWouldReplaceAsItWas) {
    WritePeople("people.dbf", {{"Ann", 1, true}, {"Bob", 2, false}});
    const std::string before = Bytes("people.dbf");
    code.safety = 0;
    // No room for any file larger than a few bytes: the new table cannot be written.
    DATA4St* made = nullptr;
    // Sixteen bytes is less than the 32-byte table header, so the create fails however few fields
    // it has. The old table must survive although safety is off, and the partly made file must be
    // gone.
    WithFileSizeLimit(16, [&] { made = d4create(&code, File("people.dbf").c_str(), kNamesFields, nullptr); });
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(code.errorCode, e4create);
    EXPECT_EQ(Bytes("people.dbf"), before);
    EXPECT_FALSE(std::filesystem::exists(File("people.dbf.new")));
}

TEST_F(Table, ADeletionMarkSetOrClearedReachesTheFileAsAnotherReaderSeesIt) {
    WritePeople("people.dbf", {{"Ann", 1, true}, {"Bob", 2, false}, {"Cy", 3, true}}, {2});
    DATA4St* people = d4open(&code, File("people.dbf").c_str());
    ASSERT_NE(people, nullptr);
    // With no current record the call must mark nothing; a stray mark would show in the list at
    // the end.
    d4delete(people);  // nothing is current yet
    ASSERT_EQ(d4go(people, 1), r4success);
    d4delete(people);
    EXPECT_TRUE(d4deleted(people));
    ASSERT_EQ(d4go(people, 3), r4success);
    // Index 2 at creation is record 3, Cy, so this clears a mark that was really set. The move to
    // it has already written the mark on record 1.
    d4recall(people);
    EXPECT_FALSE(d4deleted(people));
    // Set on a record being appended, the mark comes with it.
    ASSERT_EQ(d4appendStart(people, 0), r4success);
    d4delete(people);
    ASSERT_EQ(d4append(people), r4success);
    ASSERT_EQ(d4close(people), r4success);

    std::vector<int> marks;
    DBFHandle dbf = DBFOpen(File("people.dbf").c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    // Shapelib counts records from 0, so index 0 is the engine's record 1. The expected marks are
    // Ann set, Bob untouched, Cy cleared and the appended record set.
    for (int i = 0; i < DBFGetRecordCount(dbf); ++i)
        marks.push_back(DBFIsRecordDeleted(dbf, i));
    DBFClose(dbf);
    EXPECT_EQ(marks, (std::vector<int>{1, 0, 0, 1}));
}
