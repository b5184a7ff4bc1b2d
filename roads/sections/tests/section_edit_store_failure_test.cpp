// The section table editor's Save on a road whose section file cannot grow
// (the disk full): the Database tells of the failed write, and the edits
// stay unsaved in the grid, so that leaving asks to save them again.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "file_size_limit.h"
#include "section_edit_fixture.h"

class SectionEditStoreFailure : public tSectionEditTest {
protected:
    static off_t WorkFileSize() {
        char path[1024] = "";
        dbfFileName(path, "rbk", 32, 1);
        struct stat about {};
        EXPECT_EQ(::stat(path, &about), 0) << path;
        return about.st_size;
    }
    static int StoredCount() {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        return dbfGrabSect(0, 1, &s) != 0 ? s.count : -1;
    }
};

TEST_F(SectionEditStoreFailure, ASaveThatFailsKeepsTheEditsToBeAskedFor) {
    const XSECTION two = tEditSection({{-1, 100, 0, 0}, {1, 100, 0, 0}});
    ASSERT_NO_FATAL_FAILURE(MakeSectionRoad({{0, two, two}}));
    OpenEditor(1);
    // More points than the section's records hold: the store needs new ones.
    CGridWindow& grid = Grid();
    for (long row = 1; row <= 120; ++row) {
        grid.SetTextRC(row, 1, std::to_string(row).c_str());
        grid.SetTextRC(row, 2, "99");
    }
    grid.SetModifiedFlag(true);
    uiClearAnswers();
    {
        const FileSizeLimit full(static_cast<rlim_t>(WorkFileSize()));
        Press(CSectionEditDlg::kSave);
    }
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Error writing to file"}));
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_TRUE(m_edit->Changed() || grid.GetModifiedFlag());

    // With room again, leaving asks, and Yes stores the edits.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Press(CSectionEditDlg::kExit);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Save: Save changes to cross section"}));
    EXPECT_EQ(StoredCount(), 120);
}
