// The verb table: registration order, lookup by name and index, live verbs.

#include <gtest/gtest.h>

#include <string>

#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_table.h"

namespace {

const tVerbTable& Table() {
    return tVerbTable::Instance();
}

// The fixed names pin a few positions, so inserting or moving a verb shifts an index and fails
// here.
TEST(VerbTable, RegistrationOrderEndsAndIndicesMatchNames) {
    EXPECT_EQ(Table().Count(), kVerbCount);
    EXPECT_STREQ(tVerbTable::NameOf(0), "SETCOLOR");
    EXPECT_STREQ(tVerbTable::NameOf(8), "CIR");
    EXPECT_STREQ(tVerbTable::NameOf(268), "SETWRITELOG");
    EXPECT_STREQ(tVerbTable::NameOf(491), "RDIMFULL");
    // Every name finds the record at its own index: no name is registered twice.
    for (int index = 0; index < kVerbCount; ++index) {
        // If a name were registered twice, Find could return only one of the two records, and the
        // index check would fail for the other.
        const CCadVerb* verb = Table().Find(tVerbTable::NameOf(index));
        ASSERT_NE(verb, nullptr) << index;
        EXPECT_EQ(verb->GetIndex(), index) << tVerbTable::NameOf(index);
        EXPECT_EQ(Table().At(index), verb);
        EXPECT_LE(std::string(tVerbTable::NameOf(index)).size(), static_cast<std::size_t>(kLongestVerbName));
    }
}

TEST(VerbTable, LookupIgnoresCaseAndRefusesOthers) {
    const CCadVerb* line = Table().Find("LINE");
    ASSERT_NE(line, nullptr);
    // Comparing pointers shows that each spelling leads to the same record, not merely to an equal
    // one.
    for (const char* spelling : {"line", "Line", "lInE"})
        EXPECT_EQ(Table().Find(spelling), line) << spelling;
    // Only the whole name matches: a shortened or lengthened name, a leading "#" or a trailing
    // space finds nothing.
    for (const char* other : {"", "LINEX", "LIN", "#LINE", "TABFOCUSTOPOWERBARX", "LINE "})
        EXPECT_EQ(Table().Find(other), nullptr) << other;
    // An index outside 0 to kVerbCount - 1 gives null, not an error.
    EXPECT_EQ(Table().At(-1), nullptr);
    EXPECT_EQ(Table().At(kVerbCount), nullptr);
    EXPECT_EQ(tVerbTable::NameOf(kVerbCount), nullptr);
}

TEST(VerbTable, LiveListNamesRegisteredVerbsOnly) {
    for (const tLiveVerb& live : cadLiveVerbs()) {
        const CCadVerb* verb = Table().Find(live.name);
        // Stops the test on a missing name, because the next line uses the pointer.
        ASSERT_NE(verb, nullptr) << live.name << " is not a verb";
        EXPECT_TRUE(verb->IsLive()) << live.name;
    }
}

}  // namespace
