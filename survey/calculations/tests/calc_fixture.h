#pragma once
// The calculations' world: the survey library started on the project's
// point database, the calculation state reset before each test and emptied
// after it; and what a listing shows, worked here from degrees.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "core/defaults.h"
#include "platform/proj/projection.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey_dialog_fixture.h"

class CalcTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        NorthEast(false);
        surveyInitCalcCommand();
    }
    // The answers a command takes before its dialog: the print manager the
    // listing's window shows.
    static void QueueCommandStart() { uiQueueAnswer(IDOK); }

    // The help page the dialog's F1 opens, made where the help file's pages are.
    void MakeHelpPage(const char* page) const {
        const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
        std::filesystem::create_directories(pages);
        std::ofstream(pages / page) << "<html></html>";
    }

    // The database opened again in a transverse Mercator projection, which
    // holds no point past the far pole along its meridian (x about
    // 20 004 km): a new point there is refused.
    void OpenPoleBoundDatabase() {
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        WriteUserFile("Datums.INI", "[Datums]\nDatum186=WGS 1984,EPSG:4326\n");
        coreSetJobDefault("Global", "Projection", "0");
        coreSetJobDefault("Global", "Datum", "186");
        coreSetJobDefault("Global", "Hemisphere", "0");
        coreSetJobDefault("Global", "PrimeMeridian", "19");
        projInitGlobalConstants();
        OpenDatabase();
    }

    void TearDown() override {
        surveyCalcState() = SurveyCalcState{};
        tSurveyDialogTest::TearDown();
    }
};

inline double CalcRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Degrees as a listing shows them: whole seconds rounded half up, a full turn
// taken off, minutes and seconds of two digits after a blank.
inline std::string CalcListed(double degrees) {
    long seconds = std::lround(degrees * 3600.0) % (360L * 3600L);
    if (seconds < 0)
        seconds += 360L * 3600L;
    char text[32];
    std::snprintf(text, sizeof text, "%3ld %02ld %02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
