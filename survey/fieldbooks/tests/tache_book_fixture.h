#pragma once
// A tacheometry book's world: the traverse book's, with the tacheometry
// window closed after each test; books loaded through the file-type and
// open dialogs answered ahead.

#include <string>
#include <vector>

#include "field_book_fixture.h"
#include "survey/fieldbooks/sokkia_options_dlg.h"
#include "survey/fieldbooks/tache_book.h"
#include "survey/fieldbooks/tache_row.h"

class TacheBookTest : public FieldBookTest {
protected:
    void TearDown() override {
        if (CSpreadFrame* sheet = surveyTacheBook().Window()) {
            sheet->Modified(0);
            sheet->DestroyWindow();
        }
        surveySokkiaOptions() = SokkiaOptions{};
        FieldBookTest::TearDown();
    }
    CSpreadFrame& TacheSheet() { return *surveyTacheBook().Window(); }

    // Load with the file type's button (the book's own when 0) and the path;
    // a Sokkia file's options dialog ends with OK.
    void LoadTache(int button, const std::string& path) {
        uiQueueAnswer(IDOK, button != 0 ? "check " + std::to_string(button) : "");
        uiQueueAnswer(IDOK, path);
        if (button == 1358)
            uiQueueAnswer(IDOK);
        surveyLoadTache();
    }
    // The book's rows as the row reader gives them.
    static std::vector<TacheObservation> TacheRows() {
        std::vector<TacheObservation> rows;
        TacheObservation row;
        for (int r = 1; surveyTacheReadRow(row, r) != 0; ++r)
            rows.push_back(row);
        return rows;
    }
};
