// Records appended are gathered and written together: the file they make,
// what other handles and readers see of them, and a write that fails.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "xbase_fixture.h"

namespace {

const FIELD4INFO kGatherFields[] = {
    {"NODE", 'C', 8, 0}, {"SIZE1", 'N', 9, 2}, {"NOTE", 'C', 180, 0}, {nullptr, 0, 0, 0}};
const TAG4INFO kGatherTags[] = {{"NODE", "NODE"},
                                {"SIZE", "STR(SIZE1,9,2)", nullptr, r4uniqueContinue, r4descending},
                                {nullptr, nullptr}};

void FillGathered(DATA4St* data, long i) {
    f4assign(d4field(data, "NODE"), ("N" + std::to_string(i * 7919 % 613)).c_str());
    f4assignDouble(d4field(data, "SIZE1"), static_cast<double>(i % 97) * 1.25 - 30);
    f4assign(d4field(data, "NOTE"), ("pipe " + std::to_string(i)).c_str());
}

// Records 1 to count appended blank and then filled, as a sheet adds rows.
void AppendGathered(DATA4St* data, long count) {
    for (long i = 0; i < count; ++i) {
        ASSERT_EQ(d4appendBlank(data), r4success);
        FillGathered(data, i);
    }
}

// The records in the order of the tag, as record numbers.
std::vector<long> GatheredWalk(DATA4St* data, const char* tag) {
    d4tagSelect(data, d4tag(data, tag));
    std::vector<long> order;
    for (int at = d4top(data); at == r4success && order.size() <= 100000; at = d4skip(data, 1))
        order.push_back(d4recNo(data));
    d4tagSelect(data, nullptr);
    return order;
}

}  // namespace

using AppendedRecords = XbaseTest;

// The same calls on two tables, one flushed after every call so that each
// record is written on its own: the files are the same bytes, and the tags
// the same orders.
TEST_F(AppendedRecords, ATableGatheredIsTheTableWrittenRecordByRecord) {
    const auto make = [&](const std::string& name, bool flushEach) {
        DATA4St* data = d4create(&code, File(name).c_str(), kGatherFields, kGatherTags);
        EXPECT_NE(data, nullptr) << code.errorMessage;
        const auto flushed = [&] {
            if (flushEach) {
                EXPECT_EQ(d4flush(data), r4success);
            }
        };
        // More than the write buffer holds, so that it is written on the way.
        for (long i = 0; i < 9000; ++i) {
            if (i % 2 == 0) {
                d4appendBlank(data);
                flushed();
                FillGathered(data, i);  // a record gathered, then changed
            } else {
                d4appendStart(data, 0);
                d4blank(data);
                FillGathered(data, i);
                if (i % 9 == 0)
                    d4delete(data);
                EXPECT_EQ(d4append(data), r4success);
            }
            flushed();
            if (i % 400 == 0 && i > 0) {  // a record of the file changed among them
                d4go(data, i / 2);
                FillGathered(data, i + 1);
                flushed();
            }
        }
        const std::vector<long> byNode = GatheredWalk(data, "NODE"), bySize = GatheredWalk(data, "SIZE");
        EXPECT_EQ(d4close(data), r4success);
        return std::make_pair(byNode, bySize);
    };
    const auto gathered = make("gathered.dbf", false);
    const auto each = make("each.dbf", true);
    EXPECT_EQ(gathered, each);
    EXPECT_EQ(Bytes("gathered.dbf"), Bytes("each.dbf"));
    EXPECT_EQ(Bytes("gathered.mdx"), Bytes("each.mdx"));
    EXPECT_EQ(ShapelibColumn("gathered.dbf", 0).size(), 9000u);
}

TEST_F(AppendedRecords, AFlushPutsTheRecordsGatheredInTheFileForAnyReader) {
    DATA4St* data = d4create(&code, File("pipes.dbf").c_str(), kGatherFields, kGatherTags);
    ASSERT_NE(data, nullptr);
    AppendGathered(data, 3);
    EXPECT_EQ(ShapelibColumn("pipes.dbf", 0).size(), 0u);  // gathered only
    ASSERT_EQ(d4flush(data), r4success);
    EXPECT_EQ(ShapelibColumn("pipes.dbf", 2), (std::vector<std::string>{"pipe 0", "pipe 1", "pipe 2"}));
    ASSERT_EQ(d4close(data), r4success);
}

// The sheet holds the table open while a reader opens it again: each sees
// the other's records as it writes them.
TEST_F(AppendedRecords, TwoOpensOfATableSeeEachOthersRecords) {
    DATA4St* sheet = d4create(&code, File("pipes.dbf").c_str(), kGatherFields, nullptr);
    ASSERT_NE(sheet, nullptr);
    AppendGathered(sheet, 40);
    DATA4St* reader = d4open(&code, File("pipes.dbf").c_str());
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(dfile4recCount(reader), 40);
    // The last is the sheet's current record, its changes written when it moves on.
    ASSERT_EQ(d4go(reader, 39), r4success);
    EXPECT_EQ(std::string(f4str(d4field(reader, "NOTE"))).substr(0, 7), "pipe 38");
    // The reader holds the records near the one it read; the sheet changes one.
    ASSERT_EQ(d4go(reader, 2), r4success);
    ASSERT_EQ(d4go(sheet, 3), r4success);
    f4assign(d4field(sheet, "NOTE"), "changed");
    ASSERT_EQ(d4go(sheet, 1), r4success);
    ASSERT_EQ(d4go(reader, 3), r4success);
    EXPECT_EQ(std::string(f4str(d4field(reader, "NOTE"))).substr(0, 7), "changed");
    // And the other way round.
    f4assign(d4field(reader, "NODE"), "READER");
    ASSERT_EQ(d4go(reader, 1), r4success);
    ASSERT_EQ(d4go(sheet, 3), r4success);
    EXPECT_EQ(std::string(f4str(d4field(sheet, "NODE"))), "READER  ");
    ASSERT_EQ(d4close(reader), r4success);
    ASSERT_EQ(d4close(sheet), r4success);
}

// The buffer full and the file unable to take it: the append that filled it
// fails, what it held is not counted, and the tags hold what the file holds.
TEST_F(AppendedRecords, ABufferTheFileCannotTakeFailsTheAppendThatFilledIt) {
    DATA4St* data = d4create(&code, File("pipes.dbf").c_str(), kGatherFields, kGatherTags);
    ASSERT_NE(data, nullptr);
    AppendGathered(data, 10);
    ASSERT_EQ(d4flush(data), r4success);
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(File("pipes.dbf")));
    int failed = r4success;
    long appended = 0;
    WithFileSizeLimit(size + 50000, [&] {
        for (long i = 10; failed == r4success && i < 20000; ++i, ++appended) {
            ASSERT_EQ(d4appendStart(data, 0), r4success);
            FillGathered(data, i);
            failed = d4append(data);
        }
    });
    EXPECT_EQ(failed, e4write);
    EXPECT_GT(appended, 100);  // gathered until the buffer was full
    EXPECT_NE(code.errorMessage.find("pipes.dbf"), std::string::npos) << code.errorMessage;
    code.errorCode = 0;
    EXPECT_EQ(dfile4recCount(data), 10);
    std::vector<long> tenRecords(10);
    for (long n = 0; n < 10; ++n)
        tenRecords[static_cast<std::size_t>(n)] = n + 1;
    std::vector<long> byNode = GatheredWalk(data, "NODE");
    std::sort(byNode.begin(), byNode.end());
    EXPECT_EQ(byNode, tenRecords);
    // The table goes on from what the file holds.
    ASSERT_EQ(d4appendBlank(data), r4success);
    FillGathered(data, 10);
    ASSERT_EQ(d4close(data), r4success);
    EXPECT_EQ(ShapelibColumn("pipes.dbf", 0).size(), 11u);
}

// Another handle's open writes the records gathered; when the file cannot
// take them the handle that gathered them is told at its close.
TEST_F(AppendedRecords, AWriteThatFailsAtAnotherOpenIsReportedByTheClose) {
    DATA4St* sheet = d4create(&code, File("pipes.dbf").c_str(), kGatherFields, kGatherTags);
    ASSERT_NE(sheet, nullptr);
    AppendGathered(sheet, 1);
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(File("pipes.dbf")));
    DATA4St* reader = nullptr;
    WithFileSizeLimit(size, [&] { reader = d4open(&code, File("pipes.dbf").c_str()); });
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(dfile4recCount(reader), 0);
    EXPECT_EQ(dfile4recCount(sheet), 0);
    EXPECT_EQ(GatheredWalk(sheet, "NODE"), std::vector<long>{});
    code.errorCode = 0;
    EXPECT_EQ(d4close(sheet), e4write);
    EXPECT_EQ(code.errorCode, e4write);
    EXPECT_EQ(d4close(reader), r4success);
}
