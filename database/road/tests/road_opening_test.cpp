#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "road_fixture.h"
#include "road_work_images.h"

namespace {

class RoadOpening : public RoadTest {
protected:
    void TearDown() override {
        SetAtomicFileFault(nullptr);
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfRoadSetSkewFlags(0, 0);
        RoadTest::TearDown();
    }

    void WriteRoad(int road, const std::string& sections, const std::string& strings) {
        Write(RoadFile(road, "sec"), sections);
        Write(RoadFile(road, "str"), strings);
    }
    void WriteWork(int road, const std::string& sections, const std::string& strings) {
        Write(RoadFile(road, "rbk"), sections);
        Write(RoadFile(road, "sbk"), strings);
    }
    bool WorkFilesThere(int road) const {
        return std::filesystem::exists(RoadFile(road, "rbk")) ||
               std::filesystem::exists(RoadFile(road, "sbk"));
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            texts.push_back(record.caption + ": " + record.text);
        return texts;
    }
    static std::string WorkName(unsigned kind) {
        char name[MAX_PATH] = {};
        dbfWorkFileName(name, kind);
        return name;
    }

    const std::string m_recoverQuestion =
        "Existing: Existing work file found. This occurs if the SEC file was not saved correctly.\n\n"
        "Would you like to reuse this file and recover the data?";
};

TEST_F(RoadOpening, ARoadWithoutFilesOpensOnEmptyWorkFilesThatCloseWithoutATrace) {
    uiClearAnswers();
    dbfRoadInit(1, 0);
    EXPECT_EQ(dbfRoadIsOpen(), 1);
    EXPECT_EQ(WorkName(kWorkRoadSections), RoadFile(1, "rbk").string());
    EXPECT_EQ(WorkName(kWorkRoadStrings), RoadFile(1, "sbk").string());
    dbfRoadClose();
    EXPECT_EQ(Contents(RoadFile(1, "rbk")), SectionFileImage(0, 0));
    EXPECT_EQ(std::filesystem::file_size(RoadFile(1, "sbk")), 12u);

    dbfRoadInit(0, 0);
    EXPECT_EQ(dbfRoadIsOpen(), 0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(WorkFilesThere(1));
    EXPECT_FALSE(std::filesystem::exists(RoadFile(1, "sec")));
    EXPECT_FALSE(std::filesystem::exists(RoadFile(1, "str")));
    EXPECT_EQ(WorkName(kWorkRoadSections), "");
    EXPECT_EQ(WorkName(kWorkRoadStrings), "");
}

TEST_F(RoadOpening, ChangesAreCopiedBackOnlyWhenTheUserSaysSo) {
    WriteRoad(1, SectionFileImage(0, 10), StringsFileImage(0, "road"));
    for (const int answer : {IDNO, IDYES}) {
        dbfRoadInit(1, 1);
        dbfRoadClose();
        // What an edit of the work copies leaves.
        WriteWork(1, SectionFileImage(1, 20), StringsFileImage('1', "edited"));
        uiClearAnswers();
        uiQueueAnswer(answer);
        dbfRoadInit(0, 1);
        EXPECT_EQ(Texts(), std::vector<std::string>{"Save: Save changes to Road 1"});
        EXPECT_FALSE(WorkFilesThere(1));
        if (answer == IDNO) {
            EXPECT_EQ(Contents(RoadFile(1, "sec")), SectionFileImage(0, 10));
            EXPECT_EQ(Contents(RoadFile(1, "str")), StringsFileImage(0, "road"));
        } else {
            EXPECT_EQ(Contents(RoadFile(1, "sec")), SectionFileImage(1, 20));
            EXPECT_EQ(Contents(RoadFile(1, "str")), StringsFileImage('1', "edited"));
        }
    }
}

TEST_F(RoadOpening, WorkFilesLeftByACrashAreReplacedOrRecovered) {
    WriteRoad(1, SectionFileImage(1, 10), StringsFileImage('1', "road"));

    // No: the road files over the work files, their flags cleared.
    WriteWork(1, SectionFileImage(1, 20), StringsFileImage('1', "crashed"));
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfRoadInit(1, 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{m_recoverQuestion});
    EXPECT_NE(uiModalRecords()[0].type & MB_ICONERROR, 0u);
    dbfRoadClose();
    EXPECT_EQ(Contents(RoadFile(1, "rbk")), SectionFileImage(0, 10));
    EXPECT_EQ(Contents(RoadFile(1, "sbk")), StringsFileImage(0, "road"));
    uiClearAnswers();
    dbfRoadInit(0, 1);
    EXPECT_TRUE(Texts().empty());  // nothing changed, nothing asked

    // Yes: the work files stay with their flags, so closing asks to save.
    WriteWork(1, SectionFileImage(1, 20), StringsFileImage('1', "crashed"));
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    dbfRoadInit(1, 1);
    dbfRoadClose();
    EXPECT_EQ(Contents(RoadFile(1, "rbk")), SectionFileImage(1, 20));
    EXPECT_EQ(Contents(RoadFile(1, "sbk")), StringsFileImage('1', "crashed"));
    uiQueueAnswer(IDYES);
    dbfRoadInit(0, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{m_recoverQuestion, "Save: Save changes to Road 1"}));
    EXPECT_EQ(Contents(RoadFile(1, "sec")), SectionFileImage(1, 20));
    EXPECT_EQ(Contents(RoadFile(1, "str")), StringsFileImage('1', "crashed"));
}

TEST_F(RoadOpening, WorkFilesOfARoadWithoutFilesAreReusedOrDeleted) {
    for (const int answer : {IDYES, IDNO}) {
        WriteWork(1, SectionFileImage(1, 20), StringsFileImage('1', "crashed"));
        uiClearAnswers();
        uiQueueAnswer(answer);
        dbfRoadInit(1, 1);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].text,
                  "Existing work file found. This occurs if the SEC file was not saved correctly.\n"
                  "Would you like to reuse this file ?");
        dbfRoadClose();
        EXPECT_EQ(Contents(RoadFile(1, "rbk")),
                  answer == IDYES ? SectionFileImage(1, 20) : SectionFileImage(0, 0));
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
    }
}

TEST_F(RoadOpening, AFailedSaveKeepsTheWorkFilesForTheNextOpening) {
    WriteRoad(1, SectionFileImage(0, 10), StringsFileImage(0, "road"));
    dbfRoadInit(1, 1);
    dbfRoadClose();
    WriteWork(1, SectionFileImage(1, 20), StringsFileImage('1', "edited"));
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Replace ? 28 : 0; });
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    dbfRoadInit(0, 1);
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(dbfRoadIsOpen(), 0);
    EXPECT_EQ(Contents(RoadFile(1, "sec")), SectionFileImage(0, 10));
    EXPECT_EQ(Contents(RoadFile(1, "rbk")), SectionFileImage(1, 20));
    EXPECT_EQ(Contents(RoadFile(1, "sbk")), StringsFileImage('1', "edited"));
    const std::string& told = uiModalRecords().back().text;
    EXPECT_NE(told.find(RoadFile(1, "rbk").string()), std::string::npos) << told;
    EXPECT_NE(told.find(RoadFile(1, "sbk").string()), std::string::npos) << told;

    uiClearAnswers();
    uiQueueAnswer(IDYES);  // recover
    dbfRoadInit(1, 1);
    uiQueueAnswer(IDYES);  // save
    dbfRoadInit(0, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{m_recoverQuestion, "Save: Save changes to Road 1"}));
    EXPECT_EQ(Contents(RoadFile(1, "sec")), SectionFileImage(1, 20));
    EXPECT_EQ(Contents(RoadFile(1, "str")), StringsFileImage('1', "edited"));
    EXPECT_FALSE(WorkFilesThere(1));
}

TEST_F(RoadOpening, ARoadFileThatCannotBeCopiedLeavesTheRoadClosed) {
    WriteRoad(1, SectionFileImage(0, 10), StringsFileImage(0, "road"));
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Replace ? 28 : 0; });
    uiClearAnswers();
    dbfRoadInit(1, 1);
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(dbfRoadIsOpen(), 0);
    EXPECT_EQ(uiModalRecords().front().caption, "File Copy Error");
    EXPECT_EQ(WorkName(kWorkRoadSections), "");
    EXPECT_FALSE(WorkFilesThere(1));
}

TEST_F(RoadOpening, ARoadIdOutOfRangeBecomesRoadOne) {
    for (const int road : {0, 101}) {
        coreSetJobDefaultInt("Global", "RoadId", road);
        dbfRoadInit(1, 1);
        EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", -1), 1) << road;
        EXPECT_EQ(WorkName(kWorkRoadSections), RoadFile(1, "rbk").string());
        coreSetJobDefaultInt("Global", "RoadId", road);
        dbfRoadInit(0, 1);
        EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", -1), 1) << road;
    }
}

// Road 1's section file with chainages 10, 20 and 30, skewed as given.
void WriteSkews(const std::string& path, int skew20, bool switchedOff20) {
    ASSERT_EQ(dbfRoadOpenFile(path.c_str()), 1);
    for (const double chainage : {10.0, 20.0, 30.0}) {
        CHGBASE record{};
        const unsigned number = dbfInsertChainage(chainage, &record);
        ASSERT_NE(number, 0u);
        if (chainage == 20.0) {
            record.skew = static_cast<std::int16_t>(skew20);
            record.switchedOff = switchedOff20 ? 1 : 0;
            ASSERT_EQ(dbfStoreChg(number, &record), 1);
        }
    }
    dbfRoadSectionsClose();
}

TEST_F(RoadOpening, ASkewedChainageThatIsSwitchedOnSetsTheSkewFlag) {
    const struct {
        int skew;
        bool switchedOff;
        int flag;
    } cases[] = {{-15, false, 1}, {0, false, 0}, {30, true, 0}};
    for (const auto& c : cases) {
        WriteSkews(RoadFile(1, "sec").string(), c.skew, c.switchedOff);
        dbfRoadSetSkewFlags(0, 1);
        dbfRoadInit(1, 1);
        int first = -1, second = -1;
        dbfRoadGetSkewFlags(first, second);
        EXPECT_EQ(first, c.flag) << c.skew;
        EXPECT_EQ(second, 0) << c.skew;
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        std::filesystem::remove(RoadFile(1, "sec"));
    }
}

}  // namespace
