/*
 * Tests the linked list UI_LIST with elements that carry a sort key and a tag, the tag telling
 * equal keys apart. Lists are built by ordered or plain insertion, changed, and then written out
 * as text such as "1a 2b", with the back links checked on the way. Ordered insertion is also
 * compared with a model on a plain array and measured by counting comparisons. The remaining tests
 * settle ownership: a subtracted element is the caller's to delete, while Destroy, the destructor
 * and move assignment delete what the list holds.
 */
#include "core/ui_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// deathCount is optional; when given, the destructor raises it, which lets a test count deletions
// made through a UI_ELEMENT pointer.
struct KeyEle : UI_ELEMENT {
    KeyEle(int k, char t, int* deaths = nullptr) : key(k), tag(t), deathCount(deaths) {}
    ~KeyEle() override {
        if (deathCount)
            ++*deathCount;
    }
    int key;
    char tag;
    int* deathCount;
};

int compareCalls = 0;

// The listed element comes first, so a positive result means the new one belongs somewhere in
// front of it. The counter is shared by the tests, which reset it before they measure.
int CompareKeys(void* listed, void* added) {
    ++compareCalls;
    return static_cast<KeyEle*>(listed)->key - static_cast<KeyEle*>(added)->key;
}

// Zero means a match, as with a comparison, and not "false".
int MatchKey(void* element, void* key) {
    return static_cast<KeyEle*>(element)->key == *static_cast<int*>(key) ? 0 : 1;
}

// "1a 2b ..." in chain order, checking the back links on the way.
std::string Chain(const UI_LIST& list) {
    std::string text;
    const UI_ELEMENT* previous = nullptr;
    for (UI_ELEMENT* e = list.First(); e; e = e->Next()) {
        EXPECT_EQ(e->Previous(), previous);
        previous = e;
        auto* k = static_cast<KeyEle*>(e);
        if (!text.empty())
            text += ' ';
        text += std::to_string(k->key) + k->tag;
    }
    EXPECT_EQ(list.Last(), previous);
    return text;
}

// Uses the one-argument Add, so the items are sorted in if the list has a compare callback and
// appended in the given order if not.
void AddAll(UI_LIST& list, const std::vector<std::pair<int, char>>& items) {
    for (auto [key, tag] : items)
        list.Add(new KeyEle(key, tag));
}

// The last element is compared first, then the head, then the middle is bisected. An equal key
// goes behind the last element, in front of the head, or behind the equal element the bisection
// hits first. Adding 2 to "1a 2b 2c 2d 3e" probes position 2 of 0 to 4, finds 2c equal and stops
// there, so the new one lands between 2c and 2d.
TEST(UiList, OrderedAddPlacesEqualKeysWhereTheBisectionProbes) {
    struct Case {
        std::vector<std::pair<int, char>> start;
        std::pair<int, char> added;
        std::string expected;
    };
    const Case cases[] = {
        {{{1, 'a'}, {2, 'b'}, {2, 'c'}, {2, 'd'}, {3, 'e'}}, {2, 'n'}, "1a 2b 2c 2n 2d 3e"},
        {{{5, 'a'}, {7, 'b'}}, {5, 'n'}, "5n 5a 7b"},
        {{{5, 'a'}, {7, 'b'}}, {7, 'n'}, "5a 7b 7n"},
        {{{5, 'a'}, {7, 'b'}}, {6, 'n'}, "5a 6n 7b"},
        {{{1, 'a'}, {3, 'b'}, {5, 'c'}, {7, 'd'}, {9, 'e'}, {11, 'f'}}, {8, 'n'}, "1a 3b 5c 7d 8n 9e 11f"},
        {{{1, 'a'}, {3, 'b'}, {5, 'c'}, {7, 'd'}, {9, 'e'}, {11, 'f'}}, {2, 'n'}, "1a 2n 3b 5c 7d 9e 11f"},
        {{{1, 'a'}, {3, 'b'}, {5, 'c'}, {7, 'd'}, {9, 'e'}, {11, 'f'}}, {10, 'n'}, "1a 3b 5c 7d 9e 10n 11f"},
    };
    for (const Case& c : cases) {
        UI_LIST list(CompareKeys);
        // Built unordered so the start is exactly as given.
        for (auto [key, tag] : c.start)
            list.Add(nullptr, new KeyEle(key, tag));
        list.Add(new KeyEle(c.added.first, c.added.second));
        EXPECT_EQ(Chain(list), c.expected);
        EXPECT_EQ(list.Count(), static_cast<int>(c.start.size()) + 1);
    }
}

// The ordered insertion as a plain array: probes found by two cursors walking
// towards each other, one step each in turn.
std::vector<int> ReferenceOrder(const std::vector<int>& keys) {
    std::vector<int> order;  // indexes into keys
    for (int n = 0; n < static_cast<int>(keys.size()); ++n) {
        auto cmp = [&](int at) { return keys[order[at]] - keys[n]; };
        int place;  // insert after this position; -1 for the head
        // The last element is tested before the head, so in a list of nothing but equal keys a new
        // one goes to the end and not to the front.
        if (order.empty() || cmp(static_cast<int>(order.size()) - 1) <= 0) {
            place = static_cast<int>(order.size()) - 1;
        } else if (cmp(0) >= 0) {
            place = -1;
        } else {
            // From here on the element at low is smaller than the new key and the one at high is
            // greater, as the two tests above have ruled out the rest.
            int low = 0, high = static_cast<int>(order.size()) - 1;
            while (low != high) {
                int forward = low, backward = high;
                // The cursors meet at the middle, rounded down: 0 and 5 go to 1 and 4, then 2 and
                // 3, then 2 and 2.
                while (forward != backward) {
                    if (forward + 1 != backward)
                        ++forward;
                    if (forward != backward)
                        --backward;
                }
                // The last branch covers two endings: an equal key, and a middle that is low
                // itself, which means low and high are neighbours. Without the check against low
                // the second case would loop for ever. With keys 1 3 5 7 9 11 and a new 8, the
                // probes are 5, 7, 9 and 7 again, and 8 goes behind 7.
                int result = cmp(forward);
                if (result > 0)
                    high = forward;
                else if (result < 0 && forward != low)
                    low = forward;
                else
                    low = high = forward;
            }
            place = low;
        }
        order.insert(order.begin() + (place + 1), n);
    }
    return order;
}

TEST(UiList, OrderedAddMatchesTheTwoCursorBisection) {
    // The fixed seed gives the same keys on every run. At most 60 keys a round let the tag hold
    // the index in a char, and eight possible values make equal keys frequent, which is where a
    // different probing order would show.
    std::mt19937 random(42);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> keys(1 + random() % 60);
        for (int& key : keys)
            key = static_cast<int>(random() % 8);
        UI_LIST list(CompareKeys);
        for (int n = 0; n < static_cast<int>(keys.size()); ++n)
            list.Add(new KeyEle(keys[n], static_cast<char>(n)));
        std::vector<int> got;
        for (UI_ELEMENT* e = list.First(); e; e = e->Next())
            got.push_back(static_cast<KeyEle*>(e)->tag);
        EXPECT_EQ(got, ReferenceOrder(keys)) << "round " << round;
    }
}

TEST(UiList, OrderedAddComparesLittle) {
    UI_LIST list(CompareKeys);
    compareCalls = 0;
    list.Add(new KeyEle(1, 'a'));
    EXPECT_EQ(compareCalls, 0) << "the first element is not compared";
    for (int i = 2; i <= 1000; ++i)
        list.Add(new KeyEle(i, 'x'));
    EXPECT_EQ(compareCalls, 999) << "ascending input costs one comparison each";

    // Key 500 is neither beyond the last element nor before the first, so this add has to bisect
    // 1000 elements. It lands behind the equal key at position 499, hence Get(500).
    compareCalls = 0;
    list.Add(new KeyEle(500, 'n'));
    EXPECT_LE(compareCalls, 14);
    EXPECT_EQ(static_cast<KeyEle*>(list.Get(500))->tag, 'n');
}

// Sorting puts the elements in again one by one by the ordered rule, so it is not stable. Equals
// of the smallest key pile up at the head in reverse, b, d, g becoming g, d, b, while 2c and 2f
// keep their order. The current element stays the same one, though its position changes.
TEST(UiList, SortReinsertsAndEqualsOfTheFirstGoInFront) {
    UI_LIST list(CompareKeys);
    for (auto [key, tag] : std::vector<std::pair<int, char>>{
             {3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}, {2, 'f'}, {1, 'g'}})
        list.Add(nullptr, new KeyEle(key, tag));
    UI_ELEMENT* current = list.Get(2);
    list.SetCurrent(current);
    list.Sort();
    EXPECT_EQ(Chain(list), "1g 1d 1b 2c 2f 3a 3e");
    EXPECT_EQ(list.Current(), current);
    EXPECT_EQ(list.Count(), 7);
}

TEST(UiList, SortWithoutCallbackKeepsOrder) {
    UI_LIST list;
    AddAll(list, {{3, 'a'}, {1, 'b'}, {2, 'c'}});
    list.Sort();
    EXPECT_EQ(Chain(list), "3a 1b 2c");
}

// With a position given, the element goes in front of it; with null it goes to the end. The
// callback is not consulted, so this form can break the sorted order that a later ordered Add
// relies on.
TEST(UiList, PlainInsertion) {
    UI_LIST list(CompareKeys);
    compareCalls = 0;
    UI_ELEMENT* b = list.Add(nullptr, new KeyEle(2, 'b'));
    list.Add(b, new KeyEle(9, 'a'));  // in front of b, though out of order
    list.Add(nullptr, new KeyEle(0, 'c'));
    EXPECT_EQ(Chain(list), "9a 2b 0c");
    EXPECT_EQ(compareCalls, 0);
}

// A negative index counts as 0, while one past the end gives null. Index returns -1 for null and
// for an element that is not in the list.
TEST(UiList, GetByIndexAndIndex) {
    UI_LIST list;
    EXPECT_EQ(list.Get(0), nullptr);
    AddAll(list, {{1, 'a'}, {2, 'b'}, {3, 'c'}});
    EXPECT_EQ(list.Get(0), list.First());
    EXPECT_EQ(list.Get(-3), list.First());
    EXPECT_EQ(list.Get(2), list.Last());
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Index(list.Last()), 2);
    EXPECT_EQ(list.Index(nullptr), -1);
    KeyEle stranger(4, 'd');
    EXPECT_EQ(list.Index(&stranger), -1);
}

// Subtract returns the element that followed, or null after the last one, so a caller can go on
// from there. It clears the removed element's links, and Current when it pointed there, but does
// not delete: the test does that itself.
TEST(UiList, SubtractUnlinksAndKeepsInvariants) {
    UI_LIST list;
    AddAll(list, {{1, 'a'}, {2, 'b'}, {3, 'c'}});
    UI_ELEMENT* b = list.Get(1);
    list.SetCurrent(b);
    EXPECT_EQ(list.Subtract(b), list.Last());
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(b->Next(), nullptr);
    EXPECT_EQ(b->Previous(), nullptr);
    EXPECT_EQ(Chain(list), "1a 3c");
    delete b;

    UI_ELEMENT* last = list.Last();
    EXPECT_EQ(list.Subtract(last), nullptr);
    EXPECT_EQ(Chain(list), "1a");
    delete last;
    UI_ELEMENT* only = list.First();
    list - only;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    delete only;
    EXPECT_EQ(list.Subtract(nullptr), nullptr);
}

// Long ordered lists find their probes through a position index; removing
// elements must not leave it pointing at them.
TEST(UiList, LongOrderedListStaysWholeAfterSubtractAndAdd) {
    UI_LIST list(CompareKeys);
    for (int key = 0; key < 99; ++key)
        list.Add(new KeyEle(key * 2, 'a'));
    list.Add(new KeyEle(101, 'a'));  // a bisection: the list is indexed now
    // Remove and delete every other element from the middle, so the index
    // would hold freed elements.
    for (int n = 0; n < 24; ++n) {
        // Each removal moves the later elements down by one, so stepping n by one skips one
        // survivor: keys 60, 64, 68 and so on go. From 100 elements 24 are removed, leaving 76,
        // and the six adds below make 82.
        UI_ELEMENT* victim = list.Get(30 + n);
        list.Subtract(victim);
        delete victim;
    }
    ASSERT_EQ(list.Count(), 76);
    // The new keys fall near the head, past the end and among the removed ones, so probes have to
    // pass through the changed stretch.
    for (int key : {61, 1, 197, 99, 63, 150})
        list.Add(new KeyEle(key, 'n'));

    int walked = 0;
    int previousKey = -1;
    const UI_ELEMENT* previous = nullptr;
    for (UI_ELEMENT* e = list.First(); e; e = e->Next()) {
        EXPECT_EQ(e->Previous(), previous);
        const int key = static_cast<KeyEle*>(e)->key;
        EXPECT_LE(previousKey, key);
        previousKey = key;
        previous = e;
        ++walked;
    }
    EXPECT_EQ(list.Last(), previous);
    EXPECT_EQ(walked, 82);
    EXPECT_EQ(list.Count(), walked);
}

// Getting the same element back means it was not removed, since a successful Subtract returns the
// one behind it. An element has to leave its old list before it is added to another, as one pair
// of links cannot serve two chains.
TEST(UiList, SubtractOfAnotherListsElementChangesNothing) {
    UI_LIST one, two;
    AddAll(one, {{1, 'a'}, {2, 'b'}});
    AddAll(two, {{3, 'c'}});
    UI_ELEMENT* b = one.Last();
    EXPECT_EQ(two.Subtract(b), b);
    EXPECT_EQ(Chain(one), "1a 2b");
    EXPECT_EQ(Chain(two), "3c");
    // Moving it: subtract from one, add to the other.
    one.Subtract(b);
    two + b;
    EXPECT_EQ(Chain(one), "1a");
    EXPECT_EQ(Chain(two), "3c 2b");
}

// The copy has links into the chain although no neighbour points back to it. Links alone therefore
// do not prove membership, and unlinking through them would cut the original out.
TEST(UiList, ACopiedElementIsOnNoList) {
    UI_LIST list;
    AddAll(list, {{1, 'a'}, {2, 'b'}, {3, 'c'}});
    KeyEle copy(*static_cast<KeyEle*>(list.Get(1)));
    EXPECT_EQ(copy.Next(), list.Last()) << "the links are taken over";
    EXPECT_EQ(list.Subtract(&copy), &copy);
    EXPECT_EQ(Chain(list), "1a 2b 3c");
    EXPECT_EQ(list.Index(&copy), -1);
}

// Without a start element the current one is tried first, so the same key gives position 1 at
// first and position 3 once that is current.
TEST(UiList, MatchSearchTriesCurrentFirst) {
    UI_LIST list;
    AddAll(list, {{1, 'a'}, {2, 'b'}, {1, 'c'}, {2, 'd'}});
    int key = 2;
    EXPECT_EQ(list.Get(MatchKey, &key), list.Get(1));
    EXPECT_EQ(list.Get(MatchKey, list.Get(2), &key), list.Get(3));
    list.SetCurrent(list.Get(3));
    EXPECT_EQ(list.Get(MatchKey, &key), list.Get(3));
    key = 7;
    EXPECT_EQ(list.Get(MatchKey, &key), nullptr);
}

TEST(UiList, DestroyDeletesEveryElementThroughItsDestructor) {
    int deaths = 0;
    {
        UI_LIST list;
        for (int i = 0; i < 3; ++i)
            list.Add(new KeyEle(i, 'x', &deaths));
        list.SetCurrent(list.First());
        list.Destroy();
        EXPECT_EQ(deaths, 3);
        EXPECT_EQ(list.First(), nullptr);
        EXPECT_EQ(list.Current(), nullptr);
        EXPECT_EQ(list.Count(), 0);
        // The list can be used again after Destroy; these two elements are left for the
        // destructor, which brings the count from 3 to 5.
        for (int i = 0; i < 2; ++i)
            list.Add(new KeyEle(i, 'x', &deaths));
    }
    EXPECT_EQ(deaths, 5) << "the list's destructor deletes what it still holds";
}

// Move assignment deletes the target's own element and takes over the source's chain, leaving the
// source empty. The count reaches 2 through the explicit delete of a, so the move construction at
// the end deletes nothing.
TEST(UiList, MovingHandsTheChainOver) {
    int deaths = 0;
    UI_LIST target(CompareKeys);
    target.Add(new KeyEle(9, 'z', &deaths));
    UI_LIST source(CompareKeys);
    source.Add(new KeyEle(2, 'b', &deaths));
    source.Add(new KeyEle(1, 'a', &deaths));
    target = std::move(source);
    EXPECT_EQ(deaths, 1) << "the target's own elements are deleted";
    EXPECT_EQ(Chain(target), "1a 2b");
    EXPECT_EQ(source.First(), nullptr);
    EXPECT_EQ(source.Count(), 0);
    UI_ELEMENT* a = target.First();
    EXPECT_EQ(source.Subtract(a), a) << "the elements belong to the target now";
    UI_ELEMENT* b = a->Next();
    EXPECT_EQ(target.Subtract(a), b);
    delete a;
    UI_LIST moved(std::move(target));
    EXPECT_EQ(Chain(moved), "2b");
    EXPECT_EQ(deaths, 2);
}

}  // namespace
