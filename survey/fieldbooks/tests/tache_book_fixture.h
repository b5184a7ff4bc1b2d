#pragma once
// A tacheometry book's world: the traverse book's, with the tacheometry
// window closed after each test.

#include "field_book_fixture.h"
#include "survey/fieldbooks/tache_book.h"

class TacheBookTest : public FieldBookTest {
protected:
    void TearDown() override {
        if (CSpreadFrame* sheet = surveyTacheBook().Window()) {
            sheet->Modified(0);
            sheet->DestroyWindow();
        }
        FieldBookTest::TearDown();
    }
    CSpreadFrame& TacheSheet() { return *surveyTacheBook().Window(); }
};
