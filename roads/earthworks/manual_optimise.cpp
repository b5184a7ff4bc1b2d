// Manual optimisation: one section at a time in the road window, its design
// dragged or stepped up, down, left or right, the batters applied again from
// the section's templates after every move, and the section offered for
// saving before the view leaves it.

#include "earthworks/manual_optimise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_tracking.h"
#include "database/road/alignment_geometry.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/section_points.h"
#include "earthworks/area_volume.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "runners/earthworks_runners.h"
#include "runners/section_runners.h"
#include "sections/section_editor.h"
#include "sections/section_editor_state.h"
#include "shell/av_vertical_move_dlg.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

// Serves as the least move that counts, as the margin for a nearer point, and as the distance from
// offset 0 within which a point is on the centre line.
constexpr double kTolerance = 1e-12;
// The road's design levels, written by level generation.
constexpr short kDesignLevelLayer = 128;
constexpr int kCentreLinePen = 1;
constexpr int kReservePen = 3;

constexpr const char* kStartPrompt =
    "Click on section, or use arrow keys to start adjusting (Right click to change optimization plane)";
constexpr const char* kAdjustPrompt = "Click on section to start adjusting (Right click to change optimization plane)";

enum : int {
    kKeyEscape = 27,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyVerticalPlane = 120,
    kKeyHorizontalPlane = 121,
};

// Shows the text in both places, the road window and the CAD prompt. The road window gets a local
// copy, cut at 127 characters.
void Prompt(const char* text) {
    char line[128];
    std::snprintf(line, sizeof line, "%s", text);
    dbfRoadDisplayPrompt(line);
    RdSetPrompt(text);
    RdShowPrompt();
}

void EmptyCadPrompt() {
    RdSetPrompt("");
    RdShowPrompt();
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Exclusive-or drawing means that a second call with the same section wipes out the first. Callers
// therefore draw once before they change batterSection and once after; a change without the first
// call would leave the old line standing. The draw mode stays exclusive-or afterwards.
void DrawBatter(CAreaVolume& engine) {
    dbfRoadSetDrawMode(kSectionDrawXor);
    dbfRoadPlotSection(roadModules().areaVol.secondSurface, engine.batterSection, 0, 1, 0);
}

void ApplyTemplates(CAreaVolume& engine) {
    // The copy has to be taken before the batters are applied, because Drag starts again from this
    // state on the next cursor move.
    engine.baseBackup = engine.batterSection;
    roadCalcPricks(&engine.batterRecord, engine.templates, &engine.baseSection, &engine.batterSection,
                   engine.referencePoint);
}

// The section of the chainage prepared afresh from the road file; 1 when
// it could be.
int PrepareAt(CAreaVolume& engine, double chainage) {
    double at = chainage;
    const unsigned number = dbfFindChainage(at, 1);
    if (number == 0 || at == kNoChainage)
        return 0;
    CHGBASE record{};
    dbfGrabChg(number, &record);
    // The record is prepared under the chainage that was asked for, whatever value the lookup or
    // the stored record carries.
    record.chainage = chainage;
    if (!engine.PrepareSection(&record))
        return 0;
    // Reached only with a prepared section; after a 0 return no templates have been applied.
    ApplyTemplates(engine);
    return 1;
}

// The section's position in plan, and with follow set the CAD window
// panned, unchanged in size, onto it when it lies outside.
void ShowOnPlan(double chainage) {
    double at = chainage;
    const unsigned number = dbfFindChainage(at, 1);
    const RoadReserve& reserve = roadModules().areaVol.reserve;
    if (number == 0 || at == kNoChainage || !sectionMarkOnPlan(number, reserve.startLeft, reserve.startRight))
        return;
    dbfRoadSetCursorPos({0, 0});
    if (roadModules().areaVol.follow != 0)
        sectionFollowOnPlan(number);
}

void Page(CAreaVolume& engine, int key) {
    // An earlier DrawBatter may have left the window in exclusive-or mode.
    dbfRoadSetDrawMode(kSectionDrawNormal);
    engine.StepSection(key);
    if (engine.CheckDesignLevel(&engine.batterSection))
        Prompt(kAdjustPrompt);
    // At either end of the road StepSection leaves sectionChainage() alone, so the plan goes on
    // showing the section in view.
    ShowOnPlan(sectionChainage());
}

// Up, Down, Left, Right: the section moved at once by the increment (with
// Shift) or by the step the movement dialog asks for. A cancelled dialog
// moves nothing and leaves the section's changed mark as it was.
void ArrowStep(CAreaVolume& engine, int key, int shift) {
    AreaVolEngineState& state = areaVolEngine();
    const bool vertical = key == kKeyUp || key == kKeyDown;
    // Wipes the section at its old place. The matching call below draws it again even when nothing
    // moved, so both must run on every path.
    DrawBatter(engine);
    double amount = 0;
    if (shift) {
        amount = roadManualOptimiseIncrement();
    } else {
        const char* label = key == kKeyUp     ? "Move Section UP"
                            : key == kKeyDown ? "Move Section DOWN"
                            : key == kKeyRight ? "Move Section RIGHT"
                                               : "Move Section LEFT";
        amount = DisplayAVVerticalMove(label, vertical ? 1 : 0);
    }
    // The step is asked for as an amount in the key's own direction; levels fall for Down and
    // offsets fall for Left. A step of 0.1 on Down takes a level of 52.3 to 52.2.
    if (key == kKeyDown || key == kKeyLeft)
        amount = -amount;
    if (std::fabs(amount) >= kTolerance) {
        XSECTION& s = engine.batterSection;
        for (int i = 0; i < s.count; ++i)
            (vertical ? s.points[i].elevation : s.points[i].offset) += amount;
        ApplyTemplates(engine);
        state.sectionChanged = 1;
    }
    DrawBatter(engine);
    engine.CheckDesignLevel(&engine.batterSection);
}

void Pick(CAreaVolume& engine) {
    AreaVolEngineState& state = areaVolEngine();
    ManualOptimiseState& m = manualOptimise();
    state.sectionDrag = 1;
    // ManualOptimiseHook has just put the cursor position into the anchor. It is replaced by the
    // nearest section point and the cursor is set there, so the drag starts on the section and not
    // beside it.
    m.anchor = NearestSectionPoint(m.anchor.x, m.anchor.y, engine.batterSection);
    dbfRoadSetCursorPos(m.anchor);
    Prompt("Indicate new position for section");
}

void Drop(CAreaVolume& engine) {
    AreaVolEngineState& state = areaVolEngine();
    // Ending the drag is what fixes the section: it stays where the last Drag put it, and only its
    // figures are worked out here.
    state.sectionDrag = 0;
    SectionResult& r = state.result;
    // The result record is shared and is cleared before the banks and areas are calculated, so
    // that the listing shows this section alone.
    r.cutArea = r.fillArea = r.cutStrip = r.fillStrip = 0;
    engine.CalcBanks();
    engine.CalcAreas(&engine.baseSection, &engine.batterSection);
    engine.chainage = engine.batterSection.chainage;
    engine.ListSection();
    state.sectionChanged = 1;
    Prompt(kStartPrompt);
}

// The section follows the cursor: its middle point onto the cursor's level
// (or offset), from where it was last put without its batters.
void Drag(CAreaVolume& engine) {
    const ManualOptimiseState& m = manualOptimise();
    DrawBatter(engine);
    XSECTION& s = engine.batterSection;
    // Every cursor move starts from the section without its batters. Shifting the drawn section
    // instead would carry the batters of the previous place along.
    s = engine.baseBackup;
    if (s.count > 0) {
        const SECTMEM& middle = s.points[s.count / 2];
        const bool vertical = roadModules().areaVol.verticalMove != 0;
        // The shift is measured afresh from the cursor each time, so small moves do not build up
        // an error. With five points the middle one is index 2; if it stands at 50.0 and the
        // cursor at 50.6, all points go up by 0.6.
        const double shift = vertical ? m.anchor.y - middle.elevation : m.anchor.x - middle.offset;
        manualOptimise().shift = shift;
        for (int i = 0; i < s.count; ++i)
            (vertical ? s.points[i].elevation : s.points[i].offset) += shift;
    }
    ApplyTemplates(engine);
    DrawBatter(engine);
    engine.CheckDesignLevel(&engine.batterSection);
}

// The move given up: the section as the road file holds it.
void CancelMove(CAreaVolume& engine) {
    AreaVolEngineState& state = areaVolEngine();
    dbfRoadSetDrawMode(kSectionDrawNormal);
    state.sectionDrag = 0;
    DrawBatter(engine);
    // The road file is read again, so earlier moves at this section that were not saved are given
    // up along with the current one.
    PrepareAt(engine, engine.chainage);
    DrawBatter(engine);
    if (engine.CheckDesignLevel(&engine.batterSection))
        Prompt(kAdjustPrompt);
}

void GoToChainage(CAreaVolume& engine) {
    AreaVolEngineState& state = areaVolEngine();
    // The other road editors' pending work on the window is over.
    SectionEditorState& editor = sectionEditor();
    editor.tool = kSectionNoTool;
    editor.picked = 0;
    dbfRoadResetSlope();
    dbfRoadSetDrawMode(kSectionDrawNormal);
    dbfRoadRefresh();
    char empty[1] = {'\0'};
    dbfRoadDisplayPrompt(empty);
    // The changed section is offered for saving before the dialog, while batterSection still holds
    // it, so the offer comes even if the dialog is then cancelled.
    engine.SaveChangedSection();
    // The dialog edits a copy; a cancel or a chainage that is not found leaves the engine where it
    // was.
    double chainage = engine.chainage;
    if (DisplayGotoDetailsDlg(&chainage, 0) == 0)
        return;
    double at = chainage;
    if (dbfFindChainage(at, 1) == 0 || at == kNoChainage)
        return;
    sectionChainage() = at;
    PrepareAt(engine, at);
    engine.ShowSectionView(1);
    // Set after the view is started, for the reason given in StartManualOptimise, and before
    // CheckDesignLevel, which may clear it again.
    state.manualActive = 1;
    if (engine.CheckDesignLevel(&engine.batterSection))
        Prompt(kAdjustPrompt);
}

void Key(CAreaVolume& engine, const EVENT& event) {
    AreaVolEngineState& state = areaVolEngine();
    const int key = event.key;
    switch (key) {
    case kKeyEscape:
        // Outside a drag Escape does nothing.
        if (state.sectionDrag)
            CancelMove(engine);
        return;
    // The plane keys only steer the next Drag. The arrow keys carry their own direction and do not
    // look at this setting.
    case kKeyVerticalPlane: roadModules().areaVol.verticalMove = 1; return;
    case kKeyHorizontalPlane: roadModules().areaVol.verticalMove = 0; return;
    case kKeyUp:
    case kKeyDown:
    case kKeyLeft:
    case kKeyRight: ArrowStep(engine, key, event.shift); return;
    case kKeyPageUp:
    case kKeyPageDown: Page(engine, key); return;
    case 'g':
    case 'G': GoToChainage(engine); return;
    case 'f':
    case 'F': {
        int& follow = roadModules().areaVol.follow;
        follow = follow ? 0 : 1;
        return;
    }
    default: return;
    }
}

}  // namespace

// One state for the whole program, made on the first call. The hook writes the cursor into its
// anchor, and Pick and Drag read it from there.
ManualOptimiseState& manualOptimise() {
    static ManualOptimiseState state;
    return state;
}

PNT_2D_record NearestSectionPoint(double offset, double elevation, const XSECTION& section) {
    PNT_2D_record best{offset, elevation};
    double least = 0;
    for (int i = 0; i < section.count; ++i) {
        const SECTMEM& p = section.points[i];
        const double d = std::hypot(p.offset - offset, p.elevation - elevation);
        // A later point must be nearer by more than the tolerance, so between equal distances the
        // earlier point wins: from (1, 0) the points (0, 0) and (2, 0) both lie 1 away and the
        // first is kept. A section of no points gives the position back as it came.
        if (i == 0 || d < least - kTolerance) {
            least = d;
            best = {p.offset, p.elevation};
        }
    }
    return best;
}

// The pair holds two offsets, the left limit in x and the right one in y, not a position. Outside
// the reserve's chainages the nearer end's limits hold unchanged.
PNT_2D_record RoadReserveAt(double chainage) {
    const RoadReserve& r = roadModules().areaVol.reserve;
    if (chainage < r.startChainage)
        return {r.startLeft, r.startRight};
    if (chainage > r.stopChainage)
        return {r.stopLeft, r.stopRight};
    // The least divisor covers a reserve that starts and stops at one chainage, where 0 / 0 would
    // arise; t is then 0. From 100 to 200 with left limits -10 and -20, chainage 150 gives t = 0.5
    // and -15.
    const double t = (chainage - r.startChainage) / std::max(r.stopChainage - r.startChainage, 1e-21);
    return {Lerp(r.startLeft, r.stopLeft, t), Lerp(r.startRight, r.stopRight, t)};
}

void CAreaVolume::ShowSectionView(int withHook) {
    const CRoadWnd::tEventHook hook = withHook ? &ManualOptimiseHook : nullptr;
    bool any = false;
    _bsRECT limits{};
    for (const XSECTION* s : {&baseSection, &batterSection}) {
        // An empty section has no limits of its own and would distort the common frame.
        if (s->count == 0)
            continue;
        _bsRECT one{};
        dbfSectLimits(one, *s);
        if (!any) {
            limits = one;
        } else {
            limits.left = std::min(limits.left, one.left);
            limits.right = std::max(limits.right, one.right);
            limits.bottom = std::max(limits.bottom, one.bottom);
            limits.top = std::min(limits.top, one.top);
        }
        any = true;
    }
    if (!any) {
        // With the hook a view is opened even without a drawing, so the keys still arrive and the
        // user can page on to another section.
        if (withHook)
            dbfRoadInitView(nullptr, 0, hook, "Ratio", 1, SW_HIDE);
        else
            dbfCloseRoadWindow();
        return;
    }
    // The third field is the greatest level, the fourth the least.
    const double margin = std::max((limits.bottom - limits.top) / 4.0, 5.0);
    _bsRECT view{limits.left - margin, limits.right + margin, limits.bottom + margin, limits.top - margin};
    dbfRoadInitView(&view, 0, hook, "OptRatio", 1, SW_HIDE);
    DrawSections();
    dbfRoadSetRedrawLimits();
}

void CAreaVolume::DrawSections() {
    const AreaVolValues& v = roadModules().areaVol;
    dbfRoadSetDrawMode(kSectionDrawNormal);
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    dbfRoadPlotLine(kCentreLinePen, 0, 0, view.bottom, 0, view.top, 0);
    if (v.firstSurface != 0)
        dbfRoadPlotSection(v.firstSurface, baseSection, 0, 1, 0);
    if (areaVolEngine().mode == kAreaVolManualOptimise) {
        const PNT_2D_record reserve = RoadReserveAt(batterSection.chainage);
        dbfRoadPlotLine(kReservePen, 0, reserve.x, view.bottom, reserve.x, view.top, 0);
        dbfRoadPlotLine(kReservePen, 0, reserve.y, view.bottom, reserve.y, view.top, 0);
        // Drawn in exclusive-or mode, unlike the other modes' plain line below, so that the next
        // DrawBatter of a move can wipe it out.
        DrawBatter(*this);
    } else {
        dbfRoadPlotSection(v.secondSurface, batterSection, 0, 1, 0);
    }
    ShowChainageStatus();
}

void CAreaVolume::ShowChainageStatus() {
    char text[96];
    int at = -1;
    // Stops at the first point on the centre line; at stays -1 when there is none.
    for (int i = 0; i < batterSection.count && at < 0; ++i)
        if (std::fabs(batterSection.points[i].offset) <= kTolerance)
            at = i;
    // Without a point on the centre line there is no level to tell.
    if (at >= 0)
        std::snprintf(text, sizeof text, "Chainage : %.3lf  CL Elev : %.3lf", batterSection.chainage,
                      batterSection.points[at].elevation);
    else
        std::snprintf(text, sizeof text, "Chainage : %.3lf  CL Elev :", batterSection.chainage);
    dbfRoadDisplayStatus(text);
}

// Shows how far the section stands above the design level and returns 1. It returns 0 when the
// road has no such chainage, when there is no design level there, or when the section has no
// template; callers change their prompt only on 1.
int CAreaVolume::CheckDesignLevel(XSECTION* batter) {
    XSECTION design{};
    design.capacity = kSectionCapacity;
    design.count = 0;
    double at = batter->chainage;
    if (dbfFindChainage(at, 1) == 0 || dbfRoundChg(at) != dbfRoundChg(batter->chainage) ||
        !dbfGrabSect(batter->chainage, kDesignLevelLayer, &design) || design.count == 0)
        return 0;
    if (templates[0] == nullptr) {
        ErrorMessage("No template associated with batter layer, please Generate Edge Levels and Apply Template.");
        // From here on the hook ignores events. Callers that start a view set manualActive before
        // this check, since setting it later would undo the stop.
        areaVolEngine().manualActive = 0;
        return 0;
    }
    const SECTMEM& level = design.points[0];
    char text[48] = "";
    switch (templates[0]->type) {
    case 1: {
        // Single: the design's centre-line point, when it has one.
        for (int i = 0; i < batter->count; ++i)
            if (std::fabs(batter->points[i].offset) <= kTolerance) {
                // Positive when the section lies above the design: 52.30 against 52.10 shows dY =
                // 0.200. Without a centre-line point the text stays empty, yet the function still
                // returns 1.
                std::snprintf(text, sizeof text, "dY = %.3f", batter->points[i].elevation - level.elevation);
                break;
            }
        break;
    }
    case 2:
        // The section need not have a point at the design's offset, so its level there is worked
        // out by ElevationAtOffset.
        std::snprintf(text, sizeof text, "dY = %.3f", ElevationAtOffset(level.offset, *batter) - level.elevation);
        break;
    default: std::snprintf(text, sizeof text, "dY = %.3f", 999.0); break;
    }
    dbfRoadDisplaySnap(text);
    ShowChainageStatus();
    return 1;
}

void CAreaVolume::StepSection(int key) {
    AreaVolEngineState& state = areaVolEngine();
    state.sectionDrag = 0;
    // Must come before PrepareAt, which replaces the section that is to be saved.
    SaveChangedSection();
    double at = chainage;
    dbfFindChainage(at, 1);
    const unsigned number = key == kKeyPageDown ? dbfNextChainage(at, 1) : dbfPrevChainage(at, 1);
    // A step that ends on the same rounded chainage counts as the end of the road, just like a
    // failed one. The lookup of back then returns the file to the section still in view.
    if (number == 0 || at == kNoChainage || dbfRoundChg(at) == dbfRoundChg(chainage)) {
        InfoMessage(key == kKeyPageDown ? "You are at the end of the road" : "You are at the start of the road");
        double back = chainage;
        dbfFindChainage(back, 1);
        return;
    }
    if (!PrepareAt(*this, at)) {
        // Nothing to show of it, but the view stands at that chainage.
        chainage = at;
        batterSection.chainage = at;
    }
    sectionChainage() = at;
    ShowSectionView(1);
    state.manualActive = 1;
}

void CAreaVolume::StartManualOptimise() {
    AreaVolEngineState& state = areaVolEngine();
    AreaVolValues& v = roadModules().areaVol;
    v.process = kAreaVolManualOptimise;
    if (!DisplayAVRangeDetailsDlg(0))
        return;
    if (COutputWnd* report = roadState().output)
        report->Setup(1);
    DisplayRoadReserveDlg(1);
    // The first chainage from the range's start whose design has a segment.
    double at = v.range.start;
    unsigned number = dbfFindChainage(at, 1);
    for (;;) {
        if (number == 0 || at == kNoChainage)
            return;
        XSECTION probe{};
        probe.capacity = kSectionCapacity;
        if (dbfGrabSect(at, v.batterLayer, &probe) && probe.count > 1)
            break;
        const double before = at;
        number = dbfNextChainage(at, 1);
        // A step that no longer moves on means that the road is exhausted; without this test the
        // loop would probe the last section for ever.
        if (dbfRoundChg(at) == dbfRoundChg(before))
            return;
    }
    if (!PrepareAt(*this, at))
        return;
    sectionChainage() = at;
    ShowSectionView(1);
    // After the view starts: a view started again tells this hook it was
    // replaced, which would end the one it is starting.
    state.manualActive = 1;
    if (CheckDesignLevel(&batterSection))
        Prompt(kStartPrompt);
}

void ManualOptimiseHook(EVENT* event) {
    // Fetched anew for every event, as the engine can go while the window stays open.
    CAreaVolume* engine = areaVolumeObject();
    if (engine == nullptr) {
        dbfRoadChangeOrExit();
        return;
    }
    AreaVolEngineState& state = areaVolEngine();
    // Before a view is fully started, after it has ended and while the road is closing, events are
    // dropped here, ahead of any access to the event's fields.
    if (event == nullptr || areaVolumeClosing() || state.manualActive == 0)
        return;
    dbfRoadEnableButtons();
    // Stored for every kind of event, before the switch, because Pick and Drag take the cursor
    // from the anchor and not from the event.
    manualOptimise().anchor = {event->x, event->y};
    switch (event->kind) {
    case kRoadLeftDown:
        // The left button alternates: the first press picks the section up and the next one puts
        // it down.
        if (state.sectionDrag)
            Drop(*engine);
        else
            Pick(*engine);
        return;
    case kRoadCursorMoved:
        if (state.sectionDrag)
            Drag(*engine);
        return;
    case kRoadRightDown:
        if (state.sectionDrag)
            CancelMove(*engine);
        return;
    case kRoadKey: Key(*engine, *event); return;
    case kRoadPaint: engine->DrawSections(); return;
    case kRoadHookReplaced:
        // Cleared before the section is offered for saving, so events that arrive meanwhile are
        // ignored.
        state.manualActive = 0;
        state.sectionDrag = 0;
        engine->SaveChangedSection();
        EmptyCadPrompt();
        return;
    case kRoadClosed:
        EmptyCadPrompt();
        state.manualActive = 0;
        state.sectionDrag = 0;
        if (!areaVolumeClosing()) {
            // Keeps this hook quiet while the road is being closed. After dbfRoadChangeOrExit the
            // pointer engine may no longer be valid, so the object is asked for again and engine
            // is not used.
            setAreaVolumeClosing(1);
            dbfRoadChangeOrExit();
            // A road still busy keeps the engine, which must hear again.
            if (areaVolumeObject() != nullptr)
                setAreaVolumeClosing(0);
        }
        // The engine may have gone with the road, offering its section.
        if (CAreaVolume* still = areaVolumeObject())
            still->SaveChangedSection();
        return;
    default: return;
    }
}
