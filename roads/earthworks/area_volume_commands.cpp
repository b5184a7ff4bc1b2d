/*
 * Carries out the area, volume and kerb commands on the one CAreaVolume engine. A command gets the
 * engine from AreaVolumeEngine, which also opens the road. An area command then writes its mode
 * into the state from areaVolEngine(), calls StartAreaRun and hands over to RunRange; a volume
 * command sets the mode in the volume settings instead. StartAreaRun marks the road busy, so
 * whatever follows it has to free the road on every way out. The engine and its mode outlive the
 * command, and the road reserve command depends on both.
 */
#include "roads/road_earthworks.h"

#include <memory>
#include <new>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "earthworks/area_volume.h"
#include "earthworks/kerb_listing.h"
#include "earthworks/layerwork_volumes.h"
#include "edges/edge_dialog_runners.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_expert.h"
#include "roads/road_solidify.h"
#include "runners/earthworks_runners.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_settings.h"
#include "shell/road_state.h"
#include "terrain/cross_sections.h"

namespace {

// The engine with the road's work files open; null when there is no
// terrain, or when a running road function may not be abandoned.
CAreaVolume* AreaVolumeEngine() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (!dbfTerrainIsOpen())
        return nullptr;
    // This is a reference to the shared slot, not a copy, so the assignment below is what makes
    // the new engine known to later commands. When the allocation fails the slot stays null and
    // the next command tries again.
    CAreaVolume*& object = areaVolumeObject();
    if (object != nullptr) {
        // The kerb and volume commands close the road but keep the engine, so an engine that
        // already exists needs the road opened again before use.
        dbfRoadOpen();
        return object;
    }
    if (!dbfRoadChangeOrExit())
        return nullptr;
    try {
        object = new CAreaVolume();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return object;
}

// What every area run starts from: a hand-edited section offered for
// saving, the road busy, the road window of a manual optimisation closed,
// empty sections and both batters with the ground's extensions removed.
void StartAreaRun(CAreaVolume& engine) {
    AreaVolEngineState& state = areaVolEngine();
    // This has to come first: the lines below clear sectionChanged and empty both sections, and a
    // hand-edited section would be lost before it could be offered for saving.
    engine.SaveChangedSection();
    dbfRoadSetBusyFlag(1);
    state.sectionChanged = 0;
    state.sectionDrag = 0;
    if (state.manualActive) {
        dbfCloseRoadWindow();
        char empty[1] = {'\0'};
        dbfRoadDisplayPrompt(empty);
    }
    state.manualActive = 0;
    // Once set, escape holds for the rest of a run, so a run that was stopped would stop the next
    // one too if it were not cleared here.
    state.escape = 0;
    engine.batterSection.count = 0;
    engine.baseSection.count = 0;
    engine.batterRecord.leftBatter = 1;
    engine.batterRecord.rightBatter = 1;
    engine.batterRecord.removeExtensions = 1;
}

}  // namespace

void roadAreaVolApplyStrTem() {}

int roadApplyTemplateStep(int interactive) {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (!dbfTerrainIsOpen())
        return 0;
    int skewLevels = 0;
    int skewGround = 0;
    dbfRoadGetSkewFlags(skewLevels, skewGround);
    // The question is asked only when the ground flag is set, and the flag is cleared only when
    // the answer is Yes and the extraction succeeds. On No or a failed extraction it stays set and
    // is written back below.
    if (skewGround &&
        MessageBox(nullptr, "You have Skew sections. Do you want to re-extract ground cross sections?",
                   "Extract Cross Section", MB_YESNO | MB_ICONQUESTION) == IDYES &&
        terrainCrossExtract())
        skewGround = 0;
    dbfRoadSetSkewFlags(skewLevels, skewGround);
    if (skewLevels && MessageBox(nullptr, "You have Skew sections. Do you want to re-generate edge levels?",
                                 "Generate Edge Levels", MB_YESNO | MB_ICONQUESTION) == IDYES)
        roadEdgeGenerateLevels();

    // Both skew questions are settled before the engine is fetched, so the run works on sections
    // and edge levels as the answers left them.
    dbfRoadInit(1, 0);
    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return 0;
    areaVolEngine().mode = kAreaVolApplyTemplate;
    StartAreaRun(*engine);
    AreaVolValues& v = roadModules().areaVol;
    if (!interactive) {
        // Without a dialog the layers and the solidify setting come from the project's defaults. A
        // batter layer of 0 has been refused with a message already, so all that is left is to
        // free the road that StartAreaRun marked busy.
        v.baseLayer = LoadApplySurface("ApplyBaseSurf", "BaseSurf", 1);
        v.batterLayer = roadAreaVolRunBatterLayer();
        v.autoSolidify = coreGetJobDefaultInt("Vazuv", "AutoSolidify", 0);
        if (v.batterLayer == 0) {
            dbfRoadSetBusyFlag(0);
            return 0;
        }
    }
    CCadWindow* cad = roadState().cad;
    const int started = engine->RunRange(interactive);
    // Redrawing is held off while skew sections and layerworks are worked, then allowed again with
    // one refresh. No return may be put between here and that refresh, or the window would stay
    // frozen.
    if (cad != nullptr)
        cad->gsSetCanRedraw(false);
    // Only a run that counts as done goes on with the road's later steps.
    const int done = started && areaVolEngine().runDone;
    if (done) {
        engine->UpdateSkewSections();
        if (v.autoSolidify != 0) {
            if (cad != nullptr)
                cad->gsSetPrompt("Solidify Layerworks");
            SolidifyLayerworks(0);
        }
        SetProcessDone(7);
        dbfRoadSetSkewFlags(skewLevels, skewGround);
    }
    if (cad != nullptr) {
        cad->gsSetCanRedraw(true);
        cad->gsRefresh();
    }
    dbfRoadSetBusyFlag(0);
    return done;
}

int roadAreaVolApplySingleTem() {
    if (CCadWindow* cad = roadState().cad)
        cad->EndFunc();
    AreaVolValues& v = roadModules().areaVol;
    v.baseLayer = LoadApplySurface("ApplyBaseSurf", "BaseSurf", 1);
    char range[256];
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    // Fields count from 1, so a Range of "100,250" gives start 100 and stop 250. Only the start is
    // used before the run, to find the section tested below.
    const ChainageRange asked{coreGetFieldDouble(range, 0.0, 1, ','), coreGetFieldDouble(range, 0.0, 2, ',')};

    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return 0;
    v.batterLayer = roadAreaVolRunBatterLayer();
    if (v.batterLayer == 0)
        return 0;
    int skewLevels = 0;
    int skewGround = 0;
    dbfRoadGetSkewFlags(skewLevels, skewGround);
    // The search writes the chainage it finds back into at. The batter layer must hold a section
    // with points there, otherwise the command ends with 0. As this is tested before StartAreaRun,
    // these early returns have no busy flag to clear and leave the engine's mode and sections
    // untouched.
    double at = asked.start;
    dbfFindChainage(at, 1);
    auto first = std::make_unique<XSECTION>();
    first->capacity = kSectionCapacity;
    first->count = 0;
    if (at == kNoChainage || !dbfGrabSect(at, v.batterLayer, first.get()) || first->count == 0)
        return 0;

    areaVolEngine().mode = kAreaVolApplyTemplate;
    StartAreaRun(*engine);
    v.autoSolidify = coreGetJobDefaultInt("Vazuv", "AutoSolidify", 0);
    const int started = engine->RunRange(0);
    int done = 0;
    if (started) {
        engine->UpdateSkewSections();
        // A run can start and still not count as done, for instance when its last section failed.
        // Here skew sections are updated and 1 is returned for any run that started, while process
        // step 7 needs runDone as well. roadApplyTemplateStep is stricter and makes all of these
        // depend on runDone.
        done = areaVolEngine().runDone;
    }
    dbfRoadSetBusyFlag(0);
    if (done)
        SetProcessDone(7);
    if (started)
        dbfRoadSetSkewFlags(1, skewGround);
    v.range = asked;
    return started;
}

void roadAreaVolManualOptimize() {
    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return;
    AreaVolEngineState& state = areaVolEngine();
    // The mode stays in force after this function returns. roadAreaVolRoadReserves looks for it
    // and refuses to work once another area command has replaced it.
    state.mode = kAreaVolManualOptimise;
    engine->SaveChangedSection();
    // The road stays free and its window as it is: the view moves on to the
    // section the command starts at.
    state.sectionChanged = 0;
    state.sectionDrag = 0;
    state.manualActive = 0;
    state.escape = 0;
    engine->batterSection.count = 0;
    engine->baseSection.count = 0;
    engine->batterRecord.leftBatter = 1;
    engine->batterRecord.rightBatter = 1;
    engine->batterRecord.removeExtensions = 1;
    engine->StartManualOptimise();
}

void roadAreaVolKerbQuantities() {
    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return;
    StartAreaRun(*engine);
    if (DisplayEdgeRangeDetailsDlg(0)) {
        const EdgeValues& v = roadModules().edge;
        // When the output window is absent or its Setup returns 0, the pointer is null and the
        // listing runs without printing.
        COutputWnd* report = roadState().output;
        if (report != nullptr && !report->Setup(1))
            report = nullptr;
        // The kerb list is made on first use and then belongs to the engine. It can be used again
        // for each listing because roadListKerbQuantities empties it before reading the kerb
        // files.
        if (engine->kerbList == nullptr)
            engine->kerbList = new UI_LIST;
        roadListKerbQuantities(*engine->kerbList, v.range.start, v.range.stop, v.levelLayer, report);
    }
    dbfRoadSetBusyFlag(0);
    dbfRoadClose();
}

namespace {

// An area word's run over the range its dialog gives: the engine, the mode,
// the common start, then the run; the skew sections of a range whose batters were set follow their
// square neighbours.
void AreaWord(int mode, int (*before)() = nullptr) {
    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return;
    areaVolEngine().mode = mode;
    StartAreaRun(*engine);
    // The optional step runs after the common start and can call the run off by returning 0, as a
    // dialog does on Cancel. The busy flag is cleared below in either case.
    if (before == nullptr || before() != 0) {
        const int started = engine->RunRange(1);
        if (started && mode == kAreaVolSetBatters)
            engine->UpdateSkewSections();
    }
    dbfRoadSetBusyFlag(0);
}

void VolumeWord(int mode) {
    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return;
    // The mode is set after the globals are initialised, so it holds whatever that call leaves in
    // the settings. It goes into the volume settings; the engine state's own mode is not changed.
    InitVolumeGlobals();
    roadModules().volume.mode = mode;
    engine->RunVolumes();
    dbfRoadClose();
}

}  // namespace

void roadAreaVolMassHaulVolume() {
    VolumeWord(kAreaVolMassHaul);
}

void roadAreaVolCumulativeVolume() {
    VolumeWord(kAreaVolCumulative);
}

void roadAreaVolSetBatters() {
    AreaWord(kAreaVolSetBatters);
}

void roadAreaVolDumpArea() {
    AreaWord(kAreaVolDumpArea);
}

void roadAreaVolDamArea() {
    AreaWord(kAreaVolDamArea);
}

void roadAreaVolConnectExtremities() {
    AreaWord(kAreaVolConnectExtremities);
}

void roadAreaVolAddTemplate() {
    AreaWord(kAreaVolAddTemplate, &DisplayAVTemplateDetailsDlg);
}

void roadAreaVolAutomaticOptimize() {
    // The plan stops following manual optimisation's section.
    AreaWord(kAreaVolAutoOptimise, [] {
        // This is done as the step before the run, so a command that gets no engine leaves follow
        // as it was. The 1 lets the run go ahead.
        roadModules().areaVol.follow = 0;
        return 1;
    });
}

void roadAreaVolRecalculate() {
    AreaWord(kAreaVolRecalculate);
}

void roadAreaVolRecalculateAreas() {
    AreaWord(kAreaVolRecalculateAreas);
}

void roadAreaVolUseIndex() {
    AreaWord(kAreaVolUseIndex);
}

void roadAreaFootPrint() {
    AreaWord(kAreaVolFootprint);
}

void roadAreaVolRoadReserves() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (!dbfTerrainIsOpen())
        return;
    // The reserve is drawn with the section manual optimisation shows.
    if (areaVolumeObject() == nullptr || areaVolEngine().mode != kAreaVolManualOptimise) {
        ErrorMessage("Function only available during Manual Optimise");
        return;
    }
    DisplayRoadReserveDlg(0);
    dbfRoadRefresh();
}

void roadAreaVolLayerworkVolume() {
    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return;
    InitVolumeGlobals();
    roadModules().volume.mode = kAreaVolLayerwork;
    RunLayerworkVolumes(*engine);
    dbfRoadSetBusyFlag(0);
    if (CCadWindow* cad = roadState().cad)
        cad->SetAbortFlag(true);
    dbfRoadClose();
}
