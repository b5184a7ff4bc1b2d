// Saving the road files with the project: the current road's work copies
// written back, and every road's files written under a new base name.

#include <cerrno>
#include <filesystem>

#include "core/atomic_file.h"
#include "road_list_fixture.h"
#include "roads/road_files.h"

namespace {

// Sets up roads with saved files and, for the current one, work copies that differ from them, so
// that each test can tell which of the two a save has written.
class RoadSave : public RoadListTest {
protected:
    // Opens the road and changes its work copies as an edit would.
    void OpenAndEdit(int road) {
        coreSetJobDefaultInt("Global", "RoadId", road);
        dbfRoadInit(1, 1);
        // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
        ASSERT_EQ(dbfRoadIsOpen(), 1);
        dbfRoadClose();
        // 999.0 differs from the section value WriteRoadFiles gives a road, such as 300.0 for road
        // 3.
        Write(RoadFile(road, "rbk"), SectionFileImage(1, 999.0));
        Write(RoadFile(road, "sbk"), StringsFileImage(1, "edited strings"));
        ASSERT_EQ(dbfRoadEdit(), 1);
    }
    std::filesystem::path NewFile(int road, const char* extension) const {
        return m_jobs / "Copy" / ("Renamed." + std::to_string(road) + "." + extension);
    }
    void SaveAs() {
        std::filesystem::create_directories(m_jobs / "Copy");
        // Only the base name is taken over: road 3's sections go to Renamed.3.sec beside the named
        // project file.
        roadSaveAsFile((m_jobs / "Copy" / "Renamed.tvp").c_str());
    }
};

// Returning 0 lets a step proceed, so the steps before Replace run and the write fails just when
// the new content should take the target's place.
int FailEveryReplace(AtomicFileStep step) {
    return step == AtomicFileStep::Replace ? ENOSPC : 0;
}

TEST_F(RoadSave, TheWorkCopiesOfTheCurrentRoadAreWrittenBackAndMarkedSaved) {
    WriteRoadFiles(3, "three");
    OpenAndEdit(3);
    // Taken before the save, so the files are compared with the work copies as they stood then.
    const std::string sections = Contents(RoadFile(3, "rbk"));
    const std::string strings = Contents(RoadFile(3, "sbk"));
    roadSaveFile();
    EXPECT_EQ(Contents(RoadFile(3, "sec")), sections);
    EXPECT_EQ(Contents(RoadFile(3, "str")), strings);
    EXPECT_EQ(dbfRoadEdit(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(RoadSave, ASaveThatFailsKeepsTheChangedMark) {
    WriteRoadFiles(3, "three");
    OpenAndEdit(3);
    const std::string before = Contents(RoadFile(3, "sec"));
    // Set only after the road is prepared, so that opening and editing it run without the fault.
    SetAtomicFileFault(FailEveryReplace);
    roadSaveFile();
    EXPECT_EQ(Contents(RoadFile(3, "sec")), before);
    // The mark has to survive, or the edit would pass for saved and a later save could skip it.
    EXPECT_EQ(dbfRoadEdit(), 1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().caption, "File Copy Error");
}

TEST_F(RoadSave, NothingIsSavedWhileNoRoadIsOpen) {
    WriteRoadFiles(1, "one");
    // A work copy lying on disk is not enough: without an open road it must not replace the saved
    // sections.
    Write(RoadFile(1, "rbk"), SectionFileImage(1, 5.0));
    roadSaveFile();
    EXPECT_EQ(Contents(RoadFile(1, "sec")), SectionFileImage(0, 100.0));
}

TEST_F(RoadSave, SaveAsCopiesEveryRoadAndTheCurrentRoadsWorkCopies) {
    WriteRoadFiles(1, "one");
    WriteRoadFiles(3, "three");
    // Road 5 has a design file alone, so just that one is copied and no empty sections file
    // appears beside it.
    Write(RoadFile(5, "des"), "[Vazuv]\nRange=0,50\n");
    OpenAndEdit(3);
    SaveAs();
    for (const char* extension : {"sec", "str", "des"})
        EXPECT_EQ(Contents(NewFile(1, extension)), Contents(RoadFile(1, extension))) << extension;
    EXPECT_EQ(Contents(NewFile(3, "sec")), SectionFileImage(1, 999.0));
    EXPECT_EQ(Contents(NewFile(3, "str")), StringsFileImage(1, "edited strings"));
    EXPECT_EQ(Contents(NewFile(3, "des")), Contents(RoadFile(3, "des")));
    EXPECT_EQ(Contents(NewFile(5, "des")), "[Vazuv]\nRange=0,50\n");
    EXPECT_FALSE(std::filesystem::exists(NewFile(5, "sec")));
    EXPECT_FALSE(std::filesystem::exists(NewFile(2, "des")));
    // The project's own files of the current road are as last saved.
    EXPECT_EQ(Contents(RoadFile(3, "sec")), SectionFileImage(0, 300.0));
    EXPECT_EQ(dbfRoadEdit(), 0);
}

TEST_F(RoadSave, ASaveAsThatFailsLeavesNoPartFileAndKeepsTheChangedMark) {
    WriteRoadFiles(3, "three");
    OpenAndEdit(3);
    SetAtomicFileFault(FailEveryReplace);
    SaveAs();
    // Neither a finished copy nor a temporary file may remain in the target folder.
    EXPECT_TRUE(std::filesystem::is_empty(m_jobs / "Copy"));
    EXPECT_EQ(dbfRoadEdit(), 1);
}

}  // namespace
