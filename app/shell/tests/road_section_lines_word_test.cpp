// ROADSECTIONLINES through the command engine: outside the section editor
// it shows no dialog, only why.

#include <gtest/gtest.h>

#include <string>

#include "project_fixture.h"
#include "shell/command_engine.h"

class RoadSectionLinesWord : public ProjectTest {};

TEST_F(RoadSectionLinesWord, OutsideTheEditorTheWordTellsWhy) {
    uiClearAnswers();
    Frame().Engine().ExecuteLine("ROADSECTIONLINES", nullptr);
    std::string shown;
    for (const ModalRecord& record : uiModalRecords()) {
        EXPECT_NE(record.kind, "Dialog");
        if (record.kind == "MessageBox")
            shown = record.text;
    }
    EXPECT_EQ(shown, "Layer details are only available when editing cross sections");
    uiClearAnswers();
}
