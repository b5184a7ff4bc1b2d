// The area and volume words through the command engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "project_fixture.h"
#include "shell/command_engine.h"
#include "shell/prompt_bar.h"

class RoadAreaVolumeWords : public ProjectTest {};

// An old menu's word: bound, so nothing complains, and it leaves the
// project's files as they were.
TEST_F(RoadAreaVolumeWords, TheStringTemplateWordDoesNothingAndShowsNothing) {
    MakeDatabase(Job("Site.dtm"));
    std::ofstream(Job("Site.1.des"), std::ios::binary) << "[Vazuv]\nRange=0,100\n";
    const std::string project = WriteProject("Site.tvp", "Drawing=<none>\nQuorvale=" + Job("Site.dtm") + "\n");
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string design = read(Job("Site.1.des"));
    const std::string settings = read(project);
    uiClearAnswers();
    Frame().ShowPrompt("");
    Frame().Engine().ExecuteLine("ROADAREAVOLAPPLYSTRTEMPLATE", nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
    std::string prompt;
    Frame().PromptBar()->GetDlgItemText(kPromptFieldId, prompt);
    EXPECT_EQ(prompt, "");
    EXPECT_EQ(read(Job("Site.1.des")), design);
    EXPECT_EQ(read(project), settings);
    uiClearAnswers();
}
