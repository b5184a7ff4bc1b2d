// A vertex's point in the open point database.

#include <filesystem>
#include <string>

#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/strings/string_records.h"
#include "database/strings/vertex_points.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// Gives each test a newly made point database, opened in SetUp and closed before the base fixture
// is torn down. The modal answers are cleared too, because their records are shared by the whole
// process.
class VertexPointsTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        const std::string file = (m_jobs / "Site.dtm").string();
        ASSERT_EQ(dbfMakeDbase(file.c_str(), 5000, 5000, 10000), 1);
        ASSERT_EQ(dbfOpenDbase(file.c_str(), 0), 1);
        uiClearAnswers();
    }
    void TearDown() override {
        dbfCloseDbase();
        DatabaseTest::TearDown();
    }
};

CVertexEle vertexAt(double x, double y, double z) {
    CVertexEle v;
    v.m_x = x;
    v.m_y = y;
    v.m_z = z;
    return v;
}

}  // namespace

TEST_F(VertexPointsTest, AVertexsPointIsMadeOnItsSurfaceAndFoundAgainRightBesideIt) {
    const CVertexEle vertex = vertexAt(1200.5, 3400.25, 61.75);
    const unsigned ref = vertex.MakeDTMPoint("KERB1", 1);
    ASSERT_NE(ref, 0u);
    SURVCOORD rec;
    dbfGrabCoord(rec, ref);
    EXPECT_EQ(std::string(rec.name), "KERB1");
    EXPECT_EQ(rec.x, 1200.5);
    EXPECT_EQ(rec.y, 3400.25);
    EXPECT_EQ(rec.z, 61.75);
    // The surface number is taken from the low byte, so the test does not depend on the higher
    // bits.
    EXPECT_EQ(rec.surface & 0xFF, 1);

    std::uint16_t surface = 1;
    EXPECT_EQ(vertex.PointRef(surface), ref);
    // Both coordinates are off by 0.0009, a distance of about 0.0013, so x and y are each held to
    // 0.001 on their own. The height of 0 shows that z plays no part.
    EXPECT_EQ(vertexAt(1200.5009, 3400.2509, 0).PointRef(surface), ref);
    EXPECT_EQ(vertexAt(1200.5, 3400.2525, 61.75).PointRef(surface), 0u) << "beyond 0.001";
    std::uint16_t other = 2;
    EXPECT_EQ(vertex.PointRef(other), 0u) << "another surface";
}

TEST_F(VertexPointsTest, NoPointIsMadeOnASurfaceThatIsNotValid) {
    const CVertexEle vertex = vertexAt(1200.5, 3400.25, 61.75);
    EXPECT_EQ(vertex.MakeDTMPoint("KERB1", 0), 0u);
    EXPECT_EQ(vertex.MakeDTMPoint("KERB1", 129), 0u);
    std::uint16_t surface = 1;
    // The refused calls have not left a point on surface 1 either.
    EXPECT_EQ(vertex.PointRef(surface), 0u);
}

// A run of points on a surface not active asks once when the answer makes
// it active, and at every point while the answer leaves it as it is.
TEST_F(VertexPointsTest, ARunOnASurfaceNotActiveAsksUntilTheSurfaceIsMadeActive) {
    struct Case {
        int answer;
        std::size_t asked;
        bool made;
    };
    for (const Case c : {Case{IDYES, 1, true}, Case{IDNO, 3, false}}) {
        SCOPED_TRACE(c.answer == IDYES ? "yes" : "no");
        // The "yes" case leaves surface 3 active, so it is made inactive again before the next
        // case.
        dbfSetSurfaceStatus(3, 0, 0);
        uiClearAnswers();
        // Three answers are enough for the case that asks at each point. The "yes" case uses one,
        // and the others are cleared when the next case starts.
        for (int i = 0; i < 3; ++i)
            uiQueueAnswer(c.answer);
        CVertexPoints points(3);
        for (int i = 0; i < 3; ++i) {
            // Moving x by 1 gives each point a place of its own, so none can be taken for the one
            // before.
            const unsigned ref = points.Make(vertexAt(1200.5 + i, 3400.25, 61.75), "KERB", nullptr, 0, 0);
            EXPECT_EQ(ref != 0, c.made);
        }
        EXPECT_EQ(uiModalRecords().size(), c.asked);
        EXPECT_EQ(dbfActiveSurface(3) != 0, c.made);
    }
}

TEST_F(VertexPointsTest, APointOfARunTakesItsNameCutToAPointNameAndNoneOfTheNameBefore) {
    CVertexPoints points(1);
    const unsigned first = points.Make(vertexAt(1200.5, 3400.25, 61.75), "KERBSTONEEDGE12345", nullptr, 0, 0);
    const unsigned second = points.Make(vertexAt(1201.5, 3400.25, 61.75), "K2", nullptr, 0, 0);
    SURVCOORD rec;
    ASSERT_TRUE(dbfGrabCoord(rec, first));
    // The name of 18 characters is cut to its first 16.
    EXPECT_EQ(std::string(rec.name), "KERBSTONEEDGE123");
    ASSERT_TRUE(dbfGrabCoord(rec, second));
    EXPECT_EQ(std::string(rec.name), "K2");
    EXPECT_EQ(rec.x, 1201.5);
    // K2 ends at index 2, and the bytes after it must be zero, or the tail of the longer first
    // name would remain in the record.
    for (std::size_t i = 3; i < sizeof rec.name; ++i)
        EXPECT_EQ(rec.name[i], '\0') << i;
    // The blanks before a long name are cut with it before they are dropped.
    const unsigned third = points.Make(vertexAt(1202.5, 3400.25, 61.75), "  ABCDEFGHIJKLMNOPQ", nullptr, 0, 0);
    // The 19 characters are cut to 16, which are two blanks and the letters A to N, so 14 letters
    // remain.
    ASSERT_TRUE(dbfGrabCoord(rec, third));
    EXPECT_EQ(std::string(rec.name), "ABCDEFGHIJKLMN");
}
