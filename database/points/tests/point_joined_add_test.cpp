// A point added with its lines to points already there writes the file the
// add followed by dbfAddLine to each partner in turn writes, and a write the
// disk refuses on the way leaves no half line.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_lines.h"
#include "file_size_limit.h"
#include "platform/ui/modal_answers.h"
#include "point_buckets.h"
#include "point_database_fixture.h"
#include "point_file_format.h"

namespace {

bool JoinedHolds(const std::uint32_t* slots, int count, unsigned ref) {
    for (int i = 0; i < count; ++i)
        if (slots[i] == ref)
            return true;
    return false;
}

// Whether the line a-b is there, and whole: each end names the other.
bool JoinedLine(const SURVCOORD& recA, unsigned a, const SURVCOORD& recB, unsigned b) {
    const bool ownA = JoinedHolds(recA.lines, kOwnLines, b),
               shadowB = JoinedHolds(recB.shadows, kShadowLines, a);
    const bool ownB = JoinedHolds(recB.lines, kOwnLines, a),
               shadowA = JoinedHolds(recA.shadows, kShadowLines, b);
    EXPECT_EQ(ownA, shadowB) << "half a line " << a << "-" << b;
    EXPECT_EQ(ownB, shadowA) << "half a line " << a << "-" << b;
    return ownA || ownB;
}

class JoinedAdd : public PointDatabaseTest {
public:
    // The site's points; the partners of the point added at (300, 300),
    // made by the case.
    struct Case {
        const char* what;
        int feature;
        std::vector<unsigned> (*partners)(JoinedAdd& site);
        int lines;  // lines the new point ends with
    };
    unsigned Point(const char* name, double y, double x, unsigned short surface = 1) {
        return Add(name, y, x, 0, surface);
    }
    void Line(unsigned a, unsigned b) { EXPECT_EQ(dbfAddLine(a, b, 0, 0), 1); }

    // The case run into a database of its own at path, the new point added
    // and joined (joined) or added and lined partner after partner, in safe
    // mode or with changed buckets written as they leave the cache (bulk);
    // the new point's lines.
    int Run(const Case& c, const std::string& path, bool joined, bool bulk = false) {
        m_file = path;
        MakeAndOpen(1250, 1250, 2041);
        const std::vector<unsigned> partners = c.partners(*this);
        std::optional<CBulkBucketWrites> writes;
        if (bulk)
            writes.emplace();
        SURVCOORD rec;
        char name[] = "NEW";
        dbfPackStruct(name, 300, 300, 10, 1, rec);
        unsigned ref = 0;
        if (joined) {
            EXPECT_EQ(
                dbfAddJoinedCoord(rec, ref, partners.data(), static_cast<int>(partners.size()), c.feature),
                1);
        } else {
            EXPECT_EQ(dbfAddCoord(rec, ref), 1);
            for (unsigned partner : partners)
                dbfAddLine(ref, partner, c.feature, 0);
        }
        const SURVCOORD added = Grab(ref);
        std::vector<unsigned> distinct = partners;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        int lines = 0;
        for (unsigned partner : distinct)
            lines += partner != 0 && partner != ref && JoinedLine(added, ref, Grab(partner), partner) ? 1 : 0;
        writes.reset();
        dbfCloseDbase();
        return lines;
    }
    // The case added joined, in safe mode and in bulk, writes the file that
    // adding it and lining partner after partner writes. Outside safe mode
    // a partner in the new point's bucket is marked by the new point's write.
    void ExpectTheJoinedAddWritesWhatLiningWrites(const Case& c) {
        const std::string lined = m_folder.string() + "/lined.dtm", joined = m_folder.string() + "/joined.dtm";
        EXPECT_EQ(Run(c, lined, false), c.lines);
        EXPECT_EQ(Run(c, joined, true), c.lines);
        EXPECT_TRUE(Bytes(lined) == Bytes(joined)) << "the two files differ";
        EXPECT_EQ(Run(c, joined, true, true), c.lines);
        EXPECT_TRUE(Bytes(lined) == Bytes(joined)) << "the file of the joined add in bulk differs";
    }
};

const JoinedAdd::Case kJoinedCases[] = {
    {"along a string and across to its parent, feature lines", 1,
     [](JoinedAdd& s) -> std::vector<unsigned> {
         return {s.Point("PREV", 301, 300), s.Point("PARENT", 2000, 2000)};
     },
     2},
    {"plain lines", 0,
     [](JoinedAdd& s) -> std::vector<unsigned> {
         return {s.Point("PREV", 301, 300), s.Point("PARENT", 2000, 2000)};
     },
     2},
    {"no partner, one on another surface, then one", 1,
     [](JoinedAdd& s) -> std::vector<unsigned> {
         return {0, s.Point("OTHER", 302, 300, 2), s.Point("B", 303, 300)};
     },
     1},
    {"the same partner twice", 1,
     [](JoinedAdd& s) -> std::vector<unsigned> {
         const unsigned b = s.Point("B", 301, 300);
         return {b, b};
     },
     1},
    {"a reference past its bucket's points", 1,
     [](JoinedAdd& s) -> std::vector<unsigned> {
         const unsigned b = s.Point("B", 301, 300);
         return {b + 7, b};
     },
     1},
    {"a partner whose shadow slots are all taken owns the line", 1,
     [](JoinedAdd& s) -> std::vector<unsigned> {
         const unsigned full = s.Point("FULL", 400, 400);
         for (int i = 0; i < kShadowLines; ++i)
             s.Line(s.Point(("P" + std::to_string(i)).c_str(), 410.0 + i, 400), full);
         return {full, s.Point("B", 301, 300)};
     },
     2},
    {"nine partners: the ninth owns its line", 0,
     [](JoinedAdd& s) -> std::vector<unsigned> {
         std::vector<unsigned> partners;
         for (int i = 0; i < 9; ++i)
             partners.push_back(s.Point(("B" + std::to_string(i)).c_str(), 310.0 + i, 300));
         return partners;
     },
     9},
};

TEST_F(JoinedAdd, WritesTheFileThatAddingAndLiningPartnerAfterPartnerWrites) {
    for (const Case& c : kJoinedCases) {
        SCOPED_TRACE(c.what);
        ExpectTheJoinedAddWritesWhatLiningWrites(c);
    }
}

// With a cache of two buckets, partners in other blocks take turns with the
// new point's bucket, which the add has just chained on to its block's full
// one.
class JoinedAddTwoBuckets : public JoinedAdd {
protected:
    unsigned Slots() const override { return 2; }
};

TEST_F(JoinedAddTwoBuckets, WritesTheSameFileWhenTheNewPointStartsABucket) {
    const Case full{"a full bucket under the new point, partners in two other blocks", 1,
                    [](JoinedAdd& s) -> std::vector<unsigned> {
                        for (int i = 0; i < 500; ++i)
                            s.Point(("F" + std::to_string(i)).c_str(), 290 + i % 20 * 0.5, 290 + i / 20 * 0.5);
                        return {s.Point("WEST", 300, 2000), s.Point("NORTH", 2000, 300)};
                    },
                    2};
    ExpectTheJoinedAddWritesWhatLiningWrites(full);
    EXPECT_EQ(dbfCacheSize(), 2u);
}

// In safe mode a grab of another bucket first writes the changed current
// one: with the disk full from page high on, that write fails when the
// current bucket lies there.
class JoinedAddFullDisk : public JoinedAdd {
protected:
    static std::uint32_t PageOf(unsigned ref) {
        return dbfBucketEntry(dbfSplitRef(ref).bucket, "test", 0).page;
    }
    // Opened again, the buckets of both read, the one of last current.
    void Reopen(unsigned first, unsigned last) {
        dbfCloseDbase();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
        Grab(first);
        Grab(last);
        uiClearAnswers();
    }
    void ExpectTheDiskMessage() {
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].text, "Unable to read or write terrain database " + m_file);
    }
    unsigned AddJoined(std::vector<unsigned> partners, std::uint32_t fullFromPage) {
        SURVCOORD rec;
        char name[] = "NEW";
        dbfPackStruct(name, 301, 301, 10, 1, rec);
        unsigned ref = 0;
        const FileSizeLimit disk(dbfPageOffset(fullFromPage));
        EXPECT_EQ(dbfAddJoinedCoord(rec, ref, partners.data(), static_cast<int>(partners.size()), 1), 1);
        return ref;
    }
};

TEST_F(JoinedAddFullDisk, APartnerTheDiskStopsIsLeftOutAndTheLinesBeforeItStay) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned near = Point("NEAR", 300, 300);
    const unsigned far = Point("FAR", 2000, 2000);
    ASSERT_GT(PageOf(far), PageOf(near));
    Reopen(near, far);
    // Reaching FAR writes the new point's bucket, which the disk refuses.
    const unsigned ref = AddJoined({near, far}, PageOf(near));
    ExpectTheDiskMessage();
    ASSERT_NE(ref, 0u);
    for (const char* when : {"in the cache", "in the file"}) {
        SCOPED_TRACE(when);
        const SURVCOORD added = Grab(ref);
        EXPECT_TRUE(JoinedLine(added, ref, Grab(near), near));
        EXPECT_FALSE(JoinedLine(added, ref, Grab(far), far));
        dbfCloseDbase();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    }
}

TEST_F(JoinedAddFullDisk, ANewPointWhoseEndCannotBeWrittenKeepsNoneOfItsLines) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned near = Point("NEAR", 300, 300);
    const unsigned far = Point("FAR", 2000, 2000);
    ASSERT_GT(PageOf(far), PageOf(near));
    Reopen(near, far);
    // FAR's end is written in its bucket; going back to the new point's
    // then writes FAR's, which the disk refuses.
    const unsigned ref = AddJoined({far}, PageOf(far));
    ExpectTheDiskMessage();
    ASSERT_NE(ref, 0u);
    // FAR's end taken back still leaves the database edited: the point stands.
    EXPECT_EQ(dbfEdit(), 1);
    for (const char* when : {"in the cache", "in the file"}) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(JoinedLine(Grab(ref), ref, Grab(far), far));
        dbfCloseDbase();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    }
    // With room again the line is made whole.
    EXPECT_EQ(dbfAddLine(ref, far, 1, 0), 1);
    EXPECT_TRUE(JoinedLine(Grab(ref), ref, Grab(far), far));
}

// Partners drawn at random from a site whose points already carry lines of
// both kinds, some with every own or every shadow slot taken or freed again
// below taken ones, a partner named twice or not at all: the joined add
// still writes what adding and lining partner after partner writes.
TEST_F(JoinedAdd, RandomSitesWriteWhatLiningPartnerAfterPartnerWrites) {
    constexpr int kRandomJoinedSites = 24;
    // Static: a case makes its partners in a plain function.
    static unsigned seed = 0;
    const Case random{
        "random", 0,
        [](JoinedAdd& s) -> std::vector<unsigned> {
            std::mt19937 draw(seed);
            std::vector<unsigned> points;
            for (int i = 0; i < 40; ++i)
                points.push_back(
                    s.Point(("S" + std::to_string(i)).c_str(), 290.0 + draw() % 30, 290.0 + draw() % 30));
            for (int l = 0; l < 150; ++l) {
                // Lines crowd on the first few points.
                const unsigned a = points[draw() % (l % 3 == 0 ? 4 : points.size())];
                const unsigned b = points[draw() % points.size()];
                if (a != b)
                    dbfAddLine(a, b, static_cast<int>(draw() % 2), 0);
            }
            // Lines taken away leave free slots below taken ones.
            for (int l = 0; l < 60; ++l)
                dbfDelLine(points[draw() % 4], points[draw() % points.size()], 0, 1);
            std::vector<unsigned> partners;
            for (unsigned k = 0, n = 1 + draw() % 16; k < n; ++k)
                partners.push_back(draw() % 9 == 0 ? 0 : points[draw() % (k % 2 ? 4 : points.size())]);
            return partners;
        },
        -1};
    const std::string folder = m_folder.string();
    for (seed = 0; seed < kRandomJoinedSites; ++seed) {
        SCOPED_TRACE(seed);
        Case c = random;
        c.feature = static_cast<int>(seed % 2);
        const std::string lined = folder + "/lined.dtm", joined = folder + "/joined.dtm";
        const int lines = Run(c, lined, false);
        EXPECT_EQ(Run(c, joined, true), lines);
        EXPECT_TRUE(Bytes(lined) == Bytes(joined)) << "the two files differ";
    }
}

}  // namespace
