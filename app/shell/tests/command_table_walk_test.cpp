#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine_fixture.h"
#include "shell/command_table.h"

// Every word runs through a real engine: a bound handler runs, any other says
// it is not available yet; none reaches the CAD window. A handler may ask
// through its dialog (LOADMENU's file dialog, cancelled here), never with a
// message box, except the pipe imports' refusal (the project lists no pipe
// database to import into) and the section lines' (no section editor runs).
TEST_F(EngineTest, EveryTableWordRunsItsHandlerOrSaysItIsNotAvailableYet) {
    // HELP finds the design environment's help pages beside the program.
    GetAllPaths()->programFolder = m_folder.string();
    std::filesystem::create_directories(m_folder / "CAD");
    std::ofstream(m_folder / "CAD" / "index.htm") << "<html></html>";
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
    for (const ModalRecord& record : uiModalRecords())
        if (record.text.rfind("Cannot Import. No Active", 0) != 0 &&
            record.text != "Layer details are only available when editing cross sections") {
            EXPECT_NE(record.kind, "MessageBox") << record.text;
        }
}

TEST_F(EngineTest, WindowNewAndWindowActivateRunTheirEmptyHandlers) {
    for (const char* word : {"WINDOWNEW", "windowactivate"}) {
        EXPECT_EQ(m_engine.Execute(word, "", false, m_window.get()), 1) << word;
        EXPECT_TRUE(m_host.prompts.empty()) << word;
    }
    EXPECT_EQ(LastCadLine(), kNothingReached);
}
