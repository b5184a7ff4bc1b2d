/*
 * Keeps one settings object for each kind of survey book and fills it from the stored defaults. An
 * init function first resets its object and then reads the keys that book needs, so calling it
 * again drops changes made in between and picks up the current defaults. The accessors return
 * references to these same objects, so a reference taken earlier sees the new values too.
 */
#include "survey/entry/survey_settings_books.h"

#include "core/defaults.h"
#include "core/string_functions.h"
#include "survey/entry/survey_settings_readings.h"

namespace {

constexpr const char* kTerrain = "Terrain";
// Lines of at most 10, 3 and 20 characters.
constexpr int kSuffixSize = 11;
constexpr int kExtensionSize = 4;
constexpr int kPensSize = 21;

}  // namespace

TacheBookSettings& tacheBookSettings() {
    static TacheBookSettings settings;
    return settings;
}

SectionBookSettings& sectionBookSettings() {
    static SectionBookSettings settings;
    return settings;
}

LevelBookSettings& levelBookSettings() {
    static LevelBookSettings settings;
    return settings;
}

TraverseBookSettings& traverseBookSettings() {
    static TraverseBookSettings settings;
    return settings;
}

ErrorFigureBookSettings& errorFigureBookSettings() {
    static ErrorFigureBookSettings settings;
    return settings;
}

ControlBookSettings& controlBookSettings() {
    static ControlBookSettings settings;
    return settings;
}

void surveyInitTacheBook() {
    // The assignment yields the static object itself, so s is that object and not a copy. Members
    // not set below keep the initial values the reset gave them.
    TacheBookSettings& s = tacheBookSettings() = {};
    // The temporary string lives to the end of the statement, so the pointer from c_str() stays
    // valid while the field is read.
    s.suffix =
        coreGetFieldChar(surveyReadLine(kTerrain, "TacheSuffix", "", kSuffixSize).c_str(), '\0', 1, ',');
    s.extension = surveyReadLine(kTerrain, "TacheExt", "ODB", kExtensionSize);
    s.axis = surveyReadAxisLetters();
    s.maxRows = coreGetDefaultInt(kTerrain, "MaxTacheObs", 1000);
    s.dmsSeparator = surveyReadDmsSeparator();
    s.baseSurface = surveyReadBaseSurface();
}

void surveyInitSectionBook() {
    SectionBookSettings& s = sectionBookSettings() = {};
    s.maxRows = coreGetDefaultInt(kTerrain, "MaxCrossObs", 1000);
    s.dmsSeparator = surveyReadDmsSeparator();
    s.extension = "DAT";
}

void surveyInitLevelBook() {
    LevelBookSettings& s = levelBookSettings() = {};
    s.maxRows = coreGetDefaultInt(kTerrain, "MaxLevelObs", 1000);
    // Only a stored 0 gives three decimals; any other number, such as 1 or 3, gives four.
    s.heightDecimals = coreGetDefaultInt(kTerrain, "PrecLevel", 0) == 0 ? 3 : 4;
    s.startStation = "B1";
    s.extension = "dat";
}

void surveyInitTraverseBook() {
    TraverseBookSettings& s = traverseBookSettings() = {};
    s.axis = surveyReadAxisLetters();
    s.maxRows = coreGetDefaultInt(kTerrain, "MaxTravObs", 200);
    s.dmsSeparator = surveyReadDmsSeparator();
    s.baseSurface = surveyReadBaseSurface();
}

void surveyInitErrorFigureBook() {
    ErrorFigureBookSettings& s = errorFigureBookSettings() = {};
    const std::string pens = surveyReadLine(kTerrain, "ErrorPens", "", kPensSize);
    // Each pen has its own fallback, so a line that holds just the first pen leaves 4 and 5 for
    // the other two.
    s.pens = {coreGetFieldInt(pens.c_str(), 3, 1, ','), coreGetFieldInt(pens.c_str(), 4, 2, ','),
              coreGetFieldInt(pens.c_str(), 5, 3, ',')};
    s.dmsSeparator = surveyReadDmsSeparator();
    // This book's row limit is fixed, while the other books read theirs from the defaults.
    s.maxRows = 100;
}

void surveyInitControlBook() {
    ControlBookSettings& s = controlBookSettings() = {};
    s.axis = surveyReadAxisLetters();
    // Shares its key with the traverse book, so changing the stored limit changes both books.
    s.maxRows = coreGetDefaultInt(kTerrain, "MaxTravObs", 200);
    s.dmsSeparator = surveyReadDmsSeparator();
    s.baseSurface = surveyReadBaseSurface();
}
