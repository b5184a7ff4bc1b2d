// Deletes of chainages holding extra data, several layers and sections of
// several records, while writes are held: the file ends byte for byte as
// the same deletes leave it written at once, every record of what stays is
// found and nothing of what went is left.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "section_fixture.h"
#include "section_samples.h"

namespace {

using SectionHeldDeletes = SectionFileTest;

std::vector<char> HeldDeletesBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Chainages 0..29 made in a shuffled order, each with what its number
// gives it: extra data on every third, one to three layers, sections of 3
// to 180 points.
void MakeFullRoad() {
    for (int k = 0; k < 30; ++k) {
        const int i = (k * 7) % 30;
        CHGBASE record{};
        ASSERT_NE(dbfInsertChainage(i, &record), 0u);
        if (i % 3 == 0) {
            // Grabbing makes the chainage's extra data record.
            CHGDATA extra{};
            ASSERT_EQ(dbfGrabExtra(i, &extra), 1);
            extra.data[0] = static_cast<std::uint8_t>(i + 1);
            ASSERT_EQ(dbfStoreExtra(i, &extra), 1);
        }
        for (short layer = 1; layer <= 1 + i % 3; ++layer) {
            XSECTION section = MakeSection(3 + (i * 37 + layer * 11) % 178, i + layer);
            ASSERT_EQ(dbfStoreSect(i, static_cast<short>(layer * 2), &section), 1);
        }
    }
}

void DeleteEvery(const std::vector<int>& chainages) {
    for (int c : chainages)
        ASSERT_EQ(dbfDelChainage(c), 1) << c;
}

}  // namespace

TEST_F(SectionHeldDeletes, HeldDeletesLeaveTheFileOfTheSameDeletesWrittenAtOnce) {
    const std::vector<int> deleted{0, 29, 13, 14, 15, 3, 27, 1, 21, 9};
    MakeFullRoad();
    DeleteEvery(deleted);
    dbfRoadSectionsClose();
    const std::vector<char> atOnce = HeldDeletesBytes(m_path);

    std::filesystem::remove(m_path);
    ASSERT_EQ(dbfRoadOpenFile(m_path.c_str()), 1);
    MakeFullRoad();
    dbfRoadHoldWrites();
    DeleteEvery(deleted);
    EXPECT_EQ(dbfRoadReleaseWrites(), 1);
    EXPECT_EQ(Check().Faults(), "");
    dbfRoadSectionsClose();
    EXPECT_EQ(HeldDeletesBytes(m_path), atOnce);

    ASSERT_EQ(dbfRoadOpenFile(m_path.c_str()), 1);
    EXPECT_EQ(Check().Faults(), "");
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        double at = i;
        const bool gone = std::find(deleted.begin(), deleted.end(), i) != deleted.end();
        const unsigned record = dbfFindChainage(at, 1);
        ASSERT_NE(record, 0u);
        EXPECT_EQ(at == i, !gone);
        if (gone)
            continue;
        CHGDATA extra{};
        if (i % 3 == 0) {
            ASSERT_EQ(dbfGrabExtra(i, &extra), 1);
            EXPECT_EQ(extra.data[0], i + 1);
        }
        for (short layer = 1; layer <= 1 + i % 3; ++layer) {
            XSECTION loaded{};
            loaded.capacity = kSectionCapacity;
            ASSERT_EQ(dbfGrabSect(i, static_cast<short>(layer * 2), &loaded), 1);
            ExpectSameSection(loaded, MakeSection(3 + (i * 37 + layer * 11) % 178, i + layer));
        }
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}
