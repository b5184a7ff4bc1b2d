// Tags of a table of thousands of records, changed at random, walked both ways
// and sought, beside the order worked out here from the records' own bytes.

#include <algorithm>
#include <random>
#include <set>

#include "xbase_fixture.h"

namespace {

const FIELD4INFO kNetFields[] = {{"NODE", 'C', 6, 0}, {"SIZE1", 'N', 5, 0}, {"SELECTED", 'L', 1, 0}, {nullptr, 0, 0, 0}};

const TAG4INFO kNetTags[] = {
    {"NODE", "NODE"},
    {"DNODE", "NODE", nullptr, 0, r4descending},
    {"UNODE", "NODE", nullptr, r4uniqueContinue},
    {"PICKED", "NODE", "SELECTED"},
    {"SIZE", "SIZE1"},
    {nullptr, nullptr},
};

struct NetRow {
    std::string node;
    int size;
    bool selected;
};

// The tag's records in order: keys as bytes (a number by its value), ties
// by record number, a unique tag keeping the first record of a key.
std::vector<long> ExpectedOrder(const std::vector<NetRow>& rows, const TAG4INFO& tag) {
    std::vector<long> order;
    for (long n = 1; n <= static_cast<long>(rows.size()); ++n) {
        if (!tag.filter || rows[n - 1].selected)
            order.push_back(n);
    }
    const bool bySize = std::string(tag.name) == "SIZE";
    std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
        const NetRow& ra = rows[a - 1];
        const NetRow& rb = rows[b - 1];
        if (bySize)
            return ra.size < rb.size;
        return tag.descending ? ra.node > rb.node : ra.node < rb.node;
    });
    if (tag.unique) {
        std::set<std::string> seen;
        std::erase_if(order, [&](long n) { return !seen.insert(rows[n - 1].node).second; });
    }
    return order;
}

class LargeTags : public XbaseTest {
protected:
    std::string RandomNode() { return "N" + std::to_string(m_random() % 700); }
    int RandomSize() { return static_cast<int>(m_random() % 2000) - 1000; }

    void Set(DATA4St* table, NetRow& row, const NetRow& value) {
        row = value;
        f4assign(d4field(table, "NODE"), value.node.c_str());
        f4assignInt(d4field(table, "SIZE1"), value.size);
        f4assignChar(d4field(table, "SELECTED"), value.selected ? 'T' : 'F');
    }

    void ExpectOrder(DATA4St* table, const std::vector<NetRow>& rows, const TAG4INFO& tag) {
        std::vector<NetRow> padded = rows;
        for (NetRow& row : padded)
            row.node.resize(6, ' ');
        const std::vector<long> expected = ExpectedOrder(padded, tag);
        d4tagSelect(table, d4tag(table, tag.name));
        // A walk that goes round in circles stops one step past the records.
        std::vector<long> forward, backward;
        for (int at = d4top(table); at == r4success && forward.size() <= rows.size(); at = d4skip(table, 1))
            forward.push_back(d4recNo(table));
        for (int at = d4bottom(table); at == r4success && backward.size() <= rows.size(); at = d4skip(table, -1))
            backward.push_back(d4recNo(table));
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(forward, expected) << tag.name;
        EXPECT_EQ(backward, expected) << tag.name;
        if (tag.filter || std::string(tag.name) == "SIZE" || expected.empty())
            return;
        // A seek lands on the first record of the key in the tag's order.
        for (long n : {expected.front(), expected[expected.size() / 2], expected.back()}) {
            const std::string key = padded[n - 1].node;
            const auto first = std::find_if(expected.begin(), expected.end(),
                                            [&](long m) { return padded[m - 1].node == key; });
            EXPECT_EQ(d4seek(table, key.c_str()), r4success) << tag.name << " " << key;
            EXPECT_EQ(d4recNo(table), *first) << tag.name << " " << key;
        }
    }

    std::mt19937 m_random{20261219};
};

TEST_F(LargeTags, ThousandsOfRecordsChangedAtRandomStandInEachTagsOrder) {
    DATA4St* table = d4create(&code, File("net.dbf").c_str(), kNetFields, kNetTags);
    ASSERT_NE(table, nullptr);
    std::vector<NetRow> rows;
    for (int i = 0; i < 4000; ++i) {
        ASSERT_EQ(d4appendBlank(table), r4success);
        rows.emplace_back();
        Set(table, rows.back(), {RandomNode(), RandomSize(), m_random() % 3 == 0});
    }
    // Keys moved across the whole order: from one end to the other and back.
    for (int i = 0; i < 3000; ++i) {
        const long n = 1 + static_cast<long>(m_random() % rows.size());
        ASSERT_EQ(d4go(table, n), r4success);
        const bool toEnd = i % 2 == 0;
        Set(table, rows[n - 1], {toEnd ? "ZZ" : "A" + std::to_string(i % 50), RandomSize(), i % 4 == 0});
    }
    for (const TAG4INFO* tag = kNetTags; tag->name; ++tag) {
        if (!tag->unique)  // a unique tag keeps the key's first holder, as changes came
            ExpectOrder(table, rows, *tag);
    }
    // Built again from the records, and after a close and an open.
    ASSERT_EQ(d4reindex(table), r4success);
    for (const TAG4INFO* tag = kNetTags; tag->name; ++tag)
        ExpectOrder(table, rows, *tag);
    ASSERT_EQ(d4close(table), r4success);
    table = d4open(&code, File("net.dbf").c_str());
    ASSERT_NE(table, nullptr);
    for (const TAG4INFO* tag = kNetTags; tag->name; ++tag)
        ExpectOrder(table, rows, *tag);
    // A pack renumbers what is left.
    for (long n = static_cast<long>(rows.size()); n >= 1; n -= 3) {
        ASSERT_EQ(d4go(table, n), r4success);
        d4delete(table);
        rows.erase(rows.begin() + (n - 1));
    }
    ASSERT_EQ(d4pack(table), r4success);
    for (const TAG4INFO* tag = kNetTags; tag->name; ++tag)
        ExpectOrder(table, rows, *tag);
    d4close(table);
}

TEST_F(LargeTags, APackThatCannotBeWrittenLeavesTheTagsOfTheTableAsItWas) {
    DATA4St* table = d4create(&code, File("net.dbf").c_str(), kNetFields, kNetTags);
    ASSERT_NE(table, nullptr);
    std::vector<NetRow> rows;
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(d4appendBlank(table), r4success);
        rows.emplace_back();
        Set(table, rows.back(), {RandomNode(), RandomSize(), i % 2 == 0});
        if (i % 5 == 0)
            d4delete(table);
    }
    // Every change written first, so that the pack's own writing is what fails.
    ASSERT_EQ(d4flush(table), r4success);
    int packed = r4success;
    // Room for a part of the packed table only.
    WithFileSizeLimit(static_cast<rlim_t>(std::filesystem::file_size(File("net.dbf")) / 2),
                      [&] { packed = d4pack(table); });
    EXPECT_EQ(packed, e4write);
    EXPECT_NE(code.errorMessage.find("packed table cannot be written"), std::string::npos) << code.errorMessage;
    EXPECT_EQ(dfile4recCount(table), 3000);
    for (const TAG4INFO* tag = kNetTags; tag->name; ++tag)
        ExpectOrder(table, rows, *tag);
    d4close(table);
}

}  // namespace
