/*
 * Exercises the comparison that orders CTrackInt records in a UI_LIST. Records with a zero flag
 * stand before those with a non-zero flag, and within each group the nearer comes first. Pairs are
 * compared directly first; then lists built with the comparison are read back through the tag kept
 * in each point's x. Distances within a small tolerance tie, and tied records must stay in the
 * order of adding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "cad/base/track_int.h"
#include "core/ui_list.h"

namespace {

// A record at that distance from the tracer, in a direction turned by the
// distance so that the distance is the offset's length and not one of its
// coordinates. The point's first coordinate carries a tag to read the order by.
CTrackInt* Record(double distance, std::uint8_t flag, int tag = 0) {
    const double turn = distance * 2.3;
    const CadVector offset{distance * std::cos(turn), distance * std::sin(turn)};
    return new CTrackInt(CadVector{double(tag), 0}, offset, flag);
}

// Takes over both records and deletes them, so each call needs fresh ones, and the result has to
// be taken before they go.
int Compare(CTrackInt* a, CTrackInt* b) {
    const int result = cadCompareTrackInts(static_cast<UI_ELEMENT*>(a), static_cast<UI_ELEMENT*>(b));
    delete a;
    delete b;
    return result;
}

// The tags in list order, "1 2 3".
std::string Order(const UI_LIST& list) {
    std::string text;
    for (UI_ELEMENT* e = list.First(); e; e = e->Next()) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(int(static_cast<CTrackInt*>(e)->GetPoint().x));
    }
    return text;
}

TEST(TrackIntOrder, RecordsNotAheadComeFirstThenTheNearer) {
    struct Case {
        double distanceA;
        std::uint8_t flagA;
        double distanceB;
        std::uint8_t flagB;
        int expected;
        const char* what;
    };
    // A tie gives -1 whichever record is passed first, so exchanging two nearly equal records does
    // not change the sign. At distance 1000 a gap of 1e-10 still ties, while one of 1e-8 does not.
    const Case cases[] = {
        {5, 0, 0.5, 1, -1, "not ahead before ahead, however far"},
        {0.5, 1, 5, 0, 1, "ahead after not ahead, however near"},
        {1.1, 0, 1, 0, 1, "farther goes after"},
        {1, 0, 1.1, 0, -1, "nearer goes before"},
        {1.1, 1, 1, 7, 1, "any non-zero flag is ahead"},
        {1, 0, 1 + 1e-13, 0, -1, "equal within the tolerance"},
        {1 + 1e-13, 0, 1, 0, -1, "equal within the tolerance, the other way"},
        {1000 + 1e-10, 0, 1000, 0, -1, "within the part relative to the second"},
        {1000 + 1e-8, 0, 1000, 0, 1, "beyond it"},
        {0, 0, 0, 0, -1, "both at the current point"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compare(Record(c.distanceA, c.flagA), Record(c.distanceB, c.flagB)), c.expected) << c.what;
}

TEST(TrackIntOrder, SortedListStandsInIncreasingDistance) {
    UI_LIST list(cadCompareTrackInts);
    list.Add(Record(2, 0, 2));
    list.Add(Record(1, 0, 1));
    list.Add(Record(3, 0, 3));
    EXPECT_EQ(Order(list), "1 2 3");
}

TEST(TrackIntOrder, RecordNotAheadComesFirstWhateverTheOrderOfAdding) {
    for (bool aheadFirst : {true, false}) {
        UI_LIST list(cadCompareTrackInts);
        CTrackInt* ahead = Record(0.5, 1, 1);
        CTrackInt* behind = Record(5, 0, 2);
        list.Add(aheadFirst ? ahead : behind);
        list.Add(aheadFirst ? behind : ahead);
        // Tag 2 is ten times as far away as tag 1, yet its zero flag puts it in front.
        EXPECT_EQ(Order(list), "2 1") << (aheadFirst ? "ahead added first" : "ahead added last");
    }
}

TEST(TrackIntOrder, EqualDistancesKeepTheOrderOfAdding) {
    UI_LIST list(cadCompareTrackInts);
    list.Add(Record(1, 0, 1));
    list.Add(Record(1 + 1e-13, 0, 2));
    list.Add(Record(1, 0, 3));
    list.Add(Record(0.5, 0, 4));
    list.Add(Record(1 - 1e-13, 0, 5));
    // Only tag 4, at 0.5, is really nearer. The others lie within 1e-13 of distance 1 and tie, so
    // they keep 1 2 3 5, even though tag 5 is nearer by a hair.
    EXPECT_EQ(Order(list), "4 1 2 3 5");
}

// Long lists are placed by bisection over an index; the order must still be
// that of a stable sort on (ahead, distance).
TEST(TrackIntOrder, LongListMatchesAStableSortByGroupAndDistance) {
    struct Item {
        int tag;
        std::uint8_t flag;
        int step;  // distance in halves
        bool jitter;
    };
    // The fixed seed gives the same items on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<Item> items;
    for (int tag = 0; tag < 300; ++tag) {
        const std::uint8_t flags[] = {0, 1, 5};
        // Twelve steps in two groups give 24 distinct places for 300 records, so many tie. The
        // braces evaluate from left to right, which fixes the order of the three draws.
        items.push_back({tag, flags[random() % 3], int(random() % 12) + 1, random() % 2 == 0});
    }
    UI_LIST list(cadCompareTrackInts);
    for (const Item& item : items)
        list.Add(Record(item.step * 0.5 + (item.jitter ? 1e-13 : 0), item.flag, item.tag));

    std::vector<Item> expected = items;
    // The jitter is left out on purpose: 1e-13 is within the tolerance, so the list must treat
    // such records as ties too.
    std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) {
        if ((a.flag != 0) != (b.flag != 0))
            return a.flag == 0;
        return a.step < b.step;
    });
    std::string text;
    for (const Item& item : expected)
        text += (text.empty() ? "" : " ") + std::to_string(item.tag);
    EXPECT_EQ(Order(list), text);
}

}  // namespace
