#include <algorithm>
#include <cstring>
#include <utility>

#include "database/points/point_bulk.h"
#include "point_database_fixture.h"

namespace {

using PointRecords = PointDatabaseTest;

// A line from -> to in the first free reference of each end.
void Link(unsigned from, unsigned to) {
    SURVCOORD a;
    dbfGrabCoord(a, from);
    SURVCOORD b;
    dbfGrabCoord(b, to);
    *std::find(std::begin(a.lines), std::end(a.lines), 0u) = to;
    *std::find(std::begin(b.shadows), std::end(b.shadows), 0u) = from;
    dbfStoreCoord(a, from, 0);
    dbfStoreCoord(b, to, 0);
}

TEST_F(PointRecords, TheFiveHundredAndFirstPointOfABlockStartsASecondBucketAndGoesWithIt) {
    MakeAndOpen(1250, 1250, 2041);
    std::vector<unsigned> refs;
    for (int i = 0; i < 501; ++i)
        refs.push_back(Add("A", 10 + i * 0.1, 10));
    EXPECT_EQ(refs.front(), 501u);  // bucket 1, slot 1
    EXPECT_EQ(refs[499], 1000u);    // bucket 1, slot 500
    EXPECT_EQ(refs[500], 1001u);    // bucket 2, slot 1
    EXPECT_EQ(Grab(1000).y, 10 + 499 * 0.1);
    DBASESTATS stats{};
    ASSERT_EQ(dbfDbaseStats(stats), 1);
    EXPECT_EQ(stats.longestChain, 2u);

    SURVCOORD rec;
    EXPECT_EQ(dbfStartCoord(rec, nullptr), 501u);
    unsigned count = 0;
    for (unsigned ref = 501; ref != 0; ref = dbfNextCoord(rec, ref))
        ++count;
    EXPECT_EQ(count, 501u);

    EXPECT_EQ(dbfRemCoord(1001), 0u);  // the last point of the window
    ASSERT_EQ(dbfDbaseStats(stats), 1);
    EXPECT_EQ(stats.longestChain, 1u);
    EXPECT_EQ(stats.bucketsInUse, 1u);
    EXPECT_EQ(stats.totalPoints, 500);
    dbfCloseDbase();
    EXPECT_EQ(FileBytes().size(), 4u * 73016);  // buckets 2 and 3 free at the end
}

TEST_F(PointRecords, RemovingFromTheMiddleMovesTheLastPointAndItsLinesIntoTheSlot) {
    MakeAndOpen();
    const unsigned a = Add("A", 5000, 5000);
    const unsigned x = Add("X", 5001, 5000);
    const unsigned b = Add("B", 5002, 5000);  // the last slot
    const unsigned c = Add("C", 6000, 6000);  // a later block
    Link(x, a);
    Link(c, b);
    Link(b, a);
    SURVCOORD rec;
    ASSERT_EQ(dbfStartCoord(rec, nullptr), a);
    EXPECT_EQ(dbfRemCoord(x), x);  // B stands there now, not yet visited
    const SURVCOORD moved = Grab(x);
    EXPECT_STREQ(moved.name, "B");
    EXPECT_EQ(moved.lines[0], a);
    EXPECT_EQ(moved.shadows[0], c);
    EXPECT_EQ(Grab(c).lines[0], x);
    const SURVCOORD first = Grab(a);
    EXPECT_EQ(first.shadows[0], 0u);  // X's line is gone with it
    EXPECT_EQ(first.shadows[1], x);   // B's followed B
    EXPECT_EQ(dbfApproxPointCount(), 3);
}

TEST_F(PointRecords, RemovingTheLastPointOfTheWindowReturnsZeroAndOtherwiseTheNextPoint) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned a = Add("A", 50, 50);
    const unsigned b = Add("B", 50, 150);  // next block in the row
    SURVCOORD rec;
    ASSERT_EQ(dbfStartCoord(rec, nullptr), a);
    EXPECT_EQ(dbfRemCoord(a), b);
    EXPECT_EQ(dbfRemCoord(b), 0u);
    EXPECT_EQ(dbfStartCoord(rec, nullptr), 0u);
}

TEST_F(PointRecords, EditingKeepsThePointsReferenceInItsBucketAndItsLinesWhenItMoves) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned a = Add("A", 50, 50);
    const unsigned b = Add("B", 60, 60);
    const unsigned far = Add("F", 2000, 2000);
    Link(a, b);
    Link(far, a);
    SURVCOORD rec = Grab(a);
    rec.z = 7;
    std::strcpy(rec.name, "A2");
    EXPECT_EQ(dbfEditCoord(rec, a), a);  // same bucket: the new point fills the old slot
    EXPECT_STREQ(Grab(a).name, "A2");
    EXPECT_EQ(Grab(a).z, 7);
    EXPECT_EQ(Grab(a).lines[0], b);

    rec = Grab(a);
    rec.y = 1500;  // into another block
    const unsigned moved = dbfEditCoord(rec, a);
    ASSERT_NE(moved, 0u);
    EXPECT_NE(moved, a);
    EXPECT_EQ(rec.y, 1500);  // the stored point is handed back
    const SURVCOORD there = Grab(moved);
    EXPECT_STREQ(there.name, "A2");
    // B, the last point of the old bucket, moved into the old slot.
    EXPECT_STREQ(Grab(a).name, "B");
    EXPECT_EQ(there.lines[0], a);
    EXPECT_EQ(there.shadows[0], far);
    EXPECT_EQ(Grab(a).shadows[0], moved);
    EXPECT_EQ(Grab(far).lines[0], moved);
    EXPECT_EQ(dbfApproxPointCount(), 3);
}

TEST_F(PointRecords, StoringFlagsWritesTheWorkBytesAlone) {
    MakeAndOpen();
    const unsigned a = Add("A", 5000, 5000, 3);
    dbfSaved();
    SURVCOORD rec = Grab(a);
    rec.z = 99;
    std::memcpy(rec.work, "\x01\x02\x03\x04\x05\x06", 6);
    dbfStoreCoordFlags(rec, a);
    EXPECT_EQ(dbfEdit(), 0);
    const SURVCOORD stored = Grab(a);
    EXPECT_EQ(stored.z, 3);
    EXPECT_EQ(std::memcmp(stored.work, "\x01\x02\x03\x04\x05\x06", 6), 0);
}

// A pass that keeps the rest of the record stores the work reference only,
// little-endian, the last two work bytes and the edit count left alone.
TEST_F(PointRecords, StoringTheWorkReferenceWritesItsFourBytesAlone) {
    MakeAndOpen();
    const unsigned a = Add("A", 5000, 5000, 3);
    SURVCOORD rec = Grab(a);
    std::memcpy(rec.work, "\x01\x02\x03\x04\x05\x06", 6);
    dbfStoreCoordFlags(rec, a);
    dbfSaved();
    dbfStoreWorkRef(a, 0xA1B2C3D4u);
    dbfStoreWorkRef(0, 0xFFFFFFFFu);
    dbfStoreWorkRef(a + 1, 0xFFFFFFFFu);  // no point there
    EXPECT_EQ(dbfEdit(), 0);
    const SURVCOORD stored = Grab(a);
    EXPECT_EQ(stored.z, 3);
    EXPECT_EQ(std::memcmp(stored.work, "\xD4\xC3\xB2\xA1\x05\x06", 6), 0);
    EXPECT_EQ(dbfWorkRef(stored), 0xA1B2C3D4u);
    EXPECT_EQ(dbfApproxPointCount(), 1);
}

// Many work references stored in one pass, back and forth between two
// buckets of a block, land as one store of each would put them, safe mode
// or not, and stay through closing the file: a reference past its bucket's
// count or 0 stores nothing, and a later store of a record wins.
TEST_F(PointRecords, StoringManyWorkReferencesStoresEachAsOneWould) {
    for (const int safe : {0, 1}) {
        SCOPED_TRACE(safe);
        MakeAndOpen(1250, 1250, 2041);
        for (int i = 0; i < 502; ++i)
            Add("A", 10 + i * 0.1, 10);  // bucket 1 slots 1 to 500, bucket 2 slots 1 and 2
        dbfSafeBucketChangeMode(safe);
        dbfSaved();
        const tWorkRefStore stores[] = {{501, 11},  {502, 12}, {1001, 21}, {503, 13}, {1003, 99},
                                        {1002, 22}, {0, 99},   {1000, 14}, {1000, 15}};
        dbfStoreWorkRefs(stores);
        EXPECT_EQ(dbfEdit(), 0);
        EXPECT_EQ(dbfApproxPointCount(), 502);
        dbfCloseDbase();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
        const std::pair<unsigned, unsigned> expected[] = {{501, 11},  {502, 12},  {503, 13}, {504, 0},
                                                          {1000, 15}, {1001, 21}, {1002, 22}};
        for (const auto& [ref, work] : expected)
            EXPECT_EQ(dbfWorkRef(Grab(ref)), work) << ref;
        SURVCOORD rec{};
        EXPECT_FALSE(dbfGrabCoord(rec, 1003));
        dbfCloseDbase();
    }
}

TEST_F(PointRecords, ReferenceZeroIsLeftAlone) {
    MakeAndOpen();
    SURVCOORD rec{};
    std::strcpy(rec.name, "keep");
    dbfGrabCoord(rec, 0);
    EXPECT_STREQ(rec.name, "keep");
    dbfStoreCoord(rec, 0, 1);
    EXPECT_EQ(dbfEdit(), 0);
    EXPECT_EQ(dbfCoordExists(rec, 0), 0);
    const unsigned a = Add("A", 5000, 6000);
    EXPECT_EQ(dbfCoordExists(rec, a), 1);
    EXPECT_EQ(rec.x, 6000);
}

TEST_F(PointRecords, PackingZeroesTheRecordAndTrimsTheName) {
    SURVCOORD rec;
    std::memset(&rec, 0xAB, sizeof rec);
    char name[] = "  A very long point name  ";
    dbfPackStruct(name, 1, 2, 3, 0x2005, rec);
    EXPECT_STREQ(rec.name, "A very long poin");
    EXPECT_EQ(rec.y, 1);
    EXPECT_EQ(rec.x, 2);
    EXPECT_EQ(rec.z, 3);
    EXPECT_EQ(rec.surface, 0x2005);
    EXPECT_EQ(rec.lines[7], 0u);
    EXPECT_EQ(rec.shadows[15], 0u);
    dbfPackStruct(nullptr, 1, 2, 3, 1, rec);
    EXPECT_STREQ(rec.name, "");
}

TEST_F(PointRecords, IterationSkipsSurfacesWithoutStatusAndHidesCommasInNames) {
    coreSetJobDefault("Terrain", "Surf2", "Hidden,0,0,0");
    ASSERT_EQ(dbfMakeDbase(m_file.c_str(), 5000, 5000, 10000), 1);
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 1), 1);
    Add("A,1", 5000, 5000, 0, 1);
    Add("B", 5001, 5000, 0, 2);
    Add("C", 5002, 5000, 0, 0x2001);  // flags above the plain surface
    SURVCOORD rec;
    std::vector<std::string> names;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        names.push_back(rec.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A_1", "C"}));
    unsigned ref = 0;
    ASSERT_EQ(dbfFindName(const_cast<char*>("A,1"), ref, rec), 1);
    EXPECT_STREQ(rec.name, "A,1");  // kept as stored
}

class PointRecordsProjected : public PointDatabaseTest {
protected:
    Keys ProjectKeys() const override {
        return {{"Projection", "0"},
                {"Datum", "186"},
                {"Hemisphere", "0"},
                {"PrimeMeridian", "19"},
                {"MeridianScale", "1"}};
    }
};

TEST_F(PointRecordsProjected, AThousandGrabsAndStoresLeaveTheFileAsItWas) {
    MakeAndOpen(-40000, 3700000, 5000);
    std::vector<unsigned> refs;
    for (int i = 0; i < 20; ++i)
        refs.push_back(Add("P", -40000 + i * 123.456789, 3700000 + i * 98.7654321, i));
    dbfCloseDbase();
    const auto before = FileBytes();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    for (int cycle = 0; cycle < 1000; ++cycle) {
        const unsigned ref = refs[static_cast<std::size_t>(cycle) % refs.size()];
        SURVCOORD rec = Grab(ref);
        dbfStoreCoord(rec, ref, 0);
    }
    dbfCloseDbase();
    auto after = FileBytes();
    ASSERT_EQ(after.size(), before.size());
    std::memcpy(after.data() + 62, before.data() + 62, 36);  // the site limits' cache
    EXPECT_TRUE(after == before);
}

// Beyond the geographic range, or within it but past where the projection
// reads back what it was given (north of the pole it comes back from the
// other side: 99,999,999 read back as about 19,984,273).
TEST_F(PointRecordsProjected, APositionTheProjectionCannotHoldIsNotAdded) {
    MakeAndOpen(-40000, 3700000, 5000);
    const struct {
        double y, x;
    } cases[] = {{1e15, 1e15}, {-40000, 99999999}, {-40000, -99999999}, {-40000, 25000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        uiClearAnswers();
        SURVCOORD rec;
        dbfPackStruct(const_cast<char*>("Far"), c.y, c.x, 0, 1, rec);
        unsigned ref = 99;
        EXPECT_EQ(dbfAddCoord(rec, ref), 0);
        EXPECT_EQ(ref, 0u);
        EXPECT_EQ(rec.y, c.y);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(
            uiModalRecords()[0].text,
            "Large coordinate impossible for current projection.\nCheck your data or use Local projection.");
        EXPECT_EQ(dbfApproxPointCount(), 0);
        EXPECT_EQ(dbfEdit(), 0);
    }
}

// A store moving a point where the projection cannot hold it is refused as
// an edit is, the point left where it was: its block's edge is where the far
// position clamps to, so the store would have written it in place.
TEST_F(PointRecordsProjected, AStoreToAPositionTheProjectionCannotHoldLeavesThePoint) {
    MakeAndOpen(-40000, 3700000, 5000);
    const unsigned a = Add("P", -40000, 3702400, 5);
    uiClearAnswers();
    SURVCOORD rec = Grab(a);
    rec.x = 99999999;
    dbfStoreCoord(rec, a, 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(
        uiModalRecords()[0].text,
        "Large coordinate impossible for current projection.\nCheck your data or use Local projection.");
    const SURVCOORD back = Grab(a);
    EXPECT_NEAR(back.y, -40000, 1e-6);
    EXPECT_NEAR(back.x, 3702400, 1e-6);
    EXPECT_EQ(dbfApproxPointCount(), 1);
}

TEST_F(PointRecordsProjected, StoredCoordinatesAreGeographicAndReadBackProjected) {
    MakeAndOpen(-40000, 3700000, 5000);
    const unsigned a = Add("P", -40000.5, 3700000.25, 5);
    SURVCOORD stored;
    ASSERT_EQ(dbfCoordExists(stored, a), 1);
    EXPECT_LT(std::abs(stored.x), 90.0);  // latitude
    EXPECT_LT(std::abs(stored.y), 180.0);
    const SURVCOORD back = Grab(a);
    EXPECT_NEAR(back.y, -40000.5, 1e-6);
    EXPECT_NEAR(back.x, 3700000.25, 1e-6);
}

}  // namespace

namespace {

using PointRemovalGrab = PointDatabaseTest;

void ExpectSameRecord(const SURVCOORD& given, const SURVCOORD& read) {
    EXPECT_STREQ(given.name, read.name);
    EXPECT_EQ(given.y, read.y);
    EXPECT_EQ(given.x, read.x);
    EXPECT_EQ(given.z, read.z);
    EXPECT_TRUE(std::equal(std::begin(given.lines), std::end(given.lines), std::begin(read.lines)));
    EXPECT_TRUE(std::equal(std::begin(given.shadows), std::end(given.shadows), std::begin(read.shadows)));
}

// The point the removal gives is the one a read of its reference finds:
// the bucket's last point moved into the slot with its lines redirected, the
// next block's first point, and nothing after the last.
TEST_F(PointRemovalGrab, TheRecordGivenIsTheOneAReadOfTheReturnedReferenceFinds) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned a = Add("A", 50, 50);
    const unsigned x = Add("X", 51, 50);
    const unsigned b = Add("B", 52, 50);   // the block's last slot
    const unsigned c = Add("C", 50, 150);  // the next block in the row
    Link(x, a);
    Link(c, b);
    Link(b, a);
    Link(b, x);
    SURVCOORD rec;
    ASSERT_EQ(dbfStartCoord(rec, nullptr), a);
    SURVCOORD next{};
    ASSERT_EQ(dbfRemCoordGrabNext(x, next), x);  // B moved into X's slot
    ExpectSameRecord(next, Grab(x));
    EXPECT_STREQ(next.name, "B");
    EXPECT_EQ(next.lines[0], a);
    EXPECT_EQ(next.lines[1], 0u);  // its line to X went with X
    EXPECT_EQ(next.shadows[0], c);
    ASSERT_EQ(dbfRemCoordGrabNext(x, next), c);  // B was the last: the walk goes on
    ExpectSameRecord(next, Grab(c));
    EXPECT_EQ(next.lines[0], 0u);
    EXPECT_EQ(dbfRemCoordGrabNext(c, next), 0u);
    EXPECT_STREQ(next.name, "C");                 // nothing after the last to read
    EXPECT_EQ(dbfRemCoordGrabNext(c, next), 0u);  // a removed point's reference
    EXPECT_STREQ(next.name, "C");
    EXPECT_EQ(dbfApproxPointCount(), 1);
    EXPECT_STREQ(Grab(a).name, "A");
}

// Where the moved point stood: the bucket's last slot, the one its holders
// must turn to the freed slot; none when the last point itself goes.
TEST_F(PointRemovalGrab, TheMovedPointsFormerReferenceIsGiven) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned a = Add("A", 50, 50);
    const unsigned x = Add("X", 51, 50);
    const unsigned b = Add("B", 52, 50);
    SURVCOORD next{};
    unsigned movedFrom = 99;
    ASSERT_EQ(dbfRemCoordGrabNext(a, next, movedFrom), a);
    EXPECT_EQ(movedFrom, b);
    EXPECT_STREQ(next.name, "B");
    movedFrom = 99;
    dbfRemCoordGrabNext(x, next, movedFrom);  // X is the last now
    EXPECT_EQ(movedFrom, 0u);
    EXPECT_STREQ(Grab(a).name, "B");
}

}  // namespace
