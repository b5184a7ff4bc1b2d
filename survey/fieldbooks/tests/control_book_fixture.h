#pragma once
// A control network book's world: the field books' world, the control
// network book loaded through its file dialog and closed at the end.

#include <string>

#include "field_book_fixture.h"
#include "survey/fieldbooks/control_book.h"

class ControlBookTest : public FieldBookTest {
protected:
    void TearDown() override {
        if (CSpreadFrame* sheet = surveyControlBook().Window()) {
            sheet->Modified(0);
            sheet->DestroyWindow();
        }
        FieldBookTest::TearDown();
    }
    void LoadControl(const std::string& path) {
        uiQueueAnswer(IDOK, path);
        surveyLoadControl();
    }
    CSpreadFrame& ControlSheet() { return *surveyControlBook().Window(); }
};
