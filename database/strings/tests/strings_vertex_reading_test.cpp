// Which slots of a block are read as vertices, and the spikes dropped on reading.

#include <cmath>

#include "strings_fixture.h"

// Checks which slots of a block come back as vertices and which of those are marked inactive as
// spikes. The count in the block's header sets the limit, and an unused slot ends the read earlier
// when that count is too high. A spike is a vertex where a derived string turns back by 135
// degrees or more; it stays in the list with m_active at 0. Several tests change the bytes on disk
// directly, to make files which the writing functions would not produce.
TEST_F(StringsFileTest, AStringStartingAtTheOriginAtChainageZeroKeepsAllItsVertices) {
    UI_LIST vertices(dbfStringCompareFunc);
    vertices.Add(new CVertexEle());  // chainage 0 at x = y = 0, nothing set
    for (int i = 1; i < 4; ++i) {
        auto* v = new CVertexEle();
        v->m_chainage = 10.0 * i;
        v->m_x = 10.0 * i;
        vertices.Add(v);
    }
    Write(Header("ORIGIN"), vertices);
    EXPECT_EQ(Chainages("ORIGIN"), chainagesOf(4));
}

TEST_F(StringsFileTest, AnOlderFileWhoseCountExceedsTheWrittenVerticesStopsAtTheFirstUnusedSlot) {
    const std::uint32_t position = Write("ROAD", 3);
    // 5 is only a little too high, 50 claims a full block, and 400 is more than a block has slots.
    // The read must end after the 3 written vertices in each case.
    for (std::int16_t count : {std::int16_t(5), std::int16_t(50), std::int16_t(400)}) {
        // The count is a 16-bit number 72 bytes into the block. It is overwritten in place, and
        // the vertices stay as they were.
        std::fseek(m_file, position + 72, SEEK_SET);
        std::fwrite(&count, sizeof count, 1, m_file);
        std::fflush(m_file);
        EXPECT_EQ(Chainages("ROAD"), chainagesOf(3)) << count;
    }
}

TEST_F(StringsFileTest, TheCountDecidesHowManySlotsAreRead) {
    const std::uint32_t position = Write("ROAD", 10);
    // A count of 4 hides the last 6 vertices although their slots are filled; 0 and -3 both give
    // an empty string.
    for (std::int16_t count : {std::int16_t(4), std::int16_t(0), std::int16_t(-3)}) {
        std::fseek(m_file, position + 72, SEEK_SET);
        std::fwrite(&count, sizeof count, 1, m_file);
        std::fflush(m_file);
        EXPECT_EQ(Chainages("ROAD"), chainagesOf(std::max<int>(count, 0))) << count;
    }
}

namespace {

// A derived vertex at (x, y) of its own parent vertex.
CVertexEle* derived(double chainage, double x, double y) {
    auto* v = new CVertexEle();
    v->m_chainage = chainage;
    v->m_x = x;
    v->m_y = y;
    // Distinct chainages give distinct references. Vertices sharing one parent vertex are exempt
    // from the spike check, so the turns below would otherwise prove nothing.
    v->m_vertexRef = chainage;
    return v;
}

}  // namespace

TEST_F(StringsFileTest, AVertexWhereADerivedStringTurnsBackBy135DegreesOrMoreIsDroppedOnReading) {
    const struct {
        double x;
        double y;
        bool spike;
    } turns[] = {
        {20, 0, false},                                                      // straight on
        {10, 10, false},                                                     // a right angle
        {10.001, 10, false},                                                 // a little less
        {9.999, 10, false},                                                  // a little more
        {0, 1, true},                                                        // back by 174 degrees
        {10.0 - 10.0 / std::sqrt(2.0), 10.0 / std::sqrt(2.0), true},         // exactly 135 degrees
        {10.0 - 10.0 / std::sqrt(2.0), 10.0 / std::sqrt(2.0) + 0.1, false},  // a little less
    };
    for (const auto& turn : turns) {
        UI_LIST vertices(dbfStringCompareFunc);
        // Starts at x = 1 because a vertex at the origin would switch the check off. The first leg
        // then runs straight along x to (10, 0).
        vertices.Add(derived(0, 1, 0));
        vertices.Add(derived(10, 10, 0));
        vertices.Add(derived(20, turn.x, turn.y));
        Write(Header("CHILD"), vertices);

        STR_HEADER header;
        UI_LIST read(dbfStringCompareFunc);
        ASSERT_EQ(dbfGetStringData(dbfGetStringHeader("CHILD", &header, m_file), &read, 1, 0, m_file), 1);
        // A dropped vertex is still counted: reading only switches it off.
        ASSERT_EQ(read.Count(), 3);
        EXPECT_EQ(static_cast<CVertexEle*>(read.Get(1))->m_active, turn.spike ? 0 : 1)
            << turn.x << "," << turn.y;
    }
}

TEST_F(StringsFileTest, ALegOfNoLengthHeadsEastSoThatOnlyALegOnWestwardsMakesASpike) {
    const struct {
        double y;
        bool spike;
    } after[] = {{-5, true}, {5, false}};
    for (const auto& turn : after) {
        UI_LIST vertices(dbfStringCompareFunc);
        vertices.Add(derived(0, 10, 0));
        // The first two vertices coincide, so the leg between them has no direction of its own and
        // is taken as heading along +y. Going on to y = -5 then turns back by 180 degrees, while y
        // = 5 goes straight on.
        vertices.Add(derived(10, 10, 0));
        vertices.Add(derived(20, 10, turn.y));
        Write(Header("CHILD"), vertices);
        STR_HEADER header;
        UI_LIST read(dbfStringCompareFunc);
        dbfGetStringData(dbfGetStringHeader("CHILD", &header, m_file), &read, 1, 0, m_file);
        ASSERT_EQ(read.Count(), 3);
        EXPECT_EQ(static_cast<CVertexEle*>(read.Get(1))->m_active, turn.spike ? 0 : 1) << turn.y;
    }
}

TEST_F(StringsFileTest, NoSpikeIsDroppedBesideTheOriginOrBetweenVerticesOfOneParentVertex) {
    for (int variant = 0; variant < 2; ++variant) {
        UI_LIST vertices(dbfStringCompareFunc);
        vertices.Add(variant == 0 ? derived(0, 0, 0) : derived(0, 1, 0));
        vertices.Add(derived(10, 10, 0));
        // The same turn of 174 degrees that makes a spike above, so only the exemption can keep
        // the middle vertex.
        vertices.Add(derived(20, 0, 1));
        if (variant == 1)
            static_cast<CVertexEle*>(vertices.Get(1))->m_vertexRef = 20;
        Write(Header("CHILD"), vertices);
        STR_HEADER header;
        UI_LIST read(dbfStringCompareFunc);
        dbfGetStringData(dbfGetStringHeader("CHILD", &header, m_file), &read, 1, 0, m_file);
        ASSERT_EQ(read.Count(), 3);
        EXPECT_EQ(static_cast<CVertexEle*>(read.Get(1))->m_active, 1) << variant;
    }
}

TEST_F(StringsFileTest, ASectionChainThatLeadsBackIntoItselfEndsTheRead) {
    Write("ROAD", 120);
    STR_HEADER last = Block(2);
    // ROAD-2 now leads back to ROAD-1, which leads to ROAD-2 again. A reader that only followed
    // the names would never finish.
    std::strcpy(last.next, "ROAD-1");
    unsigned char image[kStrHeaderSize];
    dbfEncodeStrHeader(last, image);
    std::fseek(m_file, 12 + 2 * 3922, SEEK_SET);
    std::fwrite(image, 1, sizeof image, m_file);
    std::fflush(m_file);

    // Each section is read once: 120 vertices, none repeated.
    EXPECT_EQ(Chainages("ROAD"), chainagesOf(120));
    // Deleting follows the same chain, so it must end too, with the three blocks freed.
    EXPECT_EQ(dbfDeleteString("ROAD", m_file, m_path.c_str()), 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(std::string(Block(k).name), "_deleteme");
}
