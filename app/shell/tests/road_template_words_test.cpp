// The template and kerb library words through the command engine:
// ROADTEMPLATEPATHS writes the road's template lists on OK and nothing on
// Cancel, ROADCHAINAGEEQUATION shows the road's equations,
// ROADTEMPLATEEDITOR opens the editor on a new template and asks before an
// edit is dropped, the kerb words open the kerb editor and selector.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "project_fixture.h"
#include "shell/command_engine.h"

class RoadTemplateWords : public ProjectTest {
protected:
    std::string Design() const {
        std::ifstream in(Job("Site.1.des"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(RoadTemplateWords, TheTemplatePathsWordWritesTheListsOnOkOnly) {
    ASSERT_NO_FATAL_FAILURE(
        OpenSiteWithDesign("[Vazuv]\nRange=0,100\n[TemplateIndex]\n1,/t/Road.tem,Road\n2,/t/Wide.tem\n"));
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Frame().Engine().ExecuteLine("ROADTEMPLATEPATHS", nullptr);
    EXPECT_EQ(DialogShown(), "Road Template Paths");
    EXPECT_EQ(Design().find("[TemplatePaths]"), std::string::npos);

    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("ROADTEMPLATEPATHS", nullptr);
    EXPECT_EQ(DialogShown(), "Road Template Paths");
    // The old lines named their files in place; now through their keys. The
    // second had no name: its number stands for it.
    const std::string design = Design();
    EXPECT_NE(design.find("[TemplateIndex]\n1,Path1,Road\n2,Path2,2\n"), std::string::npos) << design;
    EXPECT_NE(design.find("[TemplatePaths]\nPath1=/t/Road.tem\nPath2=/t/Wide.tem\n"), std::string::npos) << design;
    uiClearAnswers();
}

TEST_F(RoadTemplateWords, TheChainageEquationWordShowsTheRoadsEquations) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign("[Vazuv]\nRange=0,100\n[LongShort]\n100.000,200.000,50.000\n"));
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Frame().Engine().ExecuteLine("ROADCHAINAGEEQUATION", nullptr);
    EXPECT_EQ(DialogShown(), "Chainage Equation");
    uiClearAnswers();
}

TEST_F(RoadTemplateWords, TheTemplateEditorWordOpensTheEditorAndAsksBeforeClosing) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign("[Vazuv]\nRange=0,100\n"));
    uiClearAnswers();
    // An edit, then Close: Cancel on the question keeps the editor, No ends it.
    uiQueueAnswer(1531, "type 1495 -3.5");
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(1531);
    uiQueueAnswer(IDNO);
    Frame().Engine().ExecuteLine("ROADTEMPLATEEDITOR", nullptr);
    EXPECT_EQ(DialogShown(), "Template Editor - (New)");
    int questions = 0;
    for (const ModalRecord& record : uiModalRecords()) {
        if (record.text == "Save changes to template")
            ++questions;
        if (record.kind == "Dialog") {
            EXPECT_EQ(record.result, IDOK);
        }
    }
    EXPECT_EQ(questions, 2);
    uiClearAnswers();
}

TEST_F(RoadTemplateWords, TheKerbWordsOpenTheirDialogs) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign("[Vazuv]\nRange=0,100\n"));
    const struct {
        const char* word;
        const char* caption;
    } words[] = {
        {"ROADKERBEDITOR", "Kerb Editor"},
        {"ROADKERBPATHS", "Kerb Selector"},
    };
    for (const auto& w : words) {
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(DialogShown(), w.caption) << w.word;
    }
    uiClearAnswers();
}
