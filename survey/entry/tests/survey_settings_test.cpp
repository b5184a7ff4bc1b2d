// The settings each survey command group reads at its start, from the
// program defaults file and the project file the test makes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_settings_readings.h"
#include "survey_settings_fixture.h"

namespace {

// Runs the initialiser of each command group and looks at the record it fills. The cases are
// tables: a row gives the file lines or the stale values, the initialiser to call and a check on
// the group's record, and one loop runs them in turn. The records are shared and keep their values
// between calls, so a row relies on its own initialiser to replace what an earlier row left. The
// program defaults supply the sizes, suffixes, extensions and pens, and the project supplies the
// hemisphere, the surface and the Lo.
class SurveySettings : public SurveySettingsTest {};

struct AxisCase {
    const char* defaults;
    const char* project;
    char horizontal;
    char vertical;
};

// Each letter is the first character of its comma field after leading blanks, with its case kept:
// " y , x" gives y and x, and the Z of "Y,X,Z" is ignored. An absent or empty label gives H and V.
TEST_F(SurveySettings, AxisLettersComeFromTheHemispheresLabel) {
    const AxisCase cases[] = {
        {"[Global]\nNHAxisLabel=E,N\n", "Hemisphere=1\n", 'E', 'N'},
        {"[Global]\nNHAxisLabel=\n", "Hemisphere=1\n", 'H', 'V'},
        {"", "Hemisphere=1\n", 'H', 'V'},
        // A label starting with its comma has an empty first field.
        {"[Global]\nNHAxisLabel=,N\n", "Hemisphere=1\n", '\0', 'N'},
        // Nothing after the last comma: the second field is missing.
        {"[Global]\nNHAxisLabel=E,\n", "Hemisphere=1\n", 'E', 'V'},
        {"[Global]\nNHAxisLabel=E,N\nSHAxisLabel=Y,X,Z\n", "Hemisphere=0\n", 'Y', 'X'},
        {"[Global]\nNHAxisLabel=E,N\nSHAxisLabel= y , x\n", "Hemisphere=0\n", 'y', 'x'},
    };
    for (const AxisCase& c : cases) {
        MakeDefaults(c.defaults);
        MakeProject(c.project);
        // The traverse book stands in for the other groups here; its record carries the letters
        // taken from the label.
        surveyInitTraverseBook();
        const SurveyAxisLetters axis = traverseBookSettings().axis;
        EXPECT_EQ(axis.horizontal, c.horizontal) << c.defaults << c.project;
        EXPECT_EQ(axis.vertical, c.vertical) << c.defaults << c.project;
    }
}

// The three members belong together: the check must read the record of the group that init fills,
// since the loop passes nothing from one to the other.
struct BookCase {
    const char* defaults;
    std::function<void()> init;
    std::function<void()> check;
};

// PrecLevel acts as a switch and not as a number of decimals: absent or 0 gives 3 decimals, and
// both 1 and 7 give 4. The control book takes its row limit from MaxTravObs, with 200 when the key
// is absent.
TEST_F(SurveySettings, TheBooksReadTheirKeysWithTheirDefaults) {
    const BookCase cases[] = {
        {"", surveyInitLevelBook, [] { EXPECT_EQ(levelBookSettings().heightDecimals, 3); }},
        {"[Terrain]\nPrecLevel=0\n", surveyInitLevelBook,
         [] { EXPECT_EQ(levelBookSettings().heightDecimals, 3); }},
        {"[Terrain]\nPrecLevel=1\n", surveyInitLevelBook,
         [] { EXPECT_EQ(levelBookSettings().heightDecimals, 4); }},
        {"[Terrain]\nPrecLevel=7\n", surveyInitLevelBook,
         [] { EXPECT_EQ(levelBookSettings().heightDecimals, 4); }},
        {"", surveyInitLevelBook,
         [] {
             const LevelBookSettings& s = levelBookSettings();
             EXPECT_EQ(s.maxRows, 1000);
             EXPECT_EQ(s.startStation, "B1");
             EXPECT_EQ(s.secondStation, "");
             EXPECT_EQ(s.extension, "dat");
         }},
        {"[Terrain]\nMaxLevelObs=250\n", surveyInitLevelBook,
         [] { EXPECT_EQ(levelBookSettings().maxRows, 250); }},
        {"", surveyInitTacheBook,
         [] {
             const TacheBookSettings& s = tacheBookSettings();
             // No suffix is held as a null character, not as a blank.
             EXPECT_EQ(s.suffix, '\0');
             EXPECT_EQ(s.extension, "ODB");
             EXPECT_EQ(s.maxRows, 1000);
             EXPECT_EQ(s.dmsSeparator, ' ');
             EXPECT_EQ(s.instrumentFile, "");
         }},
        {"[Terrain]\nTacheSuffix= r,x\nTacheExt=TACH\nMaxTacheObs=40\nDMSSeparator=:.\n", surveyInitTacheBook,
         [] {
             const TacheBookSettings& s = tacheBookSettings();
             // Only one character is kept, from the first field and past its leading blank: " r,x"
             // gives r.
             EXPECT_EQ(s.suffix, 'r');
             EXPECT_EQ(s.extension, "TAC");  // three characters at most
             EXPECT_EQ(s.maxRows, 40);
             // The separator too is a single character, so ":." gives the colon alone.
             EXPECT_EQ(s.dmsSeparator, ':');
         }},
        {"", surveyInitSectionBook,
         [] {
             const SectionBookSettings& s = sectionBookSettings();
             EXPECT_EQ(s.maxRows, 1000);
             // Upper case here, while the level book's default extension is lower case "dat"; the
             // comparison is exact.
             EXPECT_EQ(s.extension, "DAT");
         }},
        {"[Terrain]\nMaxCrossObs=12\n", surveyInitSectionBook,
         [] { EXPECT_EQ(sectionBookSettings().maxRows, 12); }},
        {"", surveyInitTraverseBook, [] { EXPECT_EQ(traverseBookSettings().maxRows, 200); }},
        {"[Terrain]\nMaxTravObs=30\n", surveyInitControlBook,
         [] { EXPECT_EQ(controlBookSettings().maxRows, 30); }},
        {"", surveyInitControlBook, [] { EXPECT_EQ(controlBookSettings().maxRows, 200); }},
        {"", surveyInitErrorFigureBook,
         [] {
             const ErrorFigureBookSettings& s = errorFigureBookSettings();
             // The pens have a default each, by position.
             EXPECT_EQ(s.pens, (std::array<int, 3>{3, 4, 5}));
             EXPECT_EQ(s.maxRows, 100);
         }},
        {"[Terrain]\nErrorPens=7\n", surveyInitErrorFigureBook,
         [] {
             // One number replaces the first pen only; the second and third stay 4 and 5.
             EXPECT_EQ(errorFigureBookSettings().pens, (std::array<int, 3>{7, 4, 5}));
         }},
        // A field there but empty reads as 0, a missing one as its default.
        {"[Terrain]\nErrorPens=,8\n", surveyInitErrorFigureBook,
         [] {
             // The comma in front makes the first field present but empty, so the row covers all
             // three outcomes at once: 0 from the empty field, 8 from the file and 5 by default.
             EXPECT_EQ(errorFigureBookSettings().pens, (std::array<int, 3>{0, 8, 5}));
         }},
        {"", surveyInitImport,
         [] {
             const ImportCommandSettings& s = importCommandSettings();
             EXPECT_DOUBLE_EQ(s.radius, 1);
             EXPECT_EQ(s.mossColumns, 3);
             EXPECT_EQ(s.userFile, "Untitled");
         }},
        {"[Survey]\nRadius=0.25\n[SurveyImport]\nMossCols=2\n", surveyInitImport,
         [] {
             EXPECT_DOUBLE_EQ(importCommandSettings().radius, 0.25);
             EXPECT_EQ(importCommandSettings().mossColumns, 2);
         }},
    };
    for (const BookCase& c : cases) {
        SCOPED_TRACE(c.defaults);
        // The defaults file is written anew for each row, so a key set by an earlier row, such as
        // MaxLevelObs=250, cannot reach a later one.
        MakeDefaults(c.defaults);
        c.init();
        c.check();
    }
}

TEST_F(SurveySettings, TheProjectsDestinationSurfaceIsOneWithoutAProject) {
    // Surface 3 differs from the fallback of 1, so this shows that the key is read before the next
    // two steps test its absence.
    MakeProject("[Terrain]\nBaseSurf=3\n");
    surveyInitTacheBook();
    EXPECT_EQ(tacheBookSettings().baseSurface, 3);
    MakeProject("");
    surveyInitTacheBook();
    EXPECT_EQ(tacheBookSettings().baseSurface, 1);
    // The project file still says 5 after the close; a result of 1 shows that the initialiser does
    // not take the surface from a project that is no longer open.
    MakeProject("[Terrain]\nBaseSurf=5\n");
    CloseProject();
    surveyInitTraverseBook();
    EXPECT_EQ(traverseBookSettings().baseSurface, 1);
}

TEST_F(SurveySettings, TheListingsTakeTheProjectionsLo) {
    // MakeProject also sets up the projection constants after opening the project, so the new
    // meridian is in place before the listing initialiser asks for it.
    MakeProject("PrimeMeridian=31\n");
    surveyInitListCommand();
    const ListCommandSettings& s = listCommandSettings();
    EXPECT_EQ(s.lo, 31);
    EXPECT_EQ(s.pointName, "MH1");
    // The page numbers are texts, so they start at "1" and not at a number.
    EXPECT_EQ(s.bookPage, "1");
    EXPECT_EQ(s.calcPage, "1");
}

// The middle function plays the part of a command that has run, writing to the record directly.
// The group name only labels a failure.
struct ClearCase {
    const char* group;
    std::function<void()> init;
    std::function<void()> setByLastCommand;
    std::function<void()> check;
};

// What one command left in its group's record is gone at the next's start.
TEST_F(SurveySettings, EachInitialiserClearsWhatTheLastCommandLeft) {
    const ClearCase cases[] = {
        {"tache", surveyInitTacheBook,
         [] {
             tacheBookSettings().instrumentFile = "old.ins";
             // XYZ replaces an extension that has a default, so the check expects ODB again and
             // not an empty text.
             tacheBookSettings().extension = "XYZ";
         },
         [] {
             EXPECT_EQ(tacheBookSettings().instrumentFile, "");
             EXPECT_EQ(tacheBookSettings().extension, "ODB");
         }},
        {"section", surveyInitSectionBook, [] { sectionBookSettings().name = "road.dat"; },
         [] { EXPECT_EQ(sectionBookSettings().name, ""); }},
        {"level", surveyInitLevelBook,
         [] {
             levelBookSettings().secondStation = "B7";
             levelBookSettings().startStation = "B6";
         },
         [] {
             EXPECT_EQ(levelBookSettings().secondStation, "");
             EXPECT_EQ(levelBookSettings().startStation, "B1");
         }},
        {"traverse", surveyInitTraverseBook, [] { traverseBookSettings().name = "t1"; },
         [] { EXPECT_EQ(traverseBookSettings().name, ""); }},
        {"error figure", surveyInitErrorFigureBook,
         [] {
             errorFigureBookSettings().name = "fig";
             // The stale 7 must give way to the default of 100, which shows that the row limit is
             // set on each start and not only on the first.
             errorFigureBookSettings().maxRows = 7;
         },
         [] {
             EXPECT_EQ(errorFigureBookSettings().name, "");
             EXPECT_EQ(errorFigureBookSettings().maxRows, 100);
         }},
        {"control", surveyInitControlBook, [] { controlBookSettings().name = "net"; },
         [] { EXPECT_EQ(controlBookSettings().name, ""); }},
        {"import", surveyInitImport,
         [] {
             ImportCommandSettings& s = importCommandSettings();
             s.userFile = "site.asc";
             s.exchangeKind = 4;
             s.siteLimits = {1, 2, 3, 4};
             s.escapeFlag = 1;
             // The first and the last of the 129 entries are marked, so a clear that starts late
             // or stops short leaves one behind.
             s.surfaceUsed[0] = 1;
             s.surfaceUsed[128] = 1;
         },
         [] {
             const ImportCommandSettings& s = importCommandSettings();
             EXPECT_EQ(s.userFile, "Untitled");
             EXPECT_EQ(s.exchangeKind, 0);
             EXPECT_EQ(s.siteLimits, ImportSiteLimits{});
             EXPECT_EQ(s.escapeFlag, 0);
             // The whole array is compared with a zeroed one, which covers the entries between the
             // two marked ones as well.
             EXPECT_EQ(s.surfaceUsed, (std::array<unsigned char, 129>{}));
         }},
        {"list", surveyInitListCommand,
         [] {
             ListCommandSettings& s = listCommandSettings();
             s.listingType = 2;
             s.kind = 1;
             s.sortKey = 3;
             s.escapeFlag = 1;
             s.yConstant = s.xConstant = s.heightConstant = 5;
             s.pointName = "MH9";
             s.bookPage = "4";
         },
         [] {
             const ListCommandSettings& s = listCommandSettings();
             // The stale values 2, 1, 3 and 1 are all positive and cannot cancel out, so any one
             // left behind makes the sum differ from 0.
             EXPECT_EQ(s.listingType + s.kind + s.sortKey + s.escapeFlag, 0);
             EXPECT_EQ(s.yConstant, 0);
             EXPECT_EQ(s.xConstant, 0);
             EXPECT_EQ(s.heightConstant, 0);
             EXPECT_EQ(s.pointName, "MH1");
             EXPECT_EQ(s.bookPage, "1");
         }},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.group);
        // The first call puts the record in its start state whatever ran before; the second, after
        // the stale values, is the one under test. Without the second call the check would see the
        // stale values themselves.
        c.init();
        c.setByLastCommand();
        c.init();
        c.check();
    }
}

}  // namespace
