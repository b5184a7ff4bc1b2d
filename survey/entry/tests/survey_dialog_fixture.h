#pragma once
// The survey library started with the project's point database open, as the
// program has it when a survey command shows a dialog; and the texts of the
// message boxes the dialogs showed.

#include <string>
#include <vector>

#include "database/points/surfaces.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_state.h"
#include "survey_point_fixture.h"

class tSurveyDialogTest : public SurveyPointTest {
protected:
    void SetUp() override {
        SurveyPointTest::SetUp();
        OpenDatabase();
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 3, 0);
        uiClearAnswers();
    }
    void TearDown() override {
        surveyState().toolTips = 1;
        SurveyPointTest::TearDown();
    }

    // The message boxes shown, oldest first, and their texts.
    static std::vector<ModalRecord> MessageBoxes() {
        std::vector<ModalRecord> boxes;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                boxes.push_back(record);
        return boxes;
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : MessageBoxes())
            texts.push_back(record.text);
        return texts;
    }
    // The messages shown, but the file dialog's question before it replaces
    // a file.
    static std::vector<std::string> Told() {
        std::vector<std::string> told;
        for (const std::string& text : Messages())
            if (text.find("already exists") == std::string::npos)
                told.push_back(text);
        return told;
    }
};
