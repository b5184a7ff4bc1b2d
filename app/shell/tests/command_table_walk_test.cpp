#include <string>
#include <string_view>
#include <vector>

#include "engine_fixture.h"
#include "shell/command_table.h"

// Every word runs through a real engine: a bound handler runs, any other says
// it is not available yet; none reaches the CAD window.
TEST_F(EngineTest, EveryTableWordRunsItsHandlerOrSaysItIsNotAvailableYet) {
    for (const tCommandRow& row : CommandTable()) {
        if (row.word == std::string_view("QUIT"))
            continue;  // closes the frame; a test of its own
        m_host.prompts.clear();
        EXPECT_EQ(m_engine.Execute(row.word, "", false, m_window.get()), 1) << row.word;
        if (row.handler != nullptr)
            EXPECT_TRUE(m_host.prompts.empty()) << row.word;
        else
            EXPECT_EQ(m_host.prompts, std::vector<std::string>{std::string("The command ") + row.word +
                                                               " is not available yet"});
    }
    EXPECT_EQ(LastCadLine(), kNothingReached);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EngineTest, WindowNewAndWindowActivateRunTheirEmptyHandlers) {
    for (const char* word : {"WINDOWNEW", "windowactivate"}) {
        EXPECT_EQ(m_engine.Execute(word, "", false, m_window.get()), 1) << word;
        EXPECT_TRUE(m_host.prompts.empty()) << word;
    }
    EXPECT_EQ(LastCadLine(), kNothingReached);
}
