// A long section stored into the road when the disk fills part way: the
// road keeps the records written before, as a run writing each record as it
// goes leaves them, and the failure is reported.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "escape_when.h"
#include "long_section_fixture.h"

namespace {

class LongExtractFullDisk : public LongSectionTest {
protected:
    void SetUp() override {
        LongSectionTest::SetUp();
        Site(Plane, 10);
        for (std::size_t i = 0; i < m_route.size(); ++i)
            Point(m_names[i], m_route[i].first, m_route[i].second, 0, kBendSurface);
        m_previousSignal = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
    }
    void TearDown() override {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        ::signal(SIGXFSZ, m_previousSignal);
        LongSectionTest::TearDown();
    }
    // The run, files kept below bytes from when the first segment starts.
    void RunWithFilesBelow(std::uint64_t bytes) {
        static bool set = false;
        set = false;
        EscapeWhen fill(*m_cad, [&] {
            if (!set && HelpLine().find("Scanning BEND1") != std::string::npos) {
                rlimit full = m_limit;
                full.rlim_cur = bytes;
                ::setrlimit(RLIMIT_FSIZE, &full);
                set = true;
            }
            return false;
        });
        AnswerByName("", m_names, 500);
        uiQueueAnswer(IDYES);  // "Add section to road 1"
        for (int i = 0; i < 100; ++i)
            uiQueueAnswer(IDOK);  // each failed write's message
        Start(terrainLongSectionExtract);
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        ASSERT_TRUE(set);
    }
    // The whole run with room enough, to know what it stores and the road's size.
    std::vector<StoredLongPoint> WholeRun(std::uint64_t& size) {
        AnswerByName("", m_names, 500);
        uiQueueAnswer(IDYES);
        Start(terrainLongSectionExtract);
        size = RoadFileSize();
        return Stored();
    }
    // The road left unsaved and its work file gone, for the next run.
    static void FreshRoad() {
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // not saved
        dbfRoadInit(0, 1);
        uiClearAnswers();
        char work[4096] = "";
        dbfWorkFileName(work, kWorkRoadSections);
        std::filesystem::remove(work);
    }
    static std::uint64_t RoadFileSize() {
        char work[4096] = "";
        dbfWorkFileName(work, kWorkRoadSections);
        return std::filesystem::file_size(work);
    }

    const std::vector<std::pair<double, double>> m_route = {{1015, 2012}, {1105, 2091}, {1181, 2185}};
    const std::vector<std::string> m_names = {"BEND1", "BEND2", "BEND3"};
    rlimit m_limit{};
    void (*m_previousSignal)(int) = SIG_DFL;
};

TEST_F(LongExtractFullDisk, TheRecordsWrittenBeforeTheDiskFilledStayAndTheFailureIsShown) {
    std::uint64_t wholeSize = 0;
    const std::vector<StoredLongPoint> whole = WholeRun(wholeSize);
    ASSERT_GT(whole.size(), 40u);
    FreshRoad();
    ASSERT_TRUE(Boxes("Error").empty());

    // The disk fills about half way through the road's records.
    RunWithFilesBelow(wholeSize * 3 / 4);
    EXPECT_FALSE(Boxes("Error").empty());
    for (const ModalRecord& box : Boxes("Error"))
        EXPECT_EQ(box.text, "Error writing to file");
    const std::vector<StoredLongPoint> kept = Stored();
    ASSERT_GT(kept.size(), whole.size() / 4) << "the records written before the disk filled";
    ASSERT_LT(kept.size(), whole.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].chainage, whole[i].chainage);
        EXPECT_EQ(kept[i].elevation, whole[i].elevation);
        EXPECT_EQ(kept[i].name, whole[i].name);
    }
}

// The disk filling inside a segment, at a quarter or less of the road's size,
// where the first segment's records are still being stored: the records of
// that segment written before it filled stay too, not only whole segments.
TEST_F(LongExtractFullDisk, TheRecordsOfTheSegmentTheDiskFilledInThatFitStay) {
    std::uint64_t wholeSize = 0;
    const std::vector<StoredLongPoint> whole = WholeRun(wholeSize);
    ASSERT_GT(whole.size(), 40u);
    for (const int eighths : {1, 2, 3}) {
        SCOPED_TRACE(eighths);
        FreshRoad();
        RunWithFilesBelow(wholeSize * eighths / 8);
        const std::vector<StoredLongPoint> kept = Stored();
        // The records are about the same size: those a share of the file holds.
        EXPECT_GE(kept.size(), whole.size() * eighths * 8 / 100);
        ASSERT_LT(kept.size(), whole.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(kept[i].chainage, whole[i].chainage);
            // The last may have lost its section to the full disk, as a
            // run writing each record as it goes leaves it.
            if (i + 1 < kept.size()) {
                EXPECT_EQ(kept[i].elevation, whole[i].elevation);
            }
            EXPECT_EQ(kept[i].name, whole[i].name);
        }
    }
}

}  // namespace
