#include <signal.h>
#include <sys/resource.h>

#include <cmath>

#include "section_fixture.h"
#include "section_samples.h"

namespace {

using SectionCrossSections = SectionFileTest;

// The files this process writes held to a size while it lives, so that a
// write past it fails as on a full disk (the limit's signal ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_signal(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_kept);
        rlimit tight = m_kept;
        tight.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_kept);
        ::signal(SIGXFSZ, m_signal);
    }

private:
    sighandler_t m_signal;
    rlimit m_kept{};
};

TEST_F(SectionCrossSections, StoredSectionsTakeARecordPerSixPointsAndLoadBack) {
    struct Case {
        int points;
        std::uint32_t sectionRecords;
    } cases[] = {{7, 2}, {12, 2}, {5, 1}, {13, 3}, {200, 34}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        XSECTION section = MakeSection(c.points, c.points);
        ASSERT_EQ(dbfStoreSect(250.0004, 3, &section), 1) << c.points;
        EXPECT_EQ(section.chainage, 250.0);
        const SectionFileCheck check = Check();
        EXPECT_EQ(check.Faults(), "") << c.points;
        EXPECT_EQ(check.sectionData, c.sectionRecords) << c.points;
        EXPECT_EQ(check.chainages, 1u);
        EXPECT_EQ(check.layers, 1u);
        XSECTION loaded = MakeSection(kSectionCapacity, 99);
        Position(250);
        EXPECT_EQ(dbfGrabSect(250, 3, &loaded), c.points > 0 ? 1 : 0) << c.points;
        if (c.points > 0)
            ExpectSameSection(loaded, section);
        else
            EXPECT_EQ(loaded.count, 0);
    }
}

TEST_F(SectionCrossSections, IdentifiersAreTruncatedToAByteAndCodesKept) {
    XSECTION section = MakeSection(5);
    const double identifiers[] = {3.7, 300, -1, 255.9, 1e300};
    const double expected[] = {3, 44, 255, 255, 0};
    for (int i = 0; i < 5; ++i)
        section.points[i].identifier = identifiers[i];
    section.points[4].code = -128;
    ASSERT_EQ(dbfStoreSect(10, 1, &section), 1);
    XSECTION loaded{};
    Position(10);
    ASSERT_EQ(dbfGrabSect(10, 1, &loaded), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(loaded.points[i].identifier, expected[i]) << identifiers[i];
    EXPECT_EQ(loaded.points[4].code, -128);
    EXPECT_NEAR(loaded.points[2].offset, section.points[2].offset, 1e-5);
}

TEST_F(SectionCrossSections, AStoreMakesTheChainageAndLayerItNeedsAndKeepsTheOthers) {
    XSECTION first = MakeSection(7);
    XSECTION second = MakeSection(12, 1);
    ASSERT_EQ(dbfStoreSect(300, 1, &first), 1);
    ASSERT_EQ(dbfStoreSect(100, 128, &second), 1);
    ASSERT_EQ(dbfStoreSect(300, 2, &second), 1);
    const SectionFileCheck check = Check();
    EXPECT_EQ(check.Faults(), "");
    EXPECT_EQ(check.chainageList, (std::vector<double>{100, 300}));
    EXPECT_EQ(check.layers, 3u);
    XSECTION loaded{};
    Position(300);
    ASSERT_EQ(dbfGrabSect(300, 1, &loaded), 1);
    ExpectSameSection(loaded, first);
    ASSERT_EQ(dbfGrabSect(300, 2, &loaded), 1);
    ExpectSameSection(loaded, second);
    EXPECT_EQ(dbfGrabSect(300, 128, &loaded), 0);
    Position(100);
    ASSERT_EQ(dbfGrabSect(100, 128, &loaded), 1);
    ExpectSameSection(loaded, second);
    LAYBASE layer{};
    ASSERT_EQ(dbfGrabLayer(100, 128, &layer), 1);
    EXPECT_EQ(layer.pointCount, 12);
}

TEST_F(SectionCrossSections, NothingIsStoredOrLoadedForALayerOutsideTheRange) {
    Insert({100});
    XSECTION section = MakeSection(7);
    const std::vector<char> before = Bytes();
    for (short layer : {0, 129, -1}) {
        EXPECT_EQ(dbfStoreSect(100, layer, &section), 0) << layer;
        EXPECT_EQ(dbfGrabSect(100, layer, &section), 0) << layer;
        EXPECT_EQ(section.count, 0);
        section.count = 7;
    }
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SectionCrossSections, ALoadWantsTheCursorsChainage) {
    XSECTION section = MakeSection(7);
    ASSERT_EQ(dbfStoreSect(100, 1, &section), 1);
    ASSERT_EQ(dbfStoreSect(200, 1, &section), 1);
    XSECTION loaded{};
    EXPECT_EQ(dbfGrabSect(100, 1, &loaded), 0);  // the cursor is on 200
    Position(100);
    EXPECT_EQ(dbfGrabSect(100, 1, &loaded), 1);
}

TEST_F(SectionCrossSections, AChainEndingInALinkToItselfLoadsWhole) {
    XSECTION section = MakeSection(13);
    ASSERT_EQ(dbfStoreSect(100, 1, &section), 1);
    // Records: 1 chainage, 2 layer, 3 to 5 the chain; the last names itself.
    Patch<std::uint32_t>(5, 13, 5);
    XSECTION loaded{};
    Position(100);
    ASSERT_EQ(dbfGrabSect(100, 1, &loaded), 1);
    ExpectSameSection(loaded, section);
    XSECTION longer = MakeSection(19);
    ASSERT_EQ(dbfStoreSect(100, 1, &longer), 1);
    EXPECT_EQ(Check().Faults(), "");
    ASSERT_EQ(dbfGrabSect(100, 1, &loaded), 1);
    ExpectSameSection(loaded, longer);
}

TEST_F(SectionCrossSections, AChainGoingRoundALoopEndsWithAMessageAndIsNotWrittenOver) {
    XSECTION section = MakeSection(13);
    ASSERT_EQ(dbfStoreSect(100, 1, &section), 1);
    Patch<std::uint32_t>(5, 13, 3);  // the last record leads back to the first
    Messages();
    XSECTION loaded{};
    Position(100);
    EXPECT_EQ(dbfGrabSect(100, 1, &loaded), 0);
    EXPECT_EQ(loaded.count, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Corruption detected in road file data"});
    const std::vector<char> before = Bytes();
    XSECTION other = MakeSection(30);
    EXPECT_EQ(dbfStoreSect(100, 1, &other), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Corruption detected in road file data"});
    EXPECT_EQ(Bytes(), before);
}

// Layer 1's chain is records 3 to 5, layer 2's (after its layer record 6)
// 7 to 9. A store over layer 1 frees its tail from the link its first freed
// record names as previous: a chain damaged to lead into layer 2's records,
// or naming one of them as previous, must be refused, not let cut layer 2.
TEST_F(SectionCrossSections, AChainDamagedIntoAnotherLayersIsRefusedAndTheOtherLayerKept) {
    struct Damage {
        const char* what;
        std::uint32_t record;
        std::size_t link;
        std::uint32_t value;
    };
    const Damage damages[] = {
        {"the last record leads on to layer 2's first", 5, 13, 7},
        {"a record names layer 2's first as its previous", 4, 9, 7},
        {"the first names another layer's record as previous", 3, 9, 6},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        dbfRoadSectionsClose();
        std::filesystem::remove(m_path);
        ASSERT_EQ(dbfRoadOpenFile(m_path.c_str()), 1);
        XSECTION first = MakeSection(13), second = MakeSection(13, 50);
        ASSERT_EQ(dbfStoreSect(100, 1, &first), 1);
        ASSERT_EQ(dbfStoreSect(100, 2, &second), 1);
        Patch<std::uint32_t>(damage.record, damage.link, damage.value);
        Messages();
        const std::vector<char> before = Bytes();
        XSECTION shorter = MakeSection(4, 9);
        Position(100);
        EXPECT_EQ(dbfStoreSect(100, 1, &shorter), 0);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Corruption detected in road file data"});
        EXPECT_EQ(Bytes(), before);
        XSECTION loaded{};
        Position(100);
        ASSERT_EQ(dbfGrabSect(100, 2, &loaded), 1);
        ExpectSameSection(loaded, second);
    }
}

TEST_F(SectionCrossSections, ACountBeyondTheCapacityIsHeldToIt) {
    XSECTION section = MakeSection(kSectionCapacity);
    section.count = 1000;
    ASSERT_EQ(dbfStoreSect(100, 1, &section), 1);
    EXPECT_EQ(section.count, kSectionCapacity);
    EXPECT_EQ(Check().sectionData, 34u);
    // A damaged record count of points reads as at most six.
    Patch<std::int16_t>(3, 19, 9999);
    XSECTION loaded{};
    Position(100);
    ASSERT_EQ(dbfGrabSect(100, 1, &loaded), 1);
    EXPECT_EQ(loaded.count, kSectionCapacity);
}

// A store whose new records do not all fit leaves every counted record as
// it was: no link names a record the header does not count, and no counted
// record is left that nothing names.
TEST_F(SectionCrossSections, AStoreCutShortByAFullDiskChangesNoCountedRecord) {
    XSECTION seven = MakeSection(7);
    ASSERT_EQ(dbfStoreSect(100, 1, &seven), 1);
    const std::vector<char> before = Bytes();
    XSECTION twenty = MakeSection(20, 1);
    XSECTION thirty = MakeSection(30, 2);
    {
        const FileSizeLimit limit(before.size() + 2 * kRoadRecordSize);
        EXPECT_EQ(dbfStoreSect(100, 2, &twenty), 0);  // a new layer and four records
        EXPECT_EQ(dbfStoreSect(100, 1, &thirty), 0);  // two records written over, three appended
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Error writing to file", "Error writing to file"}));
    EXPECT_EQ(dbfRoadSectionHeader().count, 5u);
    const std::vector<char> after = Bytes();
    ASSERT_GE(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));

    // The next stores write over what the failed ones left past the end.
    ASSERT_EQ(dbfStoreSect(100, 2, &twenty), 1);
    ASSERT_EQ(dbfStoreSect(100, 1, &thirty), 1);
    EXPECT_EQ(Check().Faults(), "");
    XSECTION loaded{};
    Position(100);
    ASSERT_EQ(dbfGrabSect(100, 1, &loaded), 1);
    ExpectSameSection(loaded, thirty);
}

}  // namespace
