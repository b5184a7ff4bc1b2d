#include "shell/module_resets.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "shell/module_values.h"

namespace {

constexpr int kListSize = 128;

// A comma list: the program defaults' or the project's text of the key.
struct ListValue {
    char text[256] = {};
    int Int(int field, int fallback) const { return coreGetFieldInt(text, fallback, field, ','); }
    double Double(int field, double fallback) const { return coreGetFieldDouble(text, fallback, field, ','); }
};

ListValue ProgramList(const char* section, const char* key, const char* fallback = "") {
    ListValue list;
    coreGetDefault(section, key, fallback, list.text, kListSize);
    return list;
}

ListValue JobList(const char* section, const char* key) {
    ListValue list;
    coreGetJobDefault(section, key, "", list.text, kListSize);
    return list;
}

short ProgramSurface(const char* key, int fallback) {
    return static_cast<short>(coreGetDefaultInt("Global", key, fallback));
}

short JobLayer(const char* section, const char* key, int fallback) {
    return static_cast<short>(coreGetJobDefaultInt(section, key, fallback));
}

}  // namespace

RoadModuleValues& roadModules() {
    static RoadModuleValues values;
    return values;
}

void InitSectionEditGlobals() {
    SectionEditValues& v = roadModules().sectionEdit = {};
    v.openChainage = LoadRoadRange(100.0, false).start;
    v.liveLine = coreGetJobDefaultInt("Vazuv", "LiveLine", 0);
}

void InitSectionGlobals() {
    SectionValues& v = roadModules().section = {};
    v.surface = ProgramSurface("Surf1", 4);
}

void InitHorizontalGlobals() {
    HorizontalValues& v = roadModules().horizontal = {};
    v.maxRows = roadRecordLimit("MaxHorCurve", 200);
    v.axes = roadAxisLetters();
    // A character code kept in one byte.
    v.delimiter = static_cast<char>(coreGetDefaultInt("Global", "Delimiter", ','));
    v.elementMode = coreGetDefaultInt("Vazuv", "Horizontal", 0);
    v.centreLinePen = coreGetDefaultInt("Vazuv", "CLPen", 14);
    v.dmsSeparator = roadDmsSeparator();
}

void InitVerticalGlobals() {
    VerticalValues& v = roadModules().vertical = {};
    v.display = coreGetDefaultInt("Vazuv", "Vertical", 0);
    const ListValue pens = ProgramList("Vazuv", "VertPens");
    const ListValue grids = ProgramList("Vazuv", "Grids");
    v.pens = {pens.Int(1, 1), pens.Int(2, 4), grids.Int(3, 1)};
    v.showVpi = coreGetDefaultInt("Vazuv", "ShowVPI", 0);
    v.maxRows = roadRecordLimit("MaxVerCurve", 200);
    v.spreadFocus = coreGetDefaultInt("Vazuv", "VertSpreadFocus", 0);
}

void InitEdgeGlobals() {
    EdgeValues& v = roadModules().edge = {};
    ListValue straight;
    dbfGetRoadDefault("DesignCriteria", "StraightSuper", "-2.0,-2.0", straight.text, sizeof straight.text);
    v.straightLeft = straight.Double(1, -2.0);
    v.straightRight = straight.Double(2, -2.0);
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
    IndexValues& v = roadModules().index = {};
    v.currentLayer = JobLayer("Vazuv", "WorkSurf", 1);
    v.destinationLayer = JobLayer("Vazuv", "BaseSurf", 2);
    v.range = LoadRoadRange(100.0, false);
    v.axes = roadAxisLetters();
}

void InitConstructionGlobals() {
    ConstructionValues& v = roadModules().construction = {};
    v.axes = roadAxisLetters();
}

void InitIntersectionGlobals() {
    IntersectionValues& v = roadModules().intersection = {};
    const ListValue pens = ProgramList("Vazuv", "IntersectionPens");
    v.pens = {pens.Int(1, 2), pens.Int(2, 3), pens.Int(3, 4)};
    v.dmsSeparator = roadDmsSeparator();
    v.axes = roadAxisLetters();
}

void InitPipeGlobals() {
    PipeValues& v = roadModules().pipe = {};
    for (int n = 0; n < static_cast<int>(v.lines.size()); ++n) {
        char key[8];
        std::snprintf(key, sizeof key, "Line%d", n + 1);
        const ListValue line = JobList("PipeLines", key);
        v.lines[n] = {line.Int(1, 0), line.Int(2, 1), static_cast<short>(line.Int(3, 1))};
    }
    char design[260];
    dbfFileName(design, "des", 32, 0);
    v.designFile = design;
    const ListValue pens = ProgramList("Vazuv", "PipePens");
    v.pens = {pens.Int(1, 1), pens.Int(2, 3), pens.Int(3, 4)};
    v.maxRows = roadRecordLimit("MaxPipe", 500);
    v.groundLayer = JobLayer("Pipes", "BaseSurf", 1);
    v.minDepth = coreGetJobDefaultDouble("Pipes", "MinDepth", 0.5);
    v.spreadFocus = coreGetDefaultInt("Vazuv", "PipeSpreadFocus", 0);
    // Line 1 is always the pipes' own line, whatever was stored for it.
    v.lines[0] = {1, v.pens[1], v.groundLayer};
}

void InitSolidifyGlobals() {
    SolidifyValues& v = roadModules().solidify = {};
    v.firstSurface = ProgramSurface("Surf1", 4);
    v.secondSurface = ProgramSurface("Surf2", 5);
}

void InitTemplateGlobals() {
    TemplateValues& v = roadModules().templates = {};
    // "5,6" stands for a missing key; 1 and 2 for fields a stored key lacks.
    const ListValue pens = ProgramList("Vazuv", "TempPens", "5,6");
    v.pens = {pens.Int(1, 1), pens.Int(2, 2)};
}
