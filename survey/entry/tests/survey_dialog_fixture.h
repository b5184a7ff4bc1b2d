#pragma once
// The Survey library started over the Database library's fixture with the
// project's point database open, as the program has it when a survey
// command shows a dialog; and what the dialogs shown said.

#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "points_fixture.h"
#include "survey/entry/survey_app.h"
#include "survey/entry/survey_state.h"

class tSurveyDialogTest : public PointsTest {
public:
    void SetUp() override {
        PointsTest::SetUp();
        initSurveyAPI(&Frame(), &Cad(), nullptr);
        uiClearAnswers();
    }
    void TearDown() override {
        surveyState() = SurveyState{};
        PointsTest::TearDown();
    }

protected:
    // The texts of the message boxes shown since the last uiClearAnswers.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
};
