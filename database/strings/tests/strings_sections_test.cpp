// Strings longer than a block: sections, their names, their rewriting.

#include "strings_fixture.h"

// Writes strings into one file of 50-vertex blocks and checks both the vertices read back and the
// blocks themselves. The first block carries the string's name and the later ones its section
// names, linked both ways through previous and next. Rewriting a string shorter renames its spare
// blocks to _deleteme, and new strings take those before the file grows. A block's place follows
// from its number: 12 bytes of file header, then 3922 bytes a block.
TEST_F(StringsFileTest, VerticesFillTheHeadBlockAndThenAsManySectionsAsTheyNeed) {
    const struct {
        int vertices;
        std::vector<std::string> blocks;  // in file order
        std::vector<int> counts;
    } cases[] = {
        {1, {"S1"}, {1}},
        {50, {"S50"}, {50}},
        {51, {"S51", "S51-1"}, {50, 1}},
        {120, {"S120", "S120-1", "S120-2"}, {50, 50, 20}},
    };
    // Runs on through the cases, because they share one file: S1 is block 0, S50 block 1, S51
    // blocks 2 and 3, S120 blocks 4 to 6. The file ends at 12 + 7 * 3922 = 27466 bytes.
    int block = 0;
    for (const auto& c : cases) {
        const std::string name = c.blocks.front();
        Write(name.c_str(), c.vertices);
        EXPECT_EQ(Chainages(name.c_str()), chainagesOf(c.vertices)) << name;
        for (std::size_t k = 0; k < c.blocks.size(); ++k, ++block) {
            const STR_HEADER header = Block(block);
            EXPECT_EQ(std::string(header.name), c.blocks[k]);
            EXPECT_EQ(header.count, c.counts[k]) << header.name;
            EXPECT_EQ(std::string(header.previous), k == 0 ? "" : c.blocks[k - 1]) << header.name;
            EXPECT_EQ(std::string(header.next), k + 1 < c.blocks.size() ? c.blocks[k + 1] : "")
                << header.name;
        }
    }
    EXPECT_EQ(Bytes().size(), 12u + block * 3922u);
}

TEST_F(StringsFileTest, ASectionReadAloneTakesTheLoneVertexOfTheBlockAfterIt) {
    Write("ROAD", 51);
    // Section 1 is the head block with its 50 vertices. The block after it holds a single vertex,
    // which is read along with it and makes 51.
    EXPECT_EQ(Chainages("ROAD", 1), chainagesOf(51));
    // Vertices lie 10 apart, so the 51st is at chainage 500.
    EXPECT_EQ(Chainages("ROAD", 2), std::vector<double>{500.0});

    Write("LONG", 120);
    EXPECT_EQ(Chainages("LONG", 1), chainagesOf(50));  // the next section holds 50
    EXPECT_EQ(Chainages("LONG", 3).size(), 20u);

    STR_HEADER header;
    UI_LIST vertices;
    const std::uint32_t position = dbfGetStringHeader("LONG", &header, m_file);
    EXPECT_EQ(dbfGetStringData(position, &vertices, 1, 4, m_file), 0) << "there is no fourth section";
    // Position 8 lies inside the 12-byte file header, where no string can start.
    EXPECT_EQ(dbfGetStringData(8, &vertices, 1, 0, m_file), 0);
    EXPECT_EQ(dbfGetStringData(position, nullptr, 1, 0, m_file), 0);
}

TEST_F(StringsFileTest, AShorterRewriteFreesTheOldSectionsAndTheNextNewStringTakesTheFirstFreeBlock) {
    const std::uint32_t road = Write("ROAD", 120);
    Write("AFTER", 2);
    UI_LIST shorter(dbfStringCompareFunc);
    for (int i = 0; i < 10; ++i)
        shorter.Add(makeVertex(i));
    // Ten vertices fit the head block, so the sections in blocks 1 and 2 are no longer needed.
    ASSERT_EQ(dbfAddStringData(road, &shorter, 1, m_file), 1);

    EXPECT_EQ(Chainages("ROAD"), chainagesOf(10));
    EXPECT_EQ(std::string(Block(0).next), "");
    EXPECT_EQ(std::string(Block(1).name), "_deleteme");
    EXPECT_EQ(std::string(Block(2).name), "_deleteme");
    EXPECT_EQ(Chainages("AFTER"), chainagesOf(2));
    const std::size_t length = Bytes().size();

    STR_HEADER header = Header("NEW");
    // The position returned is that of block 1, the first of the two freed.
    EXPECT_EQ(dbfAddStringHeader(&header, m_file, m_path.c_str()), 12u + 3922u);
    EXPECT_EQ(Bytes().size(), length) << "a free block is taken before the file grows";
    std::uint8_t blocks[2];
    // The count starts at byte 3 of the file header. It leaves out block 2, which is still free.
    // The seek also allows the stream to turn from writing to reading.
    std::fseek(m_file, 3, SEEK_SET);
    ASSERT_EQ(std::fread(blocks, 1, 2, m_file), 2u);
    EXPECT_EQ(blocks[0], 3) << "ROAD, AFTER and NEW";
}

// Free blocks share their name: a string of many sections takes them first
// to last, across the blocks still in use between them, before the file grows.
TEST_F(StringsFileTest, ANewStringOfManySectionsTakesTheFreeBlocksInFileOrder) {
    const std::uint32_t road = Write("ROAD", 120);  // blocks 0 to 2
    Write("MID", 2);                                // 3
    const std::uint32_t kerb = Write("KERB", 120);  // 4 to 6
    Write("TAIL", 2);                               // 7
    UI_LIST shorter(dbfStringCompareFunc), alsoShorter(dbfStringCompareFunc);
    for (int i = 0; i < 10; ++i) {
        shorter.Add(makeVertex(i));
        alsoShorter.Add(makeVertex(i));
    }
    // KERB is shortened before ROAD, so the later blocks, 5 and 6, come free before 1 and 2.
    // Taking blocks in the order they were freed would therefore give another layout than the one
    // expected below.
    ASSERT_EQ(dbfAddStringData(kerb, &shorter, 1, m_file), 1);
    ASSERT_EQ(dbfAddStringData(road, &alsoShorter, 1, m_file), 1);

    // 220 vertices need five blocks, 4 * 50 + 20. Four come from the free blocks 1, 2, 5 and 6,
    // and the fifth, block 8, is added at the end.
    Write("NEW", 220);
    const char* const blocks[] = {"ROAD", "NEW", "NEW-1", "MID", "KERB", "NEW-2", "NEW-3", "TAIL", "NEW-4"};
    for (int k = 0; k < static_cast<int>(std::size(blocks)); ++k)
        EXPECT_EQ(std::string(Block(k).name), blocks[k]) << "block " << k;
    EXPECT_EQ(Bytes().size(), 12u + std::size(blocks) * 3922u);
    EXPECT_EQ(Chainages("NEW"), chainagesOf(220));
    EXPECT_EQ(Chainages("TAIL"), chainagesOf(2));
}

TEST_F(StringsFileTest, ASectionBreakStartsANewSectionAndNoBlockTakesMoreThanItsSlots) {
    UI_LIST vertices(dbfStringCompareFunc);
    for (int i = 0; i < 70; ++i)
        vertices.Add(makeVertex(i));
    // The break ends the head block after vertices 0 to 9. The 60 left over still exceed one
    // block, so they split into 50 and 10.
    static_cast<CVertexEle*>(vertices.Get(10))->m_sectionBreak = 1;
    Write(Header("ROAD"), vertices);

    EXPECT_EQ(Block(0).count, 10);
    EXPECT_EQ(Block(1).count, 50);
    EXPECT_EQ(Block(2).count, 10);
    EXPECT_EQ(std::string(Block(2).name), "ROAD-2");
    // Writing uses the break up: the flag is cleared in the caller's own list.
    EXPECT_EQ(static_cast<CVertexEle*>(vertices.Get(10))->m_sectionBreak, 0);
    EXPECT_EQ(Chainages("ROAD"), chainagesOf(70));
}

TEST_F(StringsFileTest, InactiveVerticesAreNotWritten) {
    UI_LIST vertices(dbfStringCompareFunc);
    for (int i = 0; i < 55; ++i)
        vertices.Add(makeVertex(i));
    // The first, one in the middle and the last, since each end could go wrong by itself.
    for (int i : {0, 20, 54})
        static_cast<CVertexEle*>(vertices.Get(i))->m_active = 0;
    Write(Header("ROAD"), vertices);

    std::vector<double> expected;
    for (int i = 1; i < 54; ++i) {
        if (i != 20)
            expected.push_back(10.0 * i);
    }
    EXPECT_EQ(Chainages("ROAD"), expected);
    // The 52 active vertices close up into 50 and 2. Had the inactive ones kept their slots, the
    // blocks would hold 48 and 4.
    EXPECT_EQ(Block(0).count, 50);
    EXPECT_EQ(Block(1).count, 2);
}

// A number already at the end of the name is replaced unless wholeName is set: ROAD-3 with 4 gives
// ROAD-4, or ROAD-3-4. The name gives way to the number, never the reverse: of thirty letters 28
// stay before "-12", which makes the 31 characters that fit with the closing null in 32 bytes.
TEST(SectionNames, AreTheBaseNameAndTheNumberCutToFitTheNameField) {
    const std::string thirty(30, 'A');
    const std::string thirtyOne(31, 'B');
    const struct {
        std::string name;
        int number;
        bool wholeName;
        std::string section;
    } cases[] = {
        {"ROAD", 1, false, "ROAD-1"},
        {"ROAD-3", 4, false, "ROAD-4"},
        {"ROAD-3", 4, true, "ROAD-3-4"},
        {thirty, 12, false, std::string(28, 'A') + "-12"},
        {thirty, 1, false, std::string(29, 'A') + "-1"},
        {thirtyOne, 7, true, std::string(29, 'B') + "-7"},
        {"", 2, false, "-2"},
    };
    for (const auto& c : cases) {
        char section[32];
        dbfGetSectionName(section, c.name.c_str(), c.number, c.wholeName);
        EXPECT_EQ(std::string(section), c.section) << c.name << " " << c.number;
    }
}

TEST_F(StringsFileTest, ALongNamesSectionsAreFoundThroughTheirCutNames) {
    const std::string name(31, 'N');
    Write(name.c_str(), 60);
    EXPECT_EQ(std::string(Block(1).name), std::string(29, 'N') + "-1");
    EXPECT_EQ(Chainages(name.c_str()), chainagesOf(60));
    // The rewrite must find the old section under its cut name, or its block would stay in use.
    Write(name.c_str(), 5);
    EXPECT_EQ(std::string(Block(1).name), "_deleteme");
}

TEST_F(StringsFileTest, AFileCutShortIsReadToItsLastWholeSlotAndANewStringGoesWhereItsWholeBlocksEnd) {
    const struct {
        const char* what;
        // The first cut leaves 50 + 50 + 7 whole vertices. Its block counts as whole once filled
        // up, so KERB goes to block 3 and the eighth vertex becomes readable. The second cut
        // leaves no whole header, so KERB takes over block 2 itself.
        std::size_t cutInto;  // bytes of the third block left
        int roadBefore;       // vertices read before the new string
        int roadAfter;        // and after, the gap before it filled with zeros
        int newStringBlock;
    } cases[] = {
        // The eighth vertex keeps its chainage, the first field.
        {"in the slots, after 7 whole vertices and part of the eighth", kStrHeaderSize + 7 * kVertexRecordSize + 30,
         107, 108, 3},
        {"in the header", 100, 100, 100, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("ROAD", 120);
        // Writes still in the buffer would otherwise reach the file after the cut and undo it.
        std::fflush(m_file);
        std::filesystem::resize_file(m_path, kStrFileHeaderSize + 2 * kStrBlockSize + c.cutInto);
        EXPECT_EQ(Chainages("ROAD"), chainagesOf(c.roadBefore));

        const std::uint32_t position = Write("KERB", 10);
        EXPECT_EQ(position, kStrFileHeaderSize + c.newStringBlock * kStrBlockSize);
        EXPECT_EQ(Chainages("KERB"), chainagesOf(10));
        EXPECT_EQ(Chainages("ROAD"), chainagesOf(c.roadAfter));
        // Both strings are deleted before the file is cut back to its header, so that the next
        // case can write ROAD afresh.
        EXPECT_EQ(dbfDeleteString("KERB", m_file, m_path.c_str()), 1);
        EXPECT_EQ(dbfDeleteString("ROAD", m_file, m_path.c_str()), 1);
        std::fflush(m_file);
        std::filesystem::resize_file(m_path, kStrFileHeaderSize);
    }
}
