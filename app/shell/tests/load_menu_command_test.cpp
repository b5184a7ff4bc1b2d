/*
 * Runs the load-menu command against queued file dialog answers and checks which loads reach the
 * host, and in which order.
 */
#include "shell/load_menu_command.h"

#include <gtest/gtest.h>

#include "menu_fixture.h"

class LoadMenuCommandTest : public MenuTest {};

TEST_F(LoadMenuCommandTest, TheChosenFileGivesTheFrameItsMenusThenItsToolbars) {
    const std::string path = Write("SURVEY.MEN", "");
    // The answer must be waiting before the command runs, since the dialog opens inside it.
    uiQueueAnswer(IDOK, path);
    LoadMenuCommand();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "FileDialog");
    EXPECT_EQ(m_host.calls, (std::vector<std::string>{"menu " + path, "toolbars " + path}));
}

TEST_F(LoadMenuCommandTest, CancellingLoadsNothing) {
    uiQueueAnswer(IDCANCEL);
    LoadMenuCommand();
    EXPECT_TRUE(m_host.calls.empty());
}
