#pragma once
// A traverse book's world: the survey library started with a point
// database open and the spreadsheet interface on the main frame; books
// written as files of the test's folder, loaded and saved through the file
// dialogs answered ahead.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/modal_answers.h"
#include "spread/spread_frame.h"
#include "survey/fieldbooks/traverse_book.h"
#include "survey_point_fixture.h"

class FieldBookTest : public SurveyPointTest {
protected:
    void SetUp() override {
        SurveyPointTest::SetUp();
        initSpreadAPI(&Frame());
        OpenDatabase();
    }
    void TearDown() override {
        if (CSpreadFrame* sheet = surveyTraverseBook().Window()) {
            sheet->Modified(0);
            sheet->DestroyWindow();
        }
        initSpreadAPI(nullptr);
        SurveyPointTest::TearDown();
    }

    std::string BookPath(const std::string& name) const { return (m_folder / name).string(); }
    std::string WriteBook(const std::string& name, const std::string& text) const {
        std::ofstream(BookPath(name), std::ios::binary) << text;
        return BookPath(name);
    }
    std::string ReadBook(const std::string& name) const {
        std::ifstream in(BookPath(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Load with the open dialog answered by the path.
    void Load(const std::string& path) {
        uiQueueAnswer(IDOK, path);
        surveyLoadTraverse();
    }
    CSpreadFrame& Sheet() { return *surveyTraverseBook().Window(); }
    // The message boxes shown since the last uiClearAnswers, by text.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
};
