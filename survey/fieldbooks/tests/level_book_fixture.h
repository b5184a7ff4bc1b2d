#pragma once
// A level book's world: the field books' world, the level book's window let
// go at the end, books loaded through the open dialog answered ahead, and
// the report read back.

#include <string>
#include <vector>

#include "field_book_fixture.h"
#include "survey/fieldbooks/level_book.h"

class LevelBookTest : public FieldBookTest {
protected:
    void TearDown() override {
        if (CSpreadFrame* sheet = surveyLevelBook().Window()) {
            sheet->Modified(0);
            sheet->DestroyWindow();
        }
        FieldBookTest::TearDown();
    }
    void LoadLevel(const std::string& path) {
        uiQueueAnswer(IDOK, path);
        surveyLoadLevel();
    }
    CSpreadFrame& LevelSheet() { return *surveyLevelBook().Window(); }
    // The report's lines from the first that is heading up to its
    // blanks-th empty line, not included.
    std::vector<std::string> ReportBlock(const std::string& heading, int blanks) const {
        const std::vector<std::string> lines = ReportLines();
        std::vector<std::string> block;
        std::size_t i = 0;
        while (i < lines.size() && lines[i] != heading)
            ++i;
        int met = 0;
        for (; i < lines.size(); ++i) {
            if (lines[i].empty() && ++met == blanks)
                break;
            block.push_back(lines[i]);
        }
        return block;
    }
};
