// The SurvPro import as the menu runs it, headless: the file dialog, the
// destination surface, the scan and rescale and the import pass, on files
// written here in the collector's columns; the strings, their points and
// the break lines between them counted by hand; and Escape in either pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/points/surfaces.h"
#include "escape_press_window.h"
#include "platform/ui/modal_answers.h"
#include "string_import_fixture.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/survpro_import.h"
#include "unopenable_file.h"

namespace {

// A point line in the collector's columns: y 1-10, x 11-21, height 22-32,
// a blank, the name from 34.
std::string PointLine(double y, double x, double z, const std::string& name) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%10.3f%11.3f%11.3f ", y, x, z);
    return numbers + name + "\n";
}

class SurvProImport : public StringImportTest {
protected:
    // The file and the surface chosen, then the answers to the questions.
    void Import(const std::string& text, const std::vector<int>& answers = {}) {
        m_path = WriteFile("job.dat", text);
        uiQueueAnswer(IDOK, m_path);
        uiQueueAnswer(IDOK, "select 1005 " + std::string(dbfSurfaceName(2)));
        for (const int answer : answers)
            uiQueueAnswer(answer);
        surveyImportSurvPro();
    }
    static long Questions() {
        const std::vector<std::string> told = Messages();
        return std::count(told.begin(), told.end(), "Are you sure you want to cancel this import");
    }

    // One serial string of count points 10 units apart.
    static std::string SerialString(int count, std::vector<Position>& positions) {
        std::string text = "Serial\n";
        for (int i = 0; i < count; ++i) {
            positions.push_back({1000.0 + 10 * i, -500.0 - i});
            text += PointLine(1000.0 + 10 * i, -500.0 - i, i, "P" + std::to_string(i));
        }
        return text;
    }

    std::string m_path;
};

TEST_F(SurvProImport, SerialBlocksAreStringsAndRandomBlocksLoosePoints) {
    Import("SurvPro job SITE4\n" + PointLine(1500.25, -820.5, 12.5, "L1") +
           PointLine(1490, -810, -3.25, "L2") + "Serial\n" + PointLine(1510, -800.125, 10, "S1") +
           PointLine(1520.5, -790, 11, "S2") +
           // Zeros in columns 1 to 21, and a keyword of another case: no
           // point, and the string goes on.
           PointLine(0, 0, 99, "ZERO") + "SERIAL\n" + PointLine(0, -512.5, 9.75, "S3") + "Random\n" +
           PointLine(1400, -700, 1, "R1") + "   Serial block 2\n" + PointLine(1300.5, -600, 2, "T1") +
           PointLine(1290, -590.75, 3, "LONGNAME1234567") + "\n");
    const std::map<Position, Point> expected{
        {{1500.25, -820.5}, {"L1", 12.5, 2}}, {{1490, -810}, {"L2", -3.25, 2}},
        {{1510, -800.125}, {"S1", 10, 2}},    {{1520.5, -790}, {"S2", 11, 2}},
        {{0, -512.5}, {"S3", 9.75, 2}},       {{1400, -700}, {"R1", 1, 2}},
        {{1300.5, -600}, {"T1", 2, 2}},       {{1290, -590.75}, {"LONGNAME123", 3, 2}},
    };
    EXPECT_EQ(Points(), expected);
    // S1-S2-S3 and T1-LONGNAME123: the random points loose, T1 not joined
    // to R1 nor S3 to R1.
    std::set<Line> lines = Chain({{1510, -800.125}, {1520.5, -790}, {0, -512.5}});
    lines.merge(Chain({{1300.5, -600}, {1290, -590.75}}));
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines(), lines);
    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string> captions = Captions();
    for (const char* caption : {"Select SURVPRO File to Import...", "Destination Surface"})
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
}

TEST_F(SurvProImport, ALineOf300CharactersIsOneLine) {
    // Read 255 characters at a time, its tail would be a point of its own.
    std::string tail(300, ' ');
    tail.replace(255, 32, "   999.000    888.000      1.000");
    Import("Serial\n" + PointLine(10, 20, 1, "N" + tail) + PointLine(30, 40, 2, "M"));
    const std::map<Position, Point> expected{{{10, 20}, {"N", 1, 2}}, {{30, 40}, {"M", 2, 2}}};
    EXPECT_EQ(Points(), expected);
    EXPECT_EQ(Lines(), Chain({{10, 20}, {30, 40}}));
}

TEST_F(SurvProImport, AFileThatCannotBeOpenedIsToldWithItsPathAndAddsNothing) {
    const std::string missing = Unopenable(m_folder / "socket.dat").string();
    uiQueueAnswer(IDOK, missing);
    uiQueueAnswer(IDOK);
    surveyImportSurvPro();
    EXPECT_TRUE(Points().empty());
    const std::vector<std::string> told = Messages();
    ASSERT_FALSE(told.empty());
    for (const std::string& text : told)
        EXPECT_EQ(text, "Error opening :- " + missing);
}

// The passes as the frame runs them, each poll of Escape letting the
// messages run, so that a press is seen at the poll after it.
class SurvProPasses : public SurvProImport {
protected:
    void SetUp() override {
        SurvProImport::SetUp();
        surveyResetImportState();
        importCommandSettings().destinationSurface = 1;
        surveyStartSiteLimits(importCommandSettings().siteLimits);
    }
};

TEST_F(SurvProPasses, EscapeAnsweredYesInTheImportKeepsTheStringSoFar) {
    std::vector<Position> positions;
    const std::string path = WriteFile("job.dat", SerialString(20, positions));
    const EscapePressWindow escape(Cad(), [] { return Points().size() >= 3; });
    uiQueueAnswer(IDYES);
    EXPECT_EQ(surveyReadSurvProFile(path.c_str(), 1), 0);
    positions.resize(3);
    EXPECT_EQ(Points().size(), 3u);
    EXPECT_EQ(Lines(), Chain(positions));
    EXPECT_EQ(Questions(), 1);
}

TEST_F(SurvProPasses, EscapeAnsweredNoGoesOnToTheEnd) {
    std::vector<Position> positions;
    const std::string path = WriteFile("job.dat", SerialString(20, positions));
    const EscapePressWindow escape(Cad(), [] { return Points().size() >= 3; });
    uiQueueAnswer(IDNO);
    EXPECT_EQ(surveyReadSurvProFile(path.c_str(), 1), 1);
    EXPECT_EQ(Points().size(), positions.size());
    EXPECT_EQ(Lines(), Chain(positions));
    EXPECT_EQ(Questions(), 1);
}

TEST_F(SurvProPasses, EscapeAnsweredYesInTheScanEndsItAloneAndTheImportAsksAgainAfterItsFirstLine) {
    std::vector<Position> positions;
    // The first line a loose point.
    const std::string path = WriteFile("job.dat", SerialString(20, positions).substr(7));
    const EscapePressWindow escape(Cad(), [] { return true; });
    uiQueueAnswer(IDYES);
    EXPECT_EQ(surveyReadSurvProFile(path.c_str(), 0), 0);
    const ImportSiteLimits& limits = importCommandSettings().siteLimits;
    EXPECT_EQ(limits.minY, positions.front().first);
    EXPECT_EQ(limits.maxY, positions.front().first);
    EXPECT_EQ(limits.maxX, positions.front().second);
    uiQueueAnswer(IDYES);
    EXPECT_EQ(surveyReadSurvProFile(path.c_str(), 1), 0);
    EXPECT_EQ(Points().size(), 1u);
    EXPECT_EQ(Points().count(positions.front()), 1u);
    EXPECT_EQ(Questions(), 2);
}

}  // namespace
