// Families of strings: parents, children, leaves, previous strings, deleting.

#include "platform/ui/modal_answers.h"
#include "strings_fixture.h"

namespace {

// A road family: M_STRING with L_SHOULDER (first child L_BANK) on its left
// and R_SHOULDER (first child R_MEDIAN, second child R_COMP with second child
// R_BANK) on its right.
class RoadFamilyTest : public StringsFileTest {
protected:
    void SetUp() override {
        StringsFileTest::SetUp();
        // Links are names, so a parent can be written before its children exist. Each string takes
        // one block in this order, from M_STRING in block 0 to R_BANK in block 6; a test below
        // reads block 5 as R_COMP, so a change of order breaks it.
        Write("M_STRING", 3, "L_SHOULDER", "R_SHOULDER");
        Write("L_SHOULDER", 3, "L_BANK");
        Write("L_BANK", 3);
        Write("R_SHOULDER", 3, "R_MEDIAN", "R_COMP");
        Write("R_MEDIAN", 3);
        Write("R_COMP", 3, "", "R_BANK");
        Write("R_BANK", 3);
    }

    // A result of 0 becomes "(none)" here and in the two helpers below, so the header's name is
    // used only after a successful call.
    std::string Leaf(int firstSide, const char* name) {
        STR_HEADER header;
        return dbfGetLeafHeader(firstSide, name, &header, m_file) != 0 ? header.name : "(none)";
    }
    std::string Previous(const char* name) {
        STR_HEADER header;
        return dbfGetPreviousHeader(name, &header, m_file) != 0 ? header.name : "(none)";
    }
    std::string Parent(const char* name) {
        STR_HEADER header;
        return dbfGetParentHeader(name, &header, m_file) != 0 ? header.name : "(none)";
    }
};

}  // namespace

TEST_F(RoadFamilyTest, ParentsLeavesAndPreviousStringsFollowTheChildLinks) {
    EXPECT_EQ(Parent("L_BANK"), "L_SHOULDER");
    EXPECT_EQ(Parent("R_COMP"), "R_SHOULDER");
    EXPECT_EQ(Parent("M_STRING"), "(none)");

    EXPECT_EQ(Leaf(1, "M_STRING"), "L_BANK");
    // With 0 the walk takes second children: R_SHOULDER, R_COMP, then R_BANK. A string without
    // children, such as L_BANK, is its own leaf.
    EXPECT_EQ(Leaf(0, "M_STRING"), "R_BANK");
    EXPECT_EQ(Leaf(1, "R_SHOULDER"), "R_MEDIAN");
    EXPECT_EQ(Leaf(1, "L_BANK"), "L_BANK");
    EXPECT_EQ(Leaf(0, "MISSING"), "(none)");

    // A side string of a parent with two children: the outermost string of
    // the other side, outward from the sibling.
    EXPECT_EQ(Previous("L_SHOULDER"), "R_MEDIAN");
    // R_SHOULDER is a second child and its sibling L_SHOULDER has no second child, so the answer
    // is L_SHOULDER itself and not its first child L_BANK. For L_SHOULDER, a first child, the
    // sibling's first child R_MEDIAN is the answer.
    EXPECT_EQ(Previous("R_SHOULDER"), "L_SHOULDER");
    EXPECT_EQ(Previous("R_COMP"), "R_MEDIAN");
    // Otherwise the parent.
    EXPECT_EQ(Previous("L_BANK"), "L_SHOULDER");
    // R_BANK is a second child but has no sibling, so it falls back to the parent.
    EXPECT_EQ(Previous("R_BANK"), "R_COMP");
    EXPECT_EQ(Previous("M_STRING"), "(none)");
}

TEST_F(RoadFamilyTest, AMissingLinkedStringGivesNoLeafAndAResetHeader) {
    ASSERT_EQ(dbfDeleteString("L_BANK", m_file, m_path.c_str()), 1);
    // No string is called GONE, so the walk from M_STRING breaks after L_SHOULDER.
    Write("L_SHOULDER", 3, "GONE");
    STR_HEADER header;
    EXPECT_EQ(dbfGetLeafHeader(1, "M_STRING", &header, m_file), 0u);
    // The header does not keep L_SHOULDER, the last string reached: it is back to its defaults,
    // with an extent that holds no point.
    EXPECT_EQ(std::string(header.name), "");
    EXPECT_EQ(std::string(header.type), "LINE");
    EXPECT_EQ(header.minX, kEmptyExtentMin);
}

TEST_F(RoadFamilyTest, TheFamilySizeCountsTheFirstChildChain) {
    // The string itself counts: M_STRING, L_SHOULDER and L_BANK make 3. Second children are left
    // out, so R_SHOULDER gives 2 without R_COMP.
    EXPECT_EQ(dbfStringFamilySize(m_file, "M_STRING"), 3);
    EXPECT_EQ(dbfStringFamilySize(m_file, "R_SHOULDER"), 2);
    EXPECT_EQ(dbfStringFamilySize(m_file, "MISSING"), 0);
    EXPECT_EQ(dbfStringFamilySize(nullptr, "M_STRING"), 0);
}

TEST_F(RoadFamilyTest, DeletingAStringClearsItsParentsLinkAndLeavesItsOwnChildNames) {
    EXPECT_EQ(dbfDeleteString("R_COMP", m_file, m_path.c_str()), 1);

    STR_HEADER header;
    ASSERT_NE(dbfGetStringHeader("R_SHOULDER", &header, m_file), 0u);
    EXPECT_EQ(std::string(header.child2), "");
    EXPECT_EQ(dbfGetStringHeader("R_COMP", &header, m_file), 0u);
    const STR_HEADER freed = Block(5);
    EXPECT_EQ(std::string(freed.name), "_deleteme");
    // The freed block keeps its old links, so code that meets a free block must not follow them.
    EXPECT_EQ(std::string(freed.child2), "R_BANK");
    EXPECT_EQ(dbfDeleteString("R_COMP", m_file, m_path.c_str()), 0);
    // R_BANK stays readable although no string links to it any more.
    EXPECT_EQ(Chainages("R_BANK"), chainagesOf(3));
}

TEST_F(RoadFamilyTest, DeletingChildrenTakesEveryDescendantDepthFirst) {
    STR_HEADER head;
    ASSERT_NE(dbfGetStringHeader("M_STRING", &head, m_file), 0u);
    dbfDeleteChildren(&head, m_file, m_path.c_str());
    for (const char* name : {"L_SHOULDER", "L_BANK", "R_SHOULDER", "R_MEDIAN", "R_COMP", "R_BANK"}) {
        STR_HEADER header;
        EXPECT_EQ(dbfGetStringHeader(name, &header, m_file), 0u) << name;
    }
    EXPECT_EQ(Chainages("M_STRING"), chainagesOf(3));
    std::int16_t blocks = 0;
    // The count of blocks in use is a 16-bit number at byte 3 of the file: seven strings less six
    // descendants leave 1.
    std::fseek(m_file, 3, SEEK_SET);
    ASSERT_EQ(std::fread(&blocks, sizeof blocks, 1, m_file), 1u);
    EXPECT_EQ(blocks, 1);
}

TEST_F(StringsFileTest, AStringThatNamesItselfAsItsChildIsRefused) {
    uiClearAnswers();
    STR_HEADER header = Header("ROAD", "ROAD");
    EXPECT_EQ(dbfAddStringHeader(&header, m_file, m_path.c_str()), 0u);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Data inconsistency in string ROAD\nParent and child have same name");
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    // Only the 12 bytes of the file header are there: the refusal comes before any block is
    // written.
    EXPECT_EQ(Bytes().size(), 12u);
}

TEST_F(StringsFileTest, SectionsOfAStringAreDeletedWithItsWholeName) {
    // 120 vertices fill blocks of 50, 50 and 20. Only blocks 1 and 2 are freed, so the head keeps
    // its own 50 vertices.
    Write("ROAD", 120);
    dbfDeleteSections("ROAD", m_file);
    EXPECT_EQ(std::string(Block(1).name), "_deleteme");
    EXPECT_EQ(std::string(Block(2).name), "_deleteme");
    EXPECT_EQ(Chainages("ROAD"), chainagesOf(50));
}

namespace {

std::int16_t familyFileBlocks(FILE* file) {
    std::int16_t blocks = 0;
    std::fseek(file, 3, SEEK_SET);
    EXPECT_EQ(std::fread(&blocks, sizeof blocks, 1, file), 1u);
    return blocks;
}

}  // namespace

// A damaged child link naming a free block, the free block keeping the link
// it had as a string to a free block: deleting the children stops there, and
// free blocks are never deleted again, nor counted off the file's blocks.
TEST_F(StringsFileTest, AChildLinkToAFreeBlockIsNoStringToDelete) {
    Write("KEPT", 3);
    Write("GONE", 3, "_deleteme");
    Write("PARENT", 3, "_deleteme", "KEPT2");
    Write("KEPT2", 3);
    ASSERT_EQ(dbfDeleteString("GONE", m_file, m_path.c_str()), 1);
    ASSERT_STREQ(Block(1).name, "_deleteme");
    // The free block names its own name as its child. A walk that followed it would come back to
    // the same block without end.
    ASSERT_STREQ(Block(1).child1, "_deleteme");
    ASSERT_EQ(familyFileBlocks(m_file), 3);

    STR_HEADER parent;
    ASSERT_NE(dbfGetStringHeader("PARENT", &parent, m_file), 0u);
    // The bad first link does not stop the second one from being followed: KEPT2 goes, and the
    // count falls from 3 to 2.
    dbfDeleteChildren(&parent, m_file, m_path.c_str());
    STR_HEADER header;
    EXPECT_EQ(dbfGetStringHeader("KEPT2", &header, m_file), 0u);
    EXPECT_EQ(Chainages("PARENT"), chainagesOf(3));
    EXPECT_EQ(Chainages("KEPT"), chainagesOf(3));
    EXPECT_EQ(familyFileBlocks(m_file), 2);

    // The name of free blocks is refused as a string name, so the count stays at 2.
    EXPECT_EQ(dbfDeleteString("_deleteme", m_file, m_path.c_str()), 0);
    EXPECT_EQ(familyFileBlocks(m_file), 2);
    EXPECT_EQ(Chainages("KEPT"), chainagesOf(3));
}
