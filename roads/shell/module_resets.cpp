/*
 * Sets the starting values of the road modules, all held in one shared RoadModuleValues object.
 * Most resets assign an empty value to their module's part, which brings back the defaults of its
 * struct, and then overwrite some members from program, job or design settings. The edge and
 * setting-out resets assign single members instead, because the rest must outlive them. A setting
 * changed later shows here only when the reset or loader that reads it runs again.
 */
#include "shell/module_resets.h"

#include <cmath>

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "shell/module_values.h"
#include "shell/setting_list.h"

namespace {

short ProgramSurface(const char* key, int fallback) {
    return static_cast<short>(coreGetDefaultInt("Global", key, fallback));
}

}  // namespace

// Built at the first call and kept until the program ends. The resets assign into this object and
// never replace it, so references to its parts stay valid, but they see the new values.
RoadModuleValues& roadModules() {
    static RoadModuleValues values;
    return values;
}

void InitSectionEditGlobals() {
    // The assignment clears the part first and yields the part itself, which v then refers to. The
    // other resets of this form work the same way.
    SectionEditValues& v = roadModules().sectionEdit = {};
    v.openChainage = LoadRoadRange(100.0, false).start;
    // A line the ten do not have is taken as line 1, as the line dialog shows it.
    const int live = coreGetJobDefaultInt("Vazuv", "LiveLine", 0);
    // Keeps liveLine usable as an index into the ten lines: a stored 10 or -1 becomes 0.
    v.liveLine = live >= 0 && live < kSectionLines ? live : 0;
}

void InitSectionGlobals() {
    SectionValues& v = roadModules().section = {};
    v.surface = ProgramSurface("Surf1", 4);
}

int roadElementMethodSetting() {
    return coreGetDefaultInt("Vazuv", "Horizontal", 0);
}

void InitHorizontalGlobals() {
    HorizontalValues& v = roadModules().horizontal = {};
    v.maxRows = roadRecordLimit("MaxHorCurve", 200);
    v.axes = roadAxisLetters();
    // A character code kept in one byte.
    v.delimiter = static_cast<char>(coreGetDefaultInt("Global", "Delimiter", ','));
    v.elementMode = roadElementMethodSetting();
    v.centreLinePen = coreGetDefaultInt("Vazuv", "CLPen", 14);
    v.dmsSeparator = roadDmsSeparator();
}

void InitVerticalGlobals() {
    VerticalValues& v = roadModules().vertical = {};
    v.display = coreGetDefaultInt("Vazuv", "Vertical", 0);
    const SettingList pens = SettingList::Program("Vazuv", "VertPens");
    const SettingList grids = SettingList::Program("Vazuv", "Grids");
    // Three values from two settings: the first two are fields 1 and 2 of VertPens, the last is
    // field 3 of Grids.
    v.pens = {pens.Int(1, 1), pens.Int(2, 4), grids.Int(3, 1)};
    v.showVpi = coreGetDefaultInt("Vazuv", "ShowVPI", 0);
    v.maxRows = roadRecordLimit("MaxVerCurve", 200);
    v.spreadFocus = coreGetDefaultInt("Vazuv", "VertSpreadFocus", 0);
}

// Changes just the two crossfalls, so it can run in the middle of an edge session without
// disturbing the module's other values.
void LoadStraightCrossfalls() {
    EdgeValues& v = roadModules().edge;
    const SettingList straight = SettingList::Design("DesignCriteria", "StraightSuper", "-2.0,-2.0", 256);
    v.straightLeft = straight.Double(1, -2.0);
    v.straightRight = straight.Double(2, -2.0);
    // A crossfall that is no number would make every level none.
    for (double* side : {&v.straightLeft, &v.straightRight})
        if (!std::isfinite(*side) || std::fabs(*side) > 1e9)
            *side = -2.0;
}

// Not cleared with an empty value as the other modules are: that would wipe the level layer, work
// depth, kerb choice and range, which are set before this runs.
void InitEdgeGlobals() {
    EdgeValues& v = roadModules().edge;
    v.editMode = 0;
    v.escape = 0;
    v.changed = 0;
    LoadStraightCrossfalls();
    v.trhFormat = coreGetDefaultInt("Vazuv", "TRHFormat", 1);
    v.maxRows = roadRecordLimit("EdgeControl", 200);
    v.spreadFocus = coreGetDefaultInt("Vazuv", "EdgeSpreadFocus", 0);
}

void InitAreaVolGlobals() {
    AreaVolValues& v = roadModules().areaVol = {};
    v.firstSurface = ProgramSurface("Surf1", 4);
    v.secondSurface = ProgramSurface("Surf2", 5);
}

void InitVolumeGlobals() {
    roadModules().volume = {};
}

void InitIndexGlobals() {
    ChainageIndexSettings& v = roadModules().index = {};
    v.workLayer = roadJobLayer("Vazuv", "WorkSurf", 1);
    v.destinationLayer = roadJobLayer("Vazuv", "BaseSurf", 2);
    v.range = LoadRoadRange(100.0, false);
    v.axes = roadAxisLetters();
}

void InitConstructionGlobals() {
    ConstructionValues& v = roadModules().construction = {};
    v.axes = roadAxisLetters();
}

void InitSetOutGlobals() {
    // Clearing the whole part here, as InitConstructionGlobals does, would lose the axis letters
    // and the distances and tolerances last entered. The headings also stay, though the layer
    // count returns to 0.
    ConstructionValues& v = roadModules().construction;
    v.command = 0;
    v.escape = 0;
    v.offsetCount = 0;
    v.layerCount = 0;
    v.spreadsheet = 0;
}

void InitIntersectionGlobals() {
    IntersectionValues& v = roadModules().intersection = {};
    const SettingList pens = SettingList::Program("Vazuv", "IntersectionPens");
    v.pens = {pens.Int(1, 2), pens.Int(2, 3), pens.Int(3, 4)};
    v.dmsSeparator = roadDmsSeparator();
    v.axes = roadAxisLetters();
}

void InitPipeGlobals() {
    PipeValues& v = roadModules().pipe = {};
    for (int n = 0; n < static_cast<int>(v.lines.size()); ++n) {
        char key[16];
        // The keys count from 1 and the array from 0, so Line1 to Line4 fill lines[0] to lines[3].
        std::snprintf(key, sizeof key, "Line%d", n + 1);
        const SettingList line = SettingList::Job("PipeLines", key);
        v.lines[n] = {line.Int(1, 0), line.Int(2, 1), static_cast<short>(line.Int(3, 1))};
    }
    char design[260];
    dbfFileName(design, "des", 32, 0);
    v.designFile = design;
    const SettingList pens = SettingList::Program("Vazuv", "PipePens");
    v.pens = {pens.Int(1, 1), pens.Int(2, 3), pens.Int(3, 4)};
    v.maxRows = roadRecordLimit("MaxPipe", 500);
    v.groundLayer = roadJobLayer("Pipes", "BaseSurf", 1);
    v.minDepth = coreGetJobDefaultDouble("Pipes", "MinDepth", 0.5);
    // Has to come after the loop, which would overwrite it, and after the pens and ground layer it
    // copies. With no pens stored it is shown with pen 3 on the ground layer.
    v.spreadFocus = coreGetDefaultInt("Vazuv", "PipeSpreadFocus", 0);
    // Line 1 is always the pipes' own line, whatever was stored for it.
    v.lines[0] = {1, v.pens[1], v.groundLayer};
}

// Starts from the same two program keys and fallbacks as InitAreaVolGlobals, so both modules begin
// with the same pair of surfaces.
void InitSolidifyGlobals() {
    SolidifyValues& v = roadModules().solidify = {};
    v.firstSurface = ProgramSurface("Surf1", 4);
    v.secondSurface = ProgramSurface("Surf2", 5);
}

void InitTemplateGlobals() {
    TemplateValues& v = roadModules().templates = {};
    // "5,6" stands for a missing key; 1 and 2 for fields a stored key lacks.
    const SettingList pens = SettingList::Program("Vazuv", "TempPens", "5,6");
    // With the key missing the pens are 5 and 6; a stored "7" gives 7 and 2.
    v.pens = {pens.Int(1, 1), pens.Int(2, 2)};
}
