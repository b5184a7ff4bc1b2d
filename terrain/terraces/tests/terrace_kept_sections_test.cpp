// The ground along bank sections kept across the level passes: the kept
// section is the extracted one, a scope's end drops it (an inner scope's
// leaves the outer one's), and nothing is kept where the terrace's own
// points could be ground.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "database/points/surfaces.h"
#include "database/road/long_section.h"
#include "section_frame.h"
#include "terrace_bank_section.h"
#include "terrace_banks_fixture.h"
#include "terrace_kept_sections.h"

namespace {

using KeptSectionPoints = std::vector<std::tuple<double, double, int>>;

class TerraceKeptSectionsTest : public TerraceBanksTest {
protected:
    void SetUp() override {
        TerraceBanksTest::SetUp();
        PlaneGround(BankPlane{10, 1170, 2150, 0.02, 0.12}, 1100, 1240, 2080, 2220);
    }

    // The ground from the grid point (1170, 2150) northwards past the point
    // G8_7 at (1170, 2160), as a bank section asks it.
    static KeptSectionPoints Section(double direction = 0) {
        LongSection section;
        tSectionFrame frame = {};
        TerraceBankEnd end;
        EXPECT_EQ(terrainTerraceBankSection(1170, 2150, 10, direction, 30, 1.5, 2, 1, section, frame, end),
                  TerraceSectionResult::kFound);
        KeptSectionPoints points;
        for (const LSECTION* p = section.First(); p != nullptr; p = static_cast<const LSECTION*>(p->Next()))
            points.emplace_back(p->chainage, p->elevation, p->code);
        return points;
    }

    static void RaiseGroundPoint() {
        unsigned ref = 0;
        SURVCOORD rec{};
        char name[] = "G8_7";
        ASSERT_TRUE(dbfFindName(name, ref, rec));
        rec.z += 3;
        dbfStoreCoord(rec, ref, 0);
    }
};

TEST_F(TerraceKeptSectionsTest, AKeptSectionIsTheOneExtracted) {
    const KeptSectionPoints fresh = Section();
    ASSERT_GE(fresh.size(), 3u);
    const CTerraceKeptSections kept(1, 2);
    EXPECT_EQ(Section(), fresh);
    EXPECT_EQ(Section(), fresh);
}

TEST_F(TerraceKeptSectionsTest, EscapeStopsAKeptSectionAsItStopsAnExtraction) {
    const CTerraceKeptSections kept(1, 2);
    Section();
    m_cad->SetAbortFlag(true);
    LongSection section;
    tSectionFrame frame = {};
    TerraceBankEnd end;
    EXPECT_EQ(terrainTerraceBankSection(1170, 2150, 10, 0, 30, 1.5, 2, 1, section, frame, end),
              TerraceSectionResult::kFailed);
    m_cad->SetAbortFlag(false);
}

TEST_F(TerraceKeptSectionsTest, TheScopesEndDropsWhatItKept) {
    KeptSectionPoints before;
    {
        const CTerraceKeptSections kept(1, 2);
        before = Section();
    }
    RaiseGroundPoint();
    EXPECT_NE(Section(), before);
}

// An inner scope's end leaves the outer one's sections kept.
TEST_F(TerraceKeptSectionsTest, AnInnerScopesEndLeavesTheOuterOnesSections) {
    const CTerraceKeptSections outer(1, 2);
    const KeptSectionPoints before = Section();
    { const CTerraceKeptSections inner(1, 2); }
    RaiseGroundPoint();
    EXPECT_EQ(Section(), before);
}

TEST_F(TerraceKeptSectionsTest, AnotherDirectionIsExtractedAfresh) {
    const double turned = std::nextafter(0.0, 1.0);
    KeptSectionPoints inScope;
    {
        const CTerraceKeptSections kept(1, 2);
        Section();
        RaiseGroundPoint();
        inScope = Section(turned);
    }
    // The same plan point a hair's turn away met the ground as it is now.
    EXPECT_EQ(inScope, Section(turned));
}

// Where a terrace, bank or edge point could be one of the ground's, a pass
// changes the ground itself and nothing may be kept.
TEST_F(TerraceKeptSectionsTest, NothingIsKeptWhereTheTerraceCouldBeGround) {
    struct Case {
        unsigned short ground, terrace;
        bool keeps;
    };
    const Case cases[] = {
        {1, 2, true},
        {1, 1, false},
        {1, 0x0101, false},  // the same surface byte
        {1, kAllSurfaces | 2, false},
        {kAllSurfaces | 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ground << " " << c.terrace);
        RemoveAll();
        PlaneGround(BankPlane{10, 1170, 2150, 0.02, 0.12}, 1100, 1240, 2080, 2220);
        const CTerraceKeptSections kept(c.ground, c.terrace);
        const KeptSectionPoints before = Section();
        RaiseGroundPoint();
        EXPECT_EQ(Section() == before, c.keeps);
    }
}

}  // namespace
