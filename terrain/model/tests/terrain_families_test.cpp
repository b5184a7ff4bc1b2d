/*
 * Runs the routines that set up the terrain commands and checks what they leave in the state
 * reached through terrainFamilies(). The settings tests write or delete a key in the program
 * settings or the project file, run the routine and then read the field it fills. Two further
 * tests dirty state first, the families in one and the shared Escape latch in the other, and check
 * which routine puts what back. Many keys feed several families, so the same key is tested once
 * for each routine that reads it.
 */
#include <cstdio>
#include <functional>
#include <string>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database_fixture.h"
#include "platform/proj/projection.h"
#include "terrain/terrain_app.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

class TerrainFamilySettings : public DatabaseTest {
protected:
    // The base SetUp comes first, since the frame and the CAD object handed to initTerrainAPI are
    // members of the base fixture.
    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
    }

    // The key lives in the project file, and the projection constants are set up again after it is
    // written so that the new hemisphere takes effect. The axis letter cases switch between 1 and
    // 0, so this has to happen for each of them.
    static void SetHemisphere(const char* value) {
        coreSetJobDefault("Global", "Hemisphere", value);
        projInitGlobalConstants();
    }

    // Returns a reference, so a test can dirty the real fields and not a copy.
    static TerrainFamilies& F() { return terrainFamilies(); }
};

// One setting of one routine: where it is kept and the field it fills.
struct SettingCase {
    // Used only in the trace that names a failing row.
    const char* routineName;
    void (*routine)();
    bool job;  // the project file, else the program settings
    const char* section;
    const char* key;
    // Pens and surface numbers are held as doubles too, so that one table and one comparison serve
    // whole and fractional settings.
    double defaultValue;
    double setValue;  // distinct in each row, so a key read into the wrong field shows
    // A function and not a value, because the field has to be read anew after each run of the
    // routine.
    std::function<double()> field;
};

// A default belongs to the routine and not to the key: a missing FillPen gives 4 for the surface
// family but 5 for the terrace and grid families. When a row is added, give it a set value that no
// other row uses, even if its key is already in the table.
const SettingCase kSettingCases[] = {
    {"point", terrainInitPointCommand, false, "Terrain", "PerimPen", 3, 11,
     [] { return terrainFamilies().point.perimPen; }},
    {"point", terrainInitPointCommand, false, "Terrain", "PolySnap", 10.0, 2.5,
     [] { return terrainFamilies().point.polySnap; }},
    {"contour", terrainInitContourCommand, false, "Terrain", "ContPen", 2, 12,
     [] { return terrainFamilies().contour.contPen; }},
    {"cross section", terrainInitCrossSectionCommand, false, "Terrain", "PerimPen", 3, 13,
     [] { return terrainFamilies().crossSection.perimPen; }},
    {"long section", terrainInitLongSectionCommand, false, "Terrain", "PerimPen", 3, 14,
     [] { return terrainFamilies().longSection.perimPen; }},
    {"surface", terrainInitSurfaceCommand, false, "Terrain", "PerimPen", 3, 15,
     [] { return terrainFamilies().surface.perimPen; }},
    {"surface", terrainInitSurfaceCommand, false, "Terrain", "FillPen", 4, 41,
     [] { return terrainFamilies().surface.fillPen; }},
    {"terrace", terrainInitTerraceCommand, false, "Terrain", "CutPen", 4, 16,
     [] { return terrainFamilies().terrace.cutPen; }},
    {"terrace", terrainInitTerraceCommand, false, "Terrain", "FillPen", 5, 17,
     [] { return terrainFamilies().terrace.fillPen; }},
    {"terrace", terrainInitTerraceCommand, false, "Terrain", "ToePen", 6, 18,
     [] { return terrainFamilies().terrace.toePen; }},
    {"terrace", terrainInitTerraceCommand, false, "Terrain", "PerimPen", 3, 19,
     [] { return terrainFamilies().terrace.perimPen; }},
    {"grid volume", terrainInitGridVolumeCommand, false, "Terrain", "PerimPen", 3, 20,
     [] { return terrainFamilies().gridVolume.perimPen; }},
    {"grid volume", terrainInitGridVolumeCommand, false, "Terrain", "DTMBasePen", 5, 21,
     [] { return terrainFamilies().gridVolume.basePen; }},
    {"grid volume", terrainInitGridVolumeCommand, false, "Terrain", "DTMWorkPen", 4, 22,
     [] { return terrainFamilies().gridVolume.workPen; }},
    {"grid volume", terrainInitGridVolumeCommand, false, "Terrain", "PolySnap", 10.0, 7.25,
     [] { return terrainFamilies().gridVolume.polySnap; }},
    {"grid volume", terrainInitGridVolumeCommand, false, "Terrain", "CutPen", 4, 23,
     [] { return terrainFamilies().gridVolume.cutPen; }},
    {"grid volume", terrainInitGridVolumeCommand, false, "Terrain", "FillPen", 5, 24,
     [] { return terrainFamilies().gridVolume.fillPen; }},
    {"grid contour", terrainInitGridContourCommand, false, "Terrain", "CutPen", 4, 25,
     [] { return terrainFamilies().gridContour.cutPen; }},
    {"grid contour", terrainInitGridContourCommand, false, "Terrain", "FillPen", 5, 26,
     [] { return terrainFamilies().gridContour.fillPen; }},
    {"grid contour", terrainInitGridContourCommand, false, "Terrain", "PerimPen", 3, 27,
     [] { return terrainFamilies().gridContour.perimPen; }},
    {"grid contour", terrainInitGridContourCommand, false, "Terrain", "ContPen", 2, 28,
     [] { return terrainFamilies().gridContour.contPen; }},
    {"isograde", terrainInitIsogradeCommand, false, "Terrain", "PerimPen", 3, 29,
     [] { return terrainFamilies().isograde.perimPen; }},
    {"isograde", terrainInitIsogradeCommand, false, "Terrain", "ContPen", 2, 30,
     [] { return terrainFamilies().isograde.contPen; }},
    {"line of sight", terrainInitLineOfSightCommand, false, "Terrain", "Sweep", 3.0, 0.5,
     [] { return terrainFamilies().lineOfSightSettings.sweep; }},
    {"line of sight", terrainInitLineOfSightCommand, true, "LineOfSight", "FromSurf", 1, 31,
     [] { return terrainFamilies().lineOfSightSettings.trackSurface; }},
    {"line of sight", terrainInitLineOfSightCommand, true, "LineOfSight", "ToSurf", 2, 32,
     [] { return terrainFamilies().lineOfSightSettings.resultSurface; }},
    {"line of sight", terrainInitLineOfSightCommand, true, "LineOfSight", "SeeDist", 1000.0, 250.5,
     [] { return terrainFamilies().lineOfSightSettings.trackDistance; }},
    {"graphical", terrainInitGraphicalCommand, true, "Terrain", "BaseSurf", 1, 33,
     [] { return terrainFamilies().graphical.baseSurface; }},
    {"graphical", terrainInitGraphicalCommand, true, "Terrain", "WorkSurf", 2, 34,
     [] { return terrainFamilies().graphical.workSurface; }},
};

TEST_F(TerrainFamilySettings, EachRoutineReadsItsSettingsWithTheirDefaultsWhenMissing) {
    // Each row goes through three states of its key: missing, a number, and text that is no
    // number.
    for (const SettingCase& c : kSettingCases) {
        SCOPED_TRACE(std::string(c.routineName) + " " + c.section + " " + c.key);
        // A null value deletes the key, so the first state is a key that is really absent and not
        // one holding empty text. The row's job flag picks the store, and a row with the wrong
        // flag would write where the routine does not look.
        const auto put = [&c](const char* value) {
            if (c.job)
                value ? coreSetJobDefault(c.section, c.key, value) : coreDeleteJobItem(c.section, c.key);
            else
                value ? coreSetDefault(c.section, c.key, value) : coreDeleteItem(c.section, c.key);
        };
        put(nullptr);
        c.routine();
        EXPECT_DOUBLE_EQ(c.field(), c.defaultValue);

        // std::to_string writes a double with six decimals, so pen 11 is stored as "11.000000" and
        // must still be read as 11. The fractional values in the table, such as 7.25 and 250.5,
        // come through this text unchanged.
        put(std::to_string(c.setValue).c_str());
        c.routine();
        EXPECT_DOUBLE_EQ(c.field(), c.setValue);

        // The default stands in for a missing key only. With "none" stored, PerimPen comes out as
        // 0 and not as 3.
        put("none");
        c.routine();
        EXPECT_DOUBLE_EQ(c.field(), 0) << "a value that is no number reads as 0";
        put(nullptr);
    }
}

TEST_F(TerrainFamilySettings, AutoPensFieldsReadEmptyAsZeroAndMissingAsTheirPassDefault) {
    // The defaults for the four passes are 4, 5, 6 and 7, and each field is judged by itself. In
    // "9,,3" the first pass gets 9, the empty second field gives 0, the third gives 3, and the
    // fourth is not there at all and so keeps 7. A fifth field is ignored.
    const struct {
        const char* value;  // null: no key
        int pens[4];
    } cases[] = {
        {nullptr, {4, 5, 6, 7}},
        {"9,,3", {9, 0, 3, 7}},
        {"1,2,3,4,5", {1, 2, 3, 4}},
        {"12", {12, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        c.value ? coreSetDefault("Terrain", "AutoPens", c.value) : coreDeleteItem("Terrain", "AutoPens");
        terrainInitAutoLineCommand();
        for (int pass = 0; pass < 4; ++pass)
            EXPECT_EQ(F().autoLine.passPens[pass], c.pens[pass]) << "pass " << pass + 1;
    }
}

TEST_F(TerrainFamilySettings, AxisLettersComeFromTheLabelKeyOfTheDatabasesHemisphere) {
    // Hemisphere 1 takes its letters from NHAxisLabel and 0 from SHAxisLabel. The other
    // hemisphere's key is never a fallback: with 0 and only "E,N" stored, the letters are the
    // defaults H and V. "West,North" is cut to W and N.
    const struct {
        const char* hemisphere;
        const char* northern;  // null: no key
        const char* southern;
        char horizontal;
        char vertical;
    } cases[] = {
        {"1", "E,N", "Y,X", 'E', 'N'},          {"0", "E,N", "Y,X", 'Y', 'X'},
        {"0", "E,N", nullptr, 'H', 'V'},        {"1", nullptr, "Y,X", 'H', 'V'},
        {"0", nullptr, "Lo", 'L', 'V'},  // a first character only; the missing field keeps its default
        {"0", nullptr, "West,North", 'W', 'N'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("hemisphere ") + c.hemisphere + " NH " + (c.northern ? c.northern : "-") +
                     " SH " + (c.southern ? c.southern : "-"));
        // Set before the routine runs, because the hemisphere decides which of the two label keys
        // is read.
        SetHemisphere(c.hemisphere);
        // Both keys are written or deleted in every case, so no label is left over from the case
        // before.
        c.northern ? coreSetDefault("Global", "NHAxisLabel", c.northern)
                   : coreDeleteItem("Global", "NHAxisLabel");
        c.southern ? coreSetDefault("Global", "SHAxisLabel", c.southern)
                   : coreDeleteItem("Global", "SHAxisLabel");
        terrainInitPointCommand();
        EXPECT_EQ(F().point.horizontalAxis, c.horizontal);
        EXPECT_EQ(F().point.verticalAxis, c.vertical);
    }
}

TEST_F(TerrainFamilySettings, TheAutomaticSuffixIsTheFirstCharacterOfItsFirstField) {
    // Missing and empty differ here: without the key the suffix is 0, while an empty value gives a
    // blank. In "xy,z" the first field is "xy", of which only the x is kept.
    const struct {
        const char* value;
        char suffix;
    } cases[] = {
        {nullptr, '0'},  // the key's default text
        {"b", 'b'},
        {"xy,z", 'x'},
        {"", ' '},  // no field: a blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        c.value ? coreSetDefault("Terrain", "AutoSufx", c.value) : coreDeleteItem("Terrain", "AutoSufx");
        terrainInitPointCommand();
        EXPECT_EQ(F().point.autoSuffix, c.suffix);
    }
}

TEST_F(TerrainFamilySettings, TheAngleSeparatorIsTheFirstCharacterOrABlank) {
    // Unlike the automatic suffix, a missing key and an empty one both give a blank. Of a longer
    // value only the first character counts, so the last case gives the single quote.
    const struct {
        const char* value;
        char separator;
    } cases[] = {
        {nullptr, ' '},
        {"", ' '},
        {":", ':'},
        {"'-\"", '\''},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        c.value ? coreSetDefault("Terrain", "DMSSeparator", c.value)
                : coreDeleteItem("Terrain", "DMSSeparator");
        terrainInitGraphicalCommand();
        EXPECT_EQ(F().graphical.dmsSeparator, c.separator);
    }
}

TEST_F(TerrainFamilySettings, AGraphicalCommandsFirstNewPointIsC1) {
    // A name from an earlier run is put in first, so the test sees the routine replace it: P41
    // becomes C0, and one step makes it C1.
    std::snprintf(F().graphical.nextName, sizeof F().graphical.nextName, "P41");
    terrainInitGraphicalCommand();
    dbfIncrString(F().graphical.nextName);  // as the commands step it before use
    EXPECT_STREQ(F().graphical.nextName, "C1");
}

// Dirties every family as a command run would.
void RunEveryFamily(std::FILE* file) {
    // The values are chosen to differ from the start values checked later, since a field that
    // already held its start value would hide a routine that forgets to reset it.
    TerrainFamilies& f = terrainFamilies();
    f.autoLine.passes = 2;
    f.autoLine.fenceLoaded = 1;
    f.autoLine.deleteExisting = 1;
    std::snprintf(f.point.nextName, sizeof f.point.nextName, "K17");
    f.point.lowHeight = 10;
    f.point.highHeight = 20;
    f.contour.storeContours = 0;
    // The same open file goes into the contour, grid contour and rebuild families. A routine that
    // closed it instead of dropping the pointer would spoil the writing at the end of the test.
    f.contour.contourFile = file;
    // Braces fill the members in the order they are declared, here and in the other settings set
    // this way, so a member added or moved in those types shifts the values.
    f.crossSectionSettings = {2.5, 0, 0, 4};
    f.crossSectionTranslation.mode = 0;
    f.longSectionSettings = {3, 0, 0, 1, 0, 1, 6, 2, {7, 8}};
    f.terraceState = {'z', 1, 2.5, 1};
    f.gridVolume.gridType = 2;
    f.gridContour.storeContours = 0;
    f.gridContour.contourFile = file;
    f.gradeLine.trackToFence = 1;
    f.gradeLine.fenceOutline.SetSize(3);
    std::snprintf(f.graphical.nextName, sizeof f.graphical.nextName, "C9");
    f.graphical.picked[3] = 501;
    f.graphical.directions[2] = 1.5;
    f.graphical.distances[1] = -4;
    f.graphical.constructionPen = 7;
    f.rebuild = {file, file, 42, 1};
    // The list holds pointers because a list of plain ints would set copies and leave the latches
    // at 0. A new family with a latch has to be added here, to the list of routines and to the
    // closing loop.
    for (int* latch : {&f.autoLine.escape, &f.point.escape, &f.contour.escape, &f.crossSection.escape,
                       &f.longSection.escape, &f.surface.escape, &f.terrace.escape, &f.gridVolume.escape,
                       &f.gridContour.escape, &f.isograde.escape, &f.lineOfSight.escape, &f.graphical.escape,
                       &f.rebuild.escape})
        *latch = 1;
}

TEST_F(TerrainFamilySettings, EveryRoutinePutsItsFamilyBackToItsStartValues) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    RunEveryFamily(file);
    // No routine here bears the name of the grade line, yet its fence flag and outline are checked
    // below, so one of these routines has to clear them as well.
    for (void (*routine)() :
         {terrainInitAutoLineCommand, terrainInitPointCommand, terrainInitContourCommand,
          terrainInitCrossSectionCommand, terrainInitLongSectionCommand, terrainInitSurfaceCommand,
          terrainInitTerraceCommand, terrainInitGridVolumeCommand, terrainInitGridContourCommand,
          terrainInitIsogradeCommand, terrainInitLineOfSightCommand, terrainInitGraphicalCommand,
          terrainInitRebuildCommand})
        routine();

    const TerrainFamilies& f = F();
    EXPECT_EQ(f.autoLine.passes, 4);
    EXPECT_EQ(f.autoLine.fenceLoaded, 0);
    EXPECT_EQ(f.autoLine.deleteExisting, 0);
    EXPECT_STREQ(f.point.nextName, "C1");
    EXPECT_EQ(f.point.lowHeight, -9999);
    EXPECT_EQ(f.point.highHeight, 9999);
    EXPECT_EQ(f.contour.storeContours, 1);
    EXPECT_EQ(f.contour.contourFile, nullptr);
    EXPECT_EQ(f.crossSectionSettings.interval, 10);
    EXPECT_EQ(f.crossSectionSettings.storeToRoadLayer, 1);
    EXPECT_EQ(f.crossSectionSettings.breakLines, 1);
    EXPECT_EQ(f.crossSectionSettings.minDistance, 0);
    EXPECT_EQ(f.crossSectionTranslation.mode, 2);
    // The long section starts with three switches on, storing to the road layer, working from
    // lines and height bend points; its other checked fields are zero or empty.
    const LongSectionSettings& ls = f.longSectionSettings;
    EXPECT_EQ(ls.mode, 0);
    EXPECT_EQ(ls.storeToRoadLayer, 1);
    EXPECT_EQ(ls.fromLines, 1);
    EXPECT_EQ(ls.bendPointsByChainage, 0);
    EXPECT_EQ(ls.heightBendPoints, 1);
    EXPECT_EQ(ls.saveToAscii, 0);
    EXPECT_EQ(ls.minDistance, 0);
    EXPECT_TRUE(ls.bendPoints.empty());
    EXPECT_EQ(f.terraceState.bankSuffix, 'a');
    EXPECT_EQ(f.terraceState.addElevation, 0);
    EXPECT_EQ(f.terraceState.elevationConstant, 0);
    EXPECT_EQ(f.terraceState.addSerial, 0);
    EXPECT_EQ(f.gridVolume.gridType, kGridSingleSurface);
    EXPECT_EQ(f.gridContour.storeContours, 1);
    EXPECT_EQ(f.gridContour.contourFile, nullptr);
    EXPECT_EQ(f.gradeLine.trackToFence, 0);
    EXPECT_TRUE(f.gradeLine.fenceOutline.IsEmpty());
    // One name earlier than the C1 of the point family, as the graphical commands step the name
    // before they use it.
    EXPECT_STREQ(f.graphical.nextName, "C0");
    // One dirtied slot stands for its whole array here and in the next two checks.
    EXPECT_EQ(f.graphical.picked[3], 0u);
    EXPECT_EQ(f.graphical.directions[2], 0);
    EXPECT_EQ(f.graphical.distances[1], 0);
    EXPECT_EQ(f.graphical.constructionPen, 1);
    EXPECT_EQ(f.rebuild.damagedFile, nullptr);
    EXPECT_EQ(f.rebuild.workFile, nullptr);
    EXPECT_EQ(f.rebuild.records, 0);
    for (int latch :
         {f.autoLine.escape, f.point.escape, f.contour.escape, f.crossSection.escape, f.longSection.escape,
          f.surface.escape, f.terrace.escape, f.gridVolume.escape, f.gridContour.escape, f.isograde.escape,
          f.lineOfSight.escape, f.graphical.escape, f.rebuild.escape})
        EXPECT_EQ(latch, 0);

    // The handles were forgotten, not closed: the file is still the test's.
    EXPECT_GT(std::fputs("still open", file), 0);
    // Closing a file from std::tmpfile also removes it, so the test leaves nothing behind.
    EXPECT_EQ(std::fclose(file), 0);
}

// The string drag starts through the terrace routine, so that routine clears
// the Escape latch the string commands share; the others leave it alone.
TEST_F(TerrainFamilySettings, TheTerraceRoutineClearsTheSharedEscapeLatch) {
    terrainEscapeFlag() = 1;
    // The contour routine has to come first, while the latch is still set. After the terrace
    // routine the latch would be 0 whether or not the contour routine touched it.
    terrainInitContourCommand();
    EXPECT_EQ(terrainEscapeFlag(), 1);
    terrainInitTerraceCommand();
    EXPECT_EQ(terrainEscapeFlag(), 0);
}

}  // namespace
