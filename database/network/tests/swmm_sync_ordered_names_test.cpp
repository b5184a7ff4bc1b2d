#include "swmm_sync_ordered_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Entries in two runs with a name given twice: every lookup, in the order of
// either run, out of order or again, finds the name's first entry.
TEST(OrderedNames, LookupsInAnyOrderFindTheFirstEntryOfTheName) {
    swmmsync::OrderedNames<int> names;
    const std::vector<std::string> keys = {"a0", "a3", "a6", "a1", "a2", "a3", "a4", "a5"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        names.Add(keys[i], static_cast<int>(i));
    struct Lookup {
        const char* key;
        int value;  // -1: none
    } lookups[] = {
        {"a0", 0},
        {"a1", 3},
        {"a2", 4},
        {"a3", 1},
        {"a4", 6},
        {"a5", 7},
        {"a6", 2},
        // the later a3 follows a2, yet the first is found
        {"a2", 4},
        {"a3", 1},
        {"a3", 1},
        {"a9", -1},
        {"a0", 0},
        {"a6", 2},
        {"A1", -1},
    };
    for (const Lookup& l : lookups) {
        const int* found = names.Find(l.key);
        EXPECT_EQ(found ? *found : -1, l.value) << l.key;
    }
}

// A found entry is the stored one, and it stays in place as entries are added.
TEST(OrderedNames, AnEntryFoundStaysItselfAsTheNamesGrow) {
    swmmsync::OrderedNames<std::string> names;
    std::string& first = names.Add("s1", "RG1");
    for (int i = 2; i < 5000; ++i)
        names.Add("s" + std::to_string(i), "RG2");
    ASSERT_EQ(names.Find("s1"), &first);
    *names.Find("s4999") = "RG3";
    EXPECT_EQ(*names.Find("s4999"), "RG3");
    EXPECT_EQ(first, "RG1");
    swmmsync::OrderedNames<std::string> moved = std::move(names);
    EXPECT_EQ(moved.Find("s1"), &first);
    EXPECT_EQ(*moved.Find("s2500"), "RG2");
}

}  // namespace
