/*
 * Checks how crossings are sorted by offset and grouped by reference, both with fixed cases and
 * against a literal version kept here. FillNumbered stores each entry's first place in count,
 * EntriesOf and OrderOf read the list back, and the two together show how ties were ordered. The
 * random test fills two equal lists, runs CPipeCrossing on one and the literal code on the other,
 * and wants the same entries in the same order. The literal functions are the standard of
 * comparison, so a change to them changes what the test demands.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"

namespace {

using Entries = std::vector<std::pair<std::string, double>>;  // reference, offset

// Empties the list first, so it can be filled again. The reference is copied with strcpy and must
// fit the element's array; the tests use at most one letter.
void FillList(UI_LIST& list, const Entries& entries) {
    list.Destroy();
    for (const auto& [reference, offset] : entries) {
        auto* c = new CrossEle;
        std::strcpy(c->reference, reference.c_str());
        c->offset = offset;
        list.Add(c);
    }
}

// Each entry with its place in the list given, so ties show their order.
void FillNumbered(UI_LIST& list, const Entries& entries) {
    FillList(list, entries);
    int n = 0;
    for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
        static_cast<CrossEle*>(e)->count = n++;
}

Entries EntriesOf(const UI_LIST& list) {
    Entries entries;
    for (const UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next()) {
        const auto* c = static_cast<const CrossEle*>(e);
        entries.emplace_back(c->reference, c->offset);
    }
    return entries;
}

std::vector<int> OrderOf(const UI_LIST& list) {
    std::vector<int> order;
    for (const UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
        order.push_back(static_cast<const CrossEle*>(e)->count);
    return order;
}

// A null result past the end is what stops the sort's inner loop.
CrossEle* At(UI_LIST& list, int i) {
    return static_cast<CrossEle*>(list.Get(i));
}

// The sort and grouping as the long-section code has always done them,
// written out step by step: passes of exchanges between neighbours.
void LiteralSortByOffset(UI_LIST& list, int first, int last) {
    // A last of 0, or one past the list, means the whole rest of the list. It is then set one
    // beyond the last index, and the null check ends the pass there.
    if (last == 0 || last >= list.Count())
        last = list.Count();
    for (int pass = 0; pass < last - first + 1; ++pass) {
        bool exchanged = false;
        double previousOffset = -2147483647.0;
        CrossEle* previous = nullptr;
        for (int i = first; i <= last && At(list, i) != nullptr; ++i) {
            CrossEle* e = At(list, i);
            // Strictly less, so equal offsets are never exchanged and keep their order.
            if (previous != nullptr && e->offset < previousOffset) {
                // The values are exchanged and the elements keep their places in the list, so a
                // pointer to an element may show another crossing after the sort.
                CrossEle copy(*e);
                *e = *previous;
                *previous = copy;
                exchanged = true;
            }
            // After an exchange e holds the larger value, so that value is carried on through the
            // pass: 5, 3, 4 becomes 3, 5, 4 and then 3, 4, 5 in one pass, and the second finds
            // nothing to exchange.
            previous = e;
            previousOffset = e->offset;
        }
        if (!exchanged)
            break;
    }
}

void LiteralGroupByNode(UI_LIST& list) {
    auto* e = static_cast<CrossEle*>(list.First());
    while (e != nullptr) {
        int n = 0;
        UI_ELEMENT* scan = e->Next();
        while (scan != nullptr) {
            auto* s = static_cast<CrossEle*>(scan);
            if (std::strcmp(s->reference, e->reference) != 0) {
                scan = scan->Next();
                continue;
            }
            ++n;
            // Never null, as the scan starts behind e.
            auto* before = static_cast<CrossEle*>(s->Previous());
            if (std::strcmp(before->reference, e->reference) != 0) {
                list.Subtract(s);
                // Put in directly behind e, so members fetched later stand before those fetched
                // earlier. A0 B1 A2 B3 A4 becomes A0 A4 A2 B1 B3, and with equal offsets the sort
                // leaves it so; the grouping under test must give that order too.
                list.Add(e->Next(), s);
                // The element that followed s, now that s has been taken out from behind before.
                scan = before->Next();
            } else {
                scan = scan->Next();
            }
        }
        const int index = list.Index(e);
        // A group of one is not sorted: with the first element the range
        // "0 to 0" would be the whole list and undo the groups.
        if (n > 0)
            LiteralSortByOffset(list, index, index + n);
        // Steps over the finished group to the first element of another reference, which leads the
        // next group.
        UI_ELEMENT* after = e->Next();
        while (after != nullptr && std::strcmp(static_cast<CrossEle*>(after)->reference, e->reference) == 0)
            after = after->Next();
        e = static_cast<CrossEle*>(after);
    }
}

TEST(CrossingOrder, SortsByOffsetWithinTheRangeKeepingTiesInOrder) {
    // The range takes in both first and last: with 1 to 3 in the third case, the 9 and the last 1
    // stay where they are. order gives, for each place after the sort, the place its value came
    // from.
    struct Case {
        std::vector<double> offsets;
        int first, last;
        std::vector<double> sorted;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{5, 3, 4}, 0, 0, {3, 4, 5}, {1, 2, 0}},
        {{5, 3, 4}, 0, 99, {3, 4, 5}, {1, 2, 0}},
        {{9, 5, 3, 4, 1}, 1, 3, {9, 3, 4, 5, 1}, {0, 2, 3, 1, 4}},
        {{2, 1, 2, 1}, 0, 0, {1, 1, 2, 2}, {1, 3, 0, 2}},
        {{1}, 0, 0, {1}, {0}},
        {{}, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        Entries entries;
        for (double offset : c.offsets)
            entries.emplace_back("", offset);
        UI_LIST list;
        FillNumbered(list, entries);
        std::vector<UI_ELEMENT*> elements;
        for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
            elements.push_back(e);
        CPipeCrossing::SortByOffset(&list, c.first, c.last);
        std::vector<double> sorted;
        for (const auto& entry : EntriesOf(list))
            sorted.push_back(entry.second);
        EXPECT_EQ(sorted, c.sorted);
        EXPECT_EQ(OrderOf(list), c.order);
        std::vector<UI_ELEMENT*> after;
        for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
            after.push_back(e);
        EXPECT_EQ(after, elements);  // the elements stay, their values move
    }
}

TEST(CrossingOrder, GroupsByReferenceInOrderOfFirstAppearance) {
    struct Case {
        Entries entries, grouped;
    };
    // Groups follow first appearance and not the alphabet, as C before A in the second case shows.
    const Case cases[] = {
        {{{"A", 2}, {"B", 9}, {"A", 1}, {"B", 3}}, {{"A", 1}, {"A", 2}, {"B", 3}, {"B", 9}}},
        {{{"C", 5}, {"A", 1}, {"C", 0}, {"B", 2}, {"A", 0}},
         {{"C", 0}, {"C", 5}, {"A", 0}, {"A", 1}, {"B", 2}}},
        {{{"A", 3}}, {{"A", 3}}},
        {{{"A", 3}, {"B", 1}, {"C", 2}}, {{"A", 3}, {"B", 1}, {"C", 2}}},  // no group's sort undoes another
        {{}, {}},
    };
    for (const Case& c : cases) {
        UI_LIST list;
        FillList(list, c.entries);
        CPipeCrossing::GroupByNode(&list);
        EXPECT_EQ(EntriesOf(list), c.grouped);
    }
}

TEST(CrossingOrder, SortAndGroupOfRandomListsAreTheLiteralOnes) {
    std::mt19937 random(68);
    for (int round = 0; round < 300; ++round) {
        const int count = std::uniform_int_distribution<int>(0, 40)(random);
        const int references = std::uniform_int_distribution<int>(1, 6)(random);
        Entries entries;
        // Few references and just eight offsets make ties frequent, which is where two sorts would
        // differ.
        for (int i = 0; i < count; ++i)
            entries.emplace_back(std::string(1, static_cast<char>('A' + random() % references)),
                                 static_cast<double>(random() % 8));  // many ties
        UI_LIST ours, literal;
        FillNumbered(ours, entries);
        FillNumbered(literal, entries);
        if (round % 2 == 0) {
            CPipeCrossing::GroupByNode(&ours);
            LiteralGroupByNode(literal);
        } else {
            const int first = count > 0 ? static_cast<int>(random() % count) : 0;
            // Runs from 0 to count + 1, so it takes in the whole-list 0, an end past the list and
            // a last before first, where the literal sort makes no pass or finds nothing to
            // exchange.
            const int last = static_cast<int>(random() % (count + 2));
            CPipeCrossing::SortByOffset(&ours, first, last);
            LiteralSortByOffset(literal, first, last);
        }
        EXPECT_EQ(EntriesOf(ours), EntriesOf(literal)) << "round " << round;
        EXPECT_EQ(OrderOf(ours), OrderOf(literal)) << "round " << round;
    }
}

}  // namespace
