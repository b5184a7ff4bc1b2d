// The ground of a skew section: read from the terrain along the section
// line turned clockwise by the skew, a point put in at the alignment, cut
// to the offsets and stored on the ground layer.

#include <cmath>
#include <numbers>

#include "database/road/section_file.h"
#include "index/skew_ground_section.h"
#include "skew_sections_fixture.h"

namespace {

// The ground the section line of chainage c (on the road north along y
// 1000) turned by skew degrees holds at the offset: the offset runs east
// on the square, turned clockwise, so to the south-east for a positive
// skew.
double GroundAlongSkew(double c, int skew, double offset) {
    const double bearing = std::numbers::pi / 2 + skew * std::numbers::pi / 180;
    return SkewGroundAt(1000 + offset * std::sin(bearing), 5000 + c + offset * std::cos(bearing));
}

}  // namespace

class SkewGroundSection : public SkewSectionsTest {
protected:
    // Chainage 40's record, given the skew.
    static CHGBASE At40(int skew) {
        dbfRoadOpen();
        double at = 40;
        const unsigned number = dbfFindChainage(at, 1);
        CHGBASE record{};
        EXPECT_EQ(dbfGrabChg(number, &record), 1);
        record.skew = static_cast<std::int16_t>(skew);
        dbfStoreChg(number, &record);
        return record;
    }
};

TEST_F(SkewGroundSection, TheGroundIsReadAlongTheLineTurnedClockwiseByTheSkew) {
    ASSERT_NO_FATAL_FAILURE(MakeGround());
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Section", "Offsets", "12,18");
    for (const int skew : {0, 30, -30}) {
        SCOPED_TRACE(skew);
        CHGBASE record = At40(skew);
        ASSERT_TRUE(ExtractSkewGroundSection(record));
        const XSECTION ground = Stored(40, 1);
        ASSERT_GE(ground.count, 3);
        EXPECT_NEAR(ground.points[0].offset, -12, 1e-6);
        EXPECT_NEAR(ground.points[ground.count - 1].offset, 18, 1e-6);
        bool atZero = false;
        for (int i = 0; i < ground.count; ++i) {
            const SECTMEM& p = ground.points[i];
            // Levels are stored as 32-bit floats.
            EXPECT_NEAR(p.elevation, GroundAlongSkew(40, skew, p.offset), 2e-5) << p.offset;
            atZero |= std::fabs(p.offset) < 1e-9;
        }
        EXPECT_TRUE(atZero);
        LAYBASE layer{};
        dbfGrabLayer(40, 1, &layer);
        EXPECT_EQ(layer.areaIndicator, 0);
    }
}

// The road's own square section on layer 1 (three points) shows that
// nothing was stored over it.
TEST_F(SkewGroundSection, WithGroundLayerZeroTheGroundIsReadButNotStored) {
    ASSERT_NO_FATAL_FAILURE(MakeGround());
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefaultInt("Terrain", "StoreSurf", 0);
    CHGBASE record = At40(15);
    EXPECT_TRUE(ExtractSkewGroundSection(record));
    EXPECT_EQ(Stored(40, 1).count, 3);
}

TEST_F(SkewGroundSection, OneLineCrossingTheSectionGivesOnePointAtTheAlignment) {
    // A single line across the section 5 m east of the centre line.
    SURVCOORD a{}, b{};
    char nameA[] = "A", nameB[] = "B";
    dbfPackStruct(nameA, 1005, 5020, 101, 1, a);
    dbfPackStruct(nameB, 1005, 5060, 103, 1, b);
    unsigned refA = 0, refB = 0;
    ASSERT_EQ(dbfAddCoord(a, refA), 1);
    ASSERT_EQ(dbfAddCoord(b, refB), 1);
    ASSERT_EQ(dbfAddLine(refA, refB, 0, 0), 1);
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    CHGBASE record = At40(0);
    ASSERT_TRUE(ExtractSkewGroundSection(record));
    const XSECTION ground = Stored(40, 1);
    ASSERT_EQ(ground.count, 1);
    EXPECT_EQ(ground.points[0].offset, 0);
    EXPECT_NEAR(ground.points[0].elevation, 102, 2e-5);
}

TEST_F(SkewGroundSection, AChainageWithoutNeighboursGivesNothingAndSucceeds) {
    ASSERT_NO_FATAL_FAILURE(MakeGround());
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    dbfRoadOpen();
    for (const CHGBASE& r : IndexRecords())
        if (r.chainage != 40)
            dbfDelChainage(r.chainage);
    CHGBASE record = At40(0);
    uiClearAnswers();
    EXPECT_TRUE(ExtractSkewGroundSection(record));
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "No connections for 40");
    EXPECT_EQ(Stored(40, 1).count, 3);
}

TEST_F(SkewGroundSection, EscapeDuringTheExtractionFailsItAndStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(MakeGround());
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    CHGBASE record = At40(0);
    m_cad->SetAbortFlag(true);
    EXPECT_FALSE(ExtractSkewGroundSection(record));
    m_cad->SetAbortFlag(false);
    EXPECT_EQ(Stored(40, 1).count, 3);
}
