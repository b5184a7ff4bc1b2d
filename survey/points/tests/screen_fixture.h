#pragma once
// The world of the compare, screening and duplicate removal commands: the
// project's point database open with surfaces 1 and 2 active, points added
// by name, the report's point lines read back, and what the database holds
// afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "platform/ui/modal_answers.h"
#include "survey_point_fixture.h"

class tScreenTest : public SurveyPointTest {
protected:
    void SetUp() override {
        SurveyPointTest::SetUp();
        OpenDatabase();
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 3, 0);
        uiClearAnswers();
    }

    // The walk's points in the order it meets them, with their references.
    struct tMet {
        unsigned ref;
        SURVCOORD rec;
    };
    static std::vector<tMet> Walk() {
        std::vector<tMet> met;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            met.push_back({ref, rec});
        return met;
    }
    // The report's lines after the heading's underline (or the title's
    // underline and blank line where there is no heading), up to the blank
    // line that closes it.
    std::vector<std::string> Body(const std::string& underlineStart) const {
        std::vector<std::string> body;
        const std::vector<std::string> lines = LinesFrom(underlineStart);
        for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i)
            body.push_back(lines[i]);
        return body;
    }
    // The texts of the message boxes shown, oldest first.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
    static std::string Surface(std::uint16_t surface) { return dbfSurfaceName(surface); }
};
