// The minimum link cover check from its command words: the dialog over the
// main frame, of the sewer or the storm network.

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "platform/ui/modal_answers.h"
#include "project_fixture.h"
#include "shell/command_engine.h"

namespace {

using CoverCommand = ProjectTest;

TEST_F(CoverCommand, EachWordRunsTheCheckOfItsNetwork) {
    OpenSiteShowing("1,0,1,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0");
    struct Case {
        const char* word;
        const char* layerKey;
        const char* layer;
    } cases[] = {{"SEWERGRAPHICALLINKCOVER", "SELayer", "SEMINCOVER"},
                 {"STORMGRAPHICALLINKCOVER", "SWLayer", "SWMINCOVER"}};
    for (const Case& c : cases) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "press 1");
        Frame().Engine().ExecuteLine(c.word, nullptr);
        ASSERT_EQ(uiModalRecords().size(), 1U) << c.word;
        EXPECT_EQ(uiModalRecords()[0].kind, "Dialog");
        EXPECT_EQ(uiModalRecords()[0].caption, "Minimum Link Cover");
        EXPECT_EQ(uiModalRecords()[0].result, IDOK);
        char layer[64] = "";
        coreGetJobDefault("MinimumCover", c.layerKey, "(none)", layer, sizeof layer);
        EXPECT_STREQ(layer, c.layer) << c.word;
    }
}

}  // namespace
