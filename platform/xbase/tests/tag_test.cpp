/*
 * Checks the tags of a small table of links against record orders worked out by hand. The fixture
 * builds the five records of kLinks under the twelve tags of kLinkTags afresh for each test, so a
 * test may change records freely. Orders are read by selecting a tag and walking it with d4top or
 * d4bottom and d4skip. The tests cover walking, seeking, keys that move as fields change,
 * rebuilding, tag selection and the refusal of tags that cannot be made.
 */
#include "xbase_fixture.h"

namespace {

const FIELD4INFO kLinkFields[] = {{"NODE", 'C', 6, 0},   {"SUBNET", 'C', 4, 0},   {"BRANCH", 'C', 4, 0},
                                  {"L_TYPE", 'C', 3, 0}, {"SIZE1", 'N', 5, 0},    {"SIZE2", 'N', 5, 0},
                                  {"LEVEL", 'N', 8, 3},  {"SELECTED", 'L', 1, 0}, {"LOCK_Z", 'L', 1, 0},
                                  {nullptr, 0, 0, 0}};

// STR() pads on the left to the width given, so 300 becomes " 300" and sorts before "1500" as the
// numbers do. CULVERT joins type and both sizes into one text: "PVC 300   0" for record 1.
const TAG4INFO kLinkTags[] = {
    {"NODE", "NODE"},
    {"LINKORDER", "SUBNET+BRANCH"},
    {"CULVERT", "L_TYPE+STR(SIZE1,4,0)+STR(SIZE2,4,0)", "SELECTED"},
    {"SIZE", "str(size1, 4, 0)"},
    {"LEVEL", "LEVEL"},
    {"UNODE", "NODE", nullptr, r4uniqueContinue},
    {"DNODE", "NODE", nullptr, 0, r4descending},
    {"NOTSEL", "NODE", ".NOT. SELECTED"},
    {"SUM", "SIZE1 + SIZE2"},
    {"BOTH", "NODE", "SELECTED .AND. .NOT. LOCK_Z"},
    {"EITHER", "NODE", ".NOT. SELECTED .OR. LOCK_Z"},  // .NOT. binds closest
    {"NEITHER", "NODE", ".not. (selected .or. lock_z)"},
    {nullptr, nullptr},
};

struct Link {
    const char* node;
    const char* subnet;
    const char* branch;
    const char* type;
    int size1;
    int size2;
    double level;
    bool selected;
    bool lockZ;
};

// Record numbers follow this list from 1. Records 1 and 4 tie on node, type and sizes, 2 and 5 on
// type and sizes; only 2 is not selected, and only 2 and 3 have LOCK_Z set.
const Link kLinks[] = {
    {"N1", "0002", "0001", "PVC", 300, 0, -1.5, true, false},
    {"N2", "0001", "0002", "CON", 150, 225, 12.25, false, true},
    {"N3", "0001", "0001", "PVC", 1500, 0, -20, true, true},
    {"N1", "0001", "0001", "PVC", 300, 0, 3, true, false},
    {"N4", "0002", "0000", "CON", 150, 225, 0, true, false},
};

}  // namespace

class Tags : public XbaseTest {
protected:
    void SetUp() override {
        // Comes first: it starts the context and makes the folder that File() points into.
        XbaseTest::SetUp();
        data = d4create(&code, File("links.dbf").c_str(), kLinkFields, kLinkTags);
        ASSERT_NE(data, nullptr) << code.errorMessage;
        for (const Link& link : kLinks) {
            ASSERT_EQ(d4appendBlank(data), r4success);
            f4assign(d4field(data, "NODE"), link.node);
            f4assign(d4field(data, "SUBNET"), link.subnet);
            f4assign(d4field(data, "BRANCH"), link.branch);
            f4assign(d4field(data, "L_TYPE"), link.type);
            f4assignInt(d4field(data, "SIZE1"), link.size1);
            f4assignInt(d4field(data, "SIZE2"), link.size2);
            f4assignDouble(d4field(data, "LEVEL"), link.level);
            f4assignInt(d4field(data, "SELECTED"), link.selected);
            f4assignInt(d4field(data, "LOCK_Z"), link.lockZ);
        }
    }

    // The record numbers in the tag's order, forwards from the top.
    std::vector<long> Order(const char* tag) {
        // The tag stays selected after the walk, and a later check relies on that. A tag without
        // records gives an empty list, as d4top does not return r4success.
        d4tagSelect(data, d4tag(data, tag));
        std::vector<long> order;
        for (int at = d4top(data); at == r4success; at = d4skip(data, 1))
            order.push_back(d4recNo(data));
        return order;
    }
    // And backwards from the bottom.
    std::vector<long> Backwards(const char* tag) {
        d4tagSelect(data, d4tag(data, tag));
        std::vector<long> order;
        // Each record goes in at the front, so the result compares directly with the forward
        // order, ties included.
        for (int at = d4bottom(data); at == r4success; at = d4skip(data, -1))
            order.insert(order.begin(), d4recNo(data));
        return order;
    }

    // The tests here leave it open; TearDown undoes the context before it removes the folder.
    DATA4St* data = nullptr;
};

// Ties stand by record number, even in a descending tag: DNODE ends with 1, 4 and not 4, 1. UNODE
// leaves out record 4, whose N1 record 1 holds already. SUM adds the numbers: 300, 375, 1500, 300
// and 375 give 1, 4, 2, 5, 3. EITHER takes in record 3 through LOCK_Z although it is selected,
// which it would not if .NOT. covered the whole condition.
TEST_F(Tags, EachTagOrdersTheRecordsItsKeyFilterUniqueAndDescendingOptionsSay) {
    struct Case {
        const char* tag;
        std::vector<long> order;
    } cases[] = {
        {"NODE", {1, 4, 2, 3, 5}},  {"LINKORDER", {3, 4, 2, 5, 1}},
        {"CULVERT", {5, 1, 4, 3}},  {"SIZE", {2, 5, 1, 4, 3}},
        {"LEVEL", {3, 1, 5, 4, 2}}, {"UNODE", {1, 2, 3, 5}},
        {"DNODE", {5, 3, 2, 1, 4}}, {"NOTSEL", {2}},
        {"SUM", {1, 4, 2, 5, 3}},   {"BOTH", {1, 4, 5}},
        {"EITHER", {2, 3}},         {"NEITHER", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Order(c.tag), c.order) << c.tag;
        EXPECT_EQ(Backwards(c.tag), c.order) << c.tag;
    }
    // With no tag selected the table goes by record number, so the bottom is record 5.
    d4tagSelect(data, nullptr);
    EXPECT_EQ(d4bottom(data), r4success);
    EXPECT_EQ(d4recNo(data), 5);
}

// The cases depend on their order, since a seek-next starts from the record the case before left.
// After N1 is found at 1 and 4, the next one gives r4after at record 2, the first key beyond. A
// number is sought by value, so "-1.50" finds -1.5, and "1" stops at record 4 with its 3. In the
// descending DNODE, N35 falls between N4 and N3 and stops at record 3.
TEST_F(Tags, SeekFindsTheFirstEqualKeyAndSeekNextTheOthers) {
    struct Case {
        const char* tag;
        bool next;
        const char* key;
        int result;
        long record;  // 0: past the end
    } cases[] = {
        {"NODE", false, "N1", r4success, 1},
        {"NODE", true, "N1", r4success, 4},
        {"NODE", true, "N1", r4after, 2},
        {"NODE", true, "N3", r4success, 3},  // elsewhere: as a seek
        {"NODE", false, "N0", r4after, 1},
        {"NODE", false, "N9", r4eof, 0},
        {"LEVEL", false, "-1.5", r4success, 1},
        {"LEVEL", false, "-1.50", r4success, 1},
        {"LEVEL", false, "1", r4after, 4},
        {"CULVERT", false, "PVC 300   0", r4success, 1},
        {"CULVERT", true, "PVC 300   0", r4success, 4},
        {"CULVERT", false, "CON 150 225", r4success, 5},  // record 2 is not selected
        {"DNODE", false, "N35", r4after, 3},
        {"UNODE", false, "N1", r4success, 1},
        {"UNODE", true, "N1", r4after, 2},
    };
    for (const Case& c : cases) {
        d4tagSelect(data, d4tag(data, c.tag));
        EXPECT_EQ(c.next ? d4seekNext(data, c.key) : d4seek(data, c.key), c.result) << c.tag << " " << c.key;
        if (c.record)
            EXPECT_EQ(d4recNo(data), c.record) << c.tag << " " << c.key;
        else
            EXPECT_TRUE(d4eof(data)) << c.tag << " " << c.key;
    }
}

TEST_F(Tags, ChangesMoveTheKeysAndReindexingBuildsEveryTagAgain) {
    // From a record the tag leaves out, a skip goes where its key would stand.
    d4tagSelect(data, d4tag(data, "CULVERT"));
    // Record 2 is not selected, so CULVERT has no key for it. Its key would equal that of record 5
    // and stand before it by record number: forwards comes 5, and backwards there is nothing,
    // which leaves the table on the first record of the tag.
    ASSERT_EQ(d4go(data, 2), r4success);
    EXPECT_EQ(d4skip(data, 1), r4success);
    EXPECT_EQ(d4recNo(data), 5);
    ASSERT_EQ(d4go(data, 2), r4success);
    EXPECT_EQ(d4skip(data, -1), r4bof);
    EXPECT_EQ(d4recNo(data), 5);

    // Selecting the record puts its key into CULVERT and takes the last one out of NOTSEL.
    ASSERT_EQ(d4go(data, 2), r4success);
    f4assignInt(d4field(data, "SELECTED"), 1);
    EXPECT_EQ(Order("CULVERT"), (std::vector<long>{2, 5, 1, 4, 3}));
    EXPECT_EQ(Order("NOTSEL"), std::vector<long>{});
    // NOTSEL is still selected from the call above, and empty: both ends answer r4eof.
    EXPECT_EQ(d4top(data), r4eof);
    EXPECT_EQ(d4bottom(data), r4eof);

    // Record 1 gives up N1, so the rebuild finds record 4 as the first holder of that key and
    // UNODE lists all five.
    ASSERT_EQ(d4go(data, 1), r4success);
    f4assign(d4field(data, "NODE"), "N0");
    ASSERT_EQ(d4reindex(data), r4success);
    EXPECT_EQ(Order("UNODE"), (std::vector<long>{1, 4, 2, 3, 5}));
    EXPECT_EQ(Order("LEVEL"), (std::vector<long>{3, 1, 5, 4, 2}));

    EXPECT_EQ(d4go(data, 99), r4eof);
    EXPECT_TRUE(d4eof(data));
}

// Every tag after a field's change as a build from the records has it,
// whether the field stands alone in a key, inside STR(), a join or a sum, or
// only in a filter.
TEST_F(Tags, AChangeToAnyFieldLeavesEachTagAsARebuildWould) {
    const char* tags[] = {"NODE",   "LINKORDER", "CULVERT", "SIZE", "LEVEL",  "UNODE",
                          "DNODE",  "NOTSEL",    "SUM",     "BOTH", "EITHER", "NEITHER"};
    // The changes add up, as nothing is put back between them. The one change of NODE gives record
    // 2 a key no other record has, so UNODE does not depend on which holder of a key came first.
    // SIZE2 at 9999 takes the sum of record 2 to 10149, past the width of either field.
    struct Change {
        long record;
        const char* field;
        const char* text;  // null: the number
        int number;
    } changes[] = {
        {2, "NODE", "N0", 0},     {3, "BRANCH", "0009", 0}, {4, "SUBNET", "0000", 0}, {5, "L_TYPE", "ABC", 0},
        {1, "SIZE1", nullptr, 10}, {2, "SIZE2", nullptr, 9999}, {3, "LEVEL", nullptr, 99},
        {2, "SELECTED", nullptr, 1}, {1, "LOCK_Z", nullptr, 1}, {4, "SELECTED", nullptr, 0},
    };
    for (const Change& c : changes) {
        ASSERT_EQ(d4go(data, c.record), r4success);
        if (c.text)
            f4assign(d4field(data, c.field), c.text);
        else
            f4assignInt(d4field(data, c.field), c.number);
        // Read before the reindex, while the tags still stand as the change left them.
        std::vector<std::vector<long>> changed;
        for (const char* tag : tags)
            changed.push_back(Order(tag));
        ASSERT_EQ(d4reindex(data), r4success);
        for (std::size_t i = 0; i < changed.size(); ++i)
            EXPECT_EQ(changed[i], Order(tags[i])) << c.field << " in " << tags[i];
    }
}

TEST_F(Tags, TheSelectedAndDefaultTagsAreTheOnesCallersRestore) {
    d4tagSelect(data, nullptr);
    EXPECT_EQ(d4tagSelected(data), nullptr);
    // With none selected, the default is NODE, the first tag of kLinkTags; once one is selected,
    // the default is that one.
    EXPECT_EQ(d4tagDefault(data), d4tag(data, "NODE"));
    // Tag names are found whatever their case.
    d4tagSelect(data, d4tag(data, "level"));
    EXPECT_EQ(d4tagSelected(data), d4tag(data, "LEVEL"));
    EXPECT_EQ(d4tagDefault(data), d4tag(data, "LEVEL"));
    EXPECT_EQ(d4tag(data, "MISSING"), nullptr);
}

// Each case pairs a tag with a part of the message it must give. The long key joins NODE, 6 wide,
// 17 times, which makes 102 characters.
TEST_F(Tags, ATagThatCannotBeMadeIsRefusedWithItsReason) {
    struct Case {
        TAG4INFO tag;
        const char* reason;
    } cases[] = {
        {{"T", "NOPE"}, "no field NOPE"},
        {{"T", "NODE+SIZE1"}, "two texts or two numbers"},
        {{"T", "SELECTED"}, "logical key"},
        {{"T", "STR(NODE,4,0)"}, "STR() needs a number"},
        {{"T", "STR(SIZE1,4"}, "\")\" expected"},
        {{"T", "NODE)"}, "unexpected text"},
        {{"T", "NODE", "NODE"}, "not logical"},
        {{"T", "NODE", "SELECTED .AND."}, "a field name expected"},
        {{"T", "NODE", nullptr, 20}, "unknown unique"},
        {{"BAD NAME", "NODE"}, "tag name"},
        {{"T", "NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE+NODE"},
         "wider"},
        {{"NODE", "NODE"}, "there already"},
    };
    // Opened without a name, this is an index that holds the tags of kLinkTags, so the last case
    // meets a NODE tag there already.
    INDEX4St* index = i4open(data, nullptr);
    ASSERT_NE(index, nullptr) << code.errorMessage;
    for (const Case& c : cases) {
        const TAG4INFO list[] = {c.tag, {nullptr, nullptr}};
        code.errorCode = 0;
        EXPECT_EQ(i4tagAdd(index, list), e4field) << c.tag.expression;
        EXPECT_NE(code.errorMessage.find(c.reason), std::string::npos)
            << c.tag.expression << ": " << code.errorMessage;
        EXPECT_EQ(i4create(data, File("other").c_str(), list), nullptr) << c.tag.expression;
        EXPECT_EQ(code.errorCode, e4field);
    }
    // A refused index must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(File("other.mdx")));
}
