#pragma once
// The world of the point listings: the project's point database open with
// surfaces 1 and 2 active, the listing commands run with their dialogs
// answered ahead, and the report's heading and point lines read back.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "platform/proj/projection.h"
#include "platform/win/paths.h"
#include "survey_dialog_fixture.h"

class tListingTest : public tSurveyDialogTest {
protected:
    // A transverse Mercator project on the Cape datum, as the heading names it.
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        WriteUserFile("Datums.INI", "[Datums]\nDatum49=Cape,EPSG:4222\nDatum186=WGS 1984,EPSG:4326\n");
        coreSetJobDefault("Global", "Projection", "0");
        coreSetJobDefault("Global", "Datum", "49");
        projInitGlobalConstants();
    }
    // An automatic listing: "Listing Details" by script (File, or Sorted
    // and the key's button), "Constants", the filter sheet and the print
    // manager taken as they are.
    void ListAuto(void (*command)(), const std::string& details) {
        m_report.Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK, details);
        uiQueueAnswer(IDOK);  // Constants
        uiQueueAnswer(IDOK);  // the filter sheet
        uiQueueAnswer(IDOK);  // the print manager
        command();
    }
    // The report's lines after the constants line and its blank line, up
    // to the blank line that ends the points.
    std::vector<std::string> Points() const {
        std::vector<std::string> points;
        const std::vector<std::string> lines = LinesFrom("  Constants");
        for (std::size_t i = 2; i < lines.size() && !lines[i].empty(); ++i)
            points.push_back(lines[i]);
        return points;
    }
    // The first word of each point line.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& line : Points())
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
        return names;
    }
    static std::string WorkFile() {
        char name[PATH_MAX] = "";
        dbfFileName(name, "lst", 4, 1);
        return winLocalPath(name);
    }
};
