/*
 * Copies each shipped menu file into the user folder, loads it through the fixture's toolbar list,
 * and requires a zero result, no messages and six named toolbars that have buttons.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "toolbar_fixture.h"

// The menu files the program ships build their toolbars without a message.
TEST_F(ToolbarTest, TheShippedMenuFilesLoadTheirToolbarsCleanly) {
    const std::filesystem::path shipped =
        std::filesystem::path(TV_SOURCE_DIR) / "data/Vellmora Software/Users/Guest";
    for (const char* file : {"IDE.MEN", "CAD.MEN"}) {
        std::filesystem::copy_file(shipped / file, UserFile(file),
                                   std::filesystem::copy_options::overwrite_existing);
        char path[MAX_PATH];
        // The load gets the bare file name, as in the fixture's Load, so the copy must be in the
        // user folder first.
        CopyLimited(path, file, MAX_PATH - 1);
        uiClearAnswers();
        ASSERT_EQ(m_list.LoadToolbarFile(m_frame, path), 0) << file;
        EXPECT_TRUE(Messages().empty()) << file << ": " << (Messages().empty() ? "" : Messages()[0]);
        for (const char* name : {"Standard", "Draw", "Modify", "Zoom", "Layers", "Screen"}) {
            const int index = m_list.FindByName(name);
            // A missing toolbar gives a negative index; the assert stops the test before GetAt is
            // called with it.
            ASSERT_GE(index, 0) << file << " " << name;
            EXPECT_GT(m_list.GetAt(index)->buttonCount, 0) << file << " " << name;
        }
        EXPECT_FALSE(Toolbar("Screen").IsWindowVisible()) << file;
        EXPECT_EQ(Toolbar("Screen").square, 1) << file;
    }
}
