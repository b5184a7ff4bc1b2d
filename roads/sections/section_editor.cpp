// The graphical section editor: opened on the current road, it lives as the
// road window's hook, edits the active line's section with the point tools,
// pages from chainage to chainage and stores the changed lines when the
// user agrees.

#include "sections/section_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_tracking.h"
#include "database/road/alignment_geometry.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/section_points.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "roads/road_sections.h"
#include "runners/section_runners.h"
#include "sections/section_editor_state.h"
#include "sections/section_kerbs.h"
#include "sections/section_snap.h"
#include "shell/module_resets.h"
#include "shell/road_list.h"
#include "shell/road_state.h"

namespace {

constexpr double kHalfPi = 1.57079632679489661923;

// The tolerance grows with the first value: at 20 it is about 2.1e-11, and near zero the fixed
// 1e-12 remains.
bool Differs(double a, double b) {
    return std::fabs(a - b) > std::fabs(a) * 1e-12 + 1e-12;
}

void ShowPrompt() {
    // A copy: the prompt shown repaints the window, whose redraw builds the
    // tool's prompt afresh in the same place.
    const std::string prompt = SectionToolPrompt();
    char text[96];
    std::snprintf(text, sizeof text, "%s", prompt.c_str());
    dbfRoadDisplayPrompt(text);
    RdSetPrompt(prompt.c_str());
    RdShowPrompt();
}

void MarkChanged() {
    sectionEditor().changed[sectionActiveLine() >= 0 && sectionActiveLine() < kSectionLines ? sectionActiveLine()
                                                                                            : 0] = 1;
}

// The point at the offset across the road from the alignment point, the
// direction pointing to the right side.
// The survey functions take east before north; the marker's points are
// north and east.
PNT_2D_record Across(const CHGBASE& record, double direction, double offset) {
    PNT_2D_record p{};
    coreSurvPolar(record.y, record.x, direction, offset, p.y, p.x);
    return p;
}

// Either coordinate at zero counts as having none, and StartPlanMarker then draws no marker.
bool HasCoordinates(const CHGBASE& record) {
    return std::fabs(record.x) > 1e-12 && std::fabs(record.y) > 1e-12;
}

// Starts the plan marker square to the bearing from the current chainage
// to the next one.
void StartPlanMarker(const _bsRECT& frame) {
    // Works on its own copy of the chainage; the step to the following record leaves the editor's
    // current one as it is.
    double chainage = sectionChainage();
    const unsigned current = dbfFindChainage(chainage, 1);
    CHGBASE here{}, next{};
    if (current == 0 || dbfGrabChg(current, &here) == 0)
        return;
    double following = chainage;
    const unsigned after = dbfNextChainage(following, 1);
    if (after == 0 || dbfGrabChg(after, &next) == 0)
        return;
    if (!HasCoordinates(here) || !HasCoordinates(next))
        return;
    double distance = 0, bearing = 0;
    coreSurvJoin(here.y, here.x, next.y, next.x, distance, bearing);
    // A quarter turn added to the road's bearing points to its right: a road heading north,
    // bearing 0, gives east. The frame's negative left offset then falls on the other side.
    dbfStartSection(Across(here, bearing + kHalfPi, frame.left), Across(here, bearing + kHalfPi, frame.right));
}

}  // namespace

// Moves the marker to another record, taking the direction from the alignment's own section angle.
// False means there was no record to read, and the marker was not touched.
bool sectionMarkOnPlan(unsigned record, double left, double right) {
    CHGBASE here{};
    if (record == 0 || dbfGrabChg(record, &here) == 0)
        return false;
    const double direction = dbfCalcXSectAngle(here, 0);
    dbfShowSection(Across(here, direction, left), Across(here, direction, right));
    return true;
}

// Leaves the CAD window alone while the centre-line point is in view, and otherwise pans until the
// point is in the middle.
void sectionFollowOnPlan(unsigned record) {
    CCadWindow* cad = roadState().cad;
    CHGBASE here{};
    if (cad == nullptr || record == 0 || dbfGrabChg(record, &here) == 0)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cad->gsGetZoomRect(&x1, &y1, &x2, &y2);
    // The CAD window shows east across and north up.
    CArray<PNT_2D_record> corners;
    // The first corner is added again at the end to close the polygon.
    for (const PNT_2D_record p : {PNT_2D_record{x1, y1}, PNT_2D_record{x2, y1}, PNT_2D_record{x2, y2},
                                  PNT_2D_record{x1, y2}, PNT_2D_record{x1, y1}})
        corners.Add(p);
    const PNT_2D_record point{here.y, here.x};
    if (dbfPointInPoly(point, corners) != 0)
        return;
    const double dx = point.x - (x1 + x2) / 2.0;
    const double dy = point.y - (y1 + y2) / 2.0;
    // Both corners move by the same amount, which keeps the scale: a view of 0 to 100 by 0 to 60
    // with the point at (130, 30) becomes 80 to 180 by 0 to 60.
    cad->gsZoomRect(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

namespace {

// The active line's level at the centre line, or its first point's when
// the section starts right of it.
double CentreLevel(const XSECTION& section) {
    // A level within 1e-12 of zero is taken as none found. The section must hold a point, since
    // the first is read without a test; Page checks the count before calling.
    double level = 0.0;
    dbfSectElevation(0.0, &section, level);
    if (std::fabs(level) <= 1e-12 && section.points[0].offset > 1e-12)
        level = section.points[0].elevation;
    return level;
}

// Steps to the next or previous chainage, keeping the user's zoom and the height of the road
// within the view.
void Page(int down) {
    SectionEditorState& s = sectionEditor();
    // Turns away a page request that arrives while one is under way, for instance while the save
    // question is open. Each return below clears the flag again.
    if (s.pagingBusy != 0)
        return;
    s.pagingBusy = 1;
    if (s.tool != kSectionNoTool)
        CancelSectionTool();
    // Has to come before the current chainage changes, because the sections are stored under that
    // chainage.
    SaveChangedSections();
    double chainage = sectionChainage();
    dbfFindChainage(chainage, 0);
    const unsigned record = down ? dbfNextChainage(chainage, 0) : dbfPrevChainage(chainage, 0);
    if (record == 0 || chainage >= kNoChainage) {
        InfoMessage(down ? "You are at the end of the road" : "You are at the start of the road");
        // The step ran off the road, so the chainage still shown is looked up again;
        // sectionChainage itself has not been changed yet.
        double back = sectionChainage();
        dbfFindChainage(back, 0);
        dbfRoadRefresh();
        s.pagingBusy = 0;
        return;
    }
    sectionChainage() = chainage;
    _bsRECT oldView{}, oldLimits{};
    dbfRoadGetViewLimits(oldView);
    dbfRoadGetRedrawLimits(oldLimits);
    // Levels: the third field is the top, the fourth the bottom.
    const double height = oldView.bottom - oldView.top;
    const XSECTION& active = sectionActiveSection();
    // How far the road's centre level lies above the middle of the view. It is taken now because
    // the load below replaces both the section and the view.
    const double shift = active.count > 0 ? CentreLevel(active) - (oldView.bottom + oldView.top) / 2.0 : 0.0;

    const _bsRECT frame = ShowSectionAtChainage(chainage, 0, 0);
    const XSECTION& fresh = sectionActiveSection();
    // Left or right limits that differ from the full redraw limits show that the user has zoomed.
    // Without points at the new chainage there is no level to place the zoom by.
    const bool zoomed = fresh.count > 0 &&
                        (Differs(oldView.left, oldLimits.left) || Differs(oldView.right, oldLimits.right));
    _bsRECT zoom{};
    if (zoomed) {
        // Puts the centre level back at its old distance from the middle. With height 8 and shift
        // 1, a new level of 53 gives 53 - 1 - 4 = 48 as the bottom and 56 as the top, so the
        // middle is 52.
        const double lowest = CentreLevel(fresh) - shift - height / 2.0;
        zoom = {oldView.left, oldView.right, lowest + height, lowest};
        dbfRoadZoom(zoom);
    }
    // The load was told not to redraw, so the picture is drawn here once, after the zoom is in
    // place.
    RedrawSectionEditor();
    // The frame's left and right come from the offset settings and not from the view, so zooming
    // does not change the marker's length.
    sectionMarkOnPlan(record, frame.left, frame.right);
    if (zoomed)
        dbfRoadSetCursorPos({(zoom.left + zoom.right) / 2.0, (zoom.bottom + zoom.top) / 2.0});
    else
        dbfRoadSetCursorPos({(frame.left + frame.right) / 2.0, (frame.bottom + frame.top) / 2.0});
    if (s.followMe != 0)
        sectionFollowOnPlan(record);
    s.pagingBusy = 0;
}

void ToggleFollowMe() {
    SectionEditorState& s = sectionEditor();
    s.followMe = s.followMe ? 0 : 1;
    if (s.followMe)
        MessageBox(nullptr,
                   "Automatically pan Orvanta window relative to the displayed cross section.\n\nPress F to "
                   "switch off",
                   "Follow Me toggle ON", MB_OK | MB_ICONINFORMATION);
    else
        MessageBox(nullptr, "Press F to switch On", "Follow Me toggle OFF", MB_OK | MB_ICONINFORMATION);
}

void LayerDetails() {
    // Edits are settled before the dialog, since saving looks up each line's layer in the settings
    // as they stand at that moment.
    SaveChangedSections();
    if (DisplayRoadLineDlg(0) == 0)
        return;
    _bsRECT kept{};
    // Loading sets the view up anew, so the present one is kept and zoomed back to before the
    // redraw.
    dbfRoadGetViewLimits(kept);
    ShowSectionAtChainage(sectionChainage(), 1, 0);
    dbfRoadZoom(kept);
    RedrawSectionEditor();
}

void GoToChainage() {
    CancelSectionTool();
    SaveChangedSections();
    // A working copy: cancelling the dialog leaves the current chainage as it was.
    double chainage = sectionChainage();
    if (DisplayGotoDetailsDlg(&chainage, 0) == 0)
        return;
    sectionChainage() = chainage;
    if (dbfFindChainage(chainage, 0) == 0 || chainage >= kNoChainage)
        return;
    sectionChainage() = chainage;
    ShowSectionAtChainage(chainage, 1, 1);
}

void SetTool(int tool) {
    SectionEditorState& s = sectionEditor();
    // Choosing the active tool again does nothing, so a point already picked for a move stays
    // picked.
    if (s.tool == tool)
        return;
    s.tool = tool;
    s.picked = 0;
    ShowPrompt();
}

void Release(double x, double y);

// Codes 0 to 4, 6 and 7 to 9 act as command numbers; the others handled here are key codes such as
// 27 for Escape and 33 and 34 for the page keys. Letters are accepted in both cases.
void Key(int code) {
    SectionEditorState& s = sectionEditor();
    switch (code) {
    case 0: SetTool(kSectionInsertPoint); return;
    case 1: SetTool(kSectionEditPoint); return;
    case 2: SetTool(kSectionDeletePoint); return;
    case 3: SetTool(kSectionMovePoint); return;
    case 4: LayerDetails(); return;
    case 6: RedrawSectionEditor(); return;
    case 7: dbfRoadSendKey(71); return;
    case 8: dbfRoadSendKey(73); return;
    case 9: dbfRoadSendKey(80); return;
    // Enter stands for a click at the cursor, so the event position is set just as a mouse event
    // would set it.
    case 13:
        if (s.tool != kSectionNoTool) {
            PNT_2D_record cursor{};
            dbfRoadGetCursorPos(cursor);
            s.eventX = cursor.x;
            s.eventY = cursor.y;
            Release(cursor.x, cursor.y);
        }
        return;
    case 27:
        CancelSectionTool();
        dbfEndSection();
        return;
    case 33: Page(0); return;
    case 34: Page(1); return;
    case 70:
    case 102: ToggleFollowMe(); return;
    case 71:
    case 103: GoToChainage(); return;
    // Takes up changed offset settings without redrawing; they count from the next load. An offset
    // of 0 there means the view is fitted to the section's own limits on that side.
    case 122: {
        const SectionViewOffsets offsets = ReadSectionViewOffsets();
        s.viewLeft = offsets.left;
        s.viewRight = offsets.right;
        return;
    }
    default:
        if (sectionToolHooks().key)
            sectionToolHooks().key(code);
    }
}

void Refresh() {
    dbfRoadRefresh();
}

// Carries out the active tool's step when the button comes up, or on Enter. The point tools work
// on the active line's section in memory; the file is not written until SaveChangedSections.
void Release(double x, double y) {
    SectionEditorState& s = sectionEditor();
    XSECTION& section = sectionActiveSection();
    switch (s.tool) {
    case kSectionInsertPoint:
        section.capacity = kSectionCapacity;
        // Zero means that no point went in, so the line is not marked and no save question follows
        // from it.
        if (dbfAddOffsetElevation(x, y, 0.0, 0, &section) != 0)
            MarkChanged();
        Refresh();
        return;
    case kSectionEditPoint: {
        // The snap gives a position counted from 1, with 0 for no point hit, hence the n - 1 when
        // the array is read.
        const int n = roadSnapOffEle(x, y, &section);
        if (n == 0)
            return;
        // Copied, not referenced: the delete below changes the array before the value and code are
        // used again.
        SECTMEM point = section.points[n - 1];
        dbfRoadSetCursorPos({point.offset, point.elevation});
        double offset = point.offset, level = point.elevation;
        if (DisplayRoadPointDlg(&offset, &level) == 0)
            return;
        // The edited point keeps its value and code, which kerbs, edges and
        // templates find their points by, and takes its place in order.
        dbfDeleteOffsetElevation(n, n, &section, 0);
        dbfAddOffsetElevation(offset, level, point.identifier, point.code, &section);
        MarkChanged();
        Refresh();
        return;
    }
    case kSectionDeletePoint: {
        const int n = roadSnapOffEle(x, y, &section);
        if (n != 0) {
            dbfRoadSetCursorPos({section.points[n - 1].offset, section.points[n - 1].elevation});
            dbfDeleteOffsetElevation(n, n, &section, 0);
            MarkChanged();
        }
        Refresh();
        return;
    }
    case kSectionMovePoint:
        // A move takes two clicks: the first picks the point, the second places it. In between,
        // CursorMoved draws the rubber lines.
        if (s.picked == 0) {
            const int n = roadSnapOffEle(x, y, &section);
            if (n == 0)
                return;
            dbfRoadSetCursorPos({section.points[n - 1].offset, section.points[n - 1].elevation});
            s.pickedIndex = n;
            // Where the rubber lines were last put, so that the next cursor movement knows which
            // ones to take away; it starts at the point itself.
            s.moveX = section.points[n - 1].offset;
            s.moveY = section.points[n - 1].elevation;
            s.picked = 1;
            ShowPrompt();
        } else {
            s.picked = 0;
            // The index dates from an earlier event, so it is checked against the section's
            // present count before use.
            if (s.pickedIndex >= 1 && s.pickedIndex <= section.count) {
                // A point moved past a neighbour goes to its place in offset
                // order, keeping its value and code: interpolation and areas
                // on the stored section read it in order.
                const SECTMEM point = section.points[s.pickedIndex - 1];
                dbfDeleteOffsetElevation(s.pickedIndex, s.pickedIndex, &section, 0);
                dbfAddOffsetElevation(x, y, point.identifier, point.code, &section);
                MarkChanged();
            }
            dbfRoadSetDrawMode(kSectionDrawNormal);
            Refresh();
            ShowPrompt();
        }
        return;
    default:
        // Tools without a case here, such as the intersection and the polygon area, get the click
        // through the hook as a button-up event.
        if (sectionToolHooks().release) {
            EVENT event{};
            event.kind = kRoadButtonUp;
            event.x = x;
            event.y = y;
            sectionToolHooks().release(event);
        }
    }
}

// The two rubber lines to the moving point's neighbours.
void PlotRubberLines(const XSECTION& section, int index, double x, double y) {
    const int pen = sectionEditValues().lines[std::clamp(sectionActiveLine(), 0, kSectionLines - 1)].pen;
    // The index counts from 1, so index 3 joins points[1] and points[3] to the moving position.
    // The first point has no left neighbour and the last no right one, and that line is left out.
    if (index > 1)
        dbfRoadPlotLine(pen, 0, section.points[index - 2].offset, section.points[index - 2].elevation, x, y, 0);
    if (index < section.count)
        dbfRoadPlotLine(pen, 0, x, y, section.points[index].offset, section.points[index].elevation, 0);
}

void CursorMoved(EVENT& event) {
    SectionEditorState& s = sectionEditor();
    if (s.tool == kSectionMovePoint && s.picked != 0) {
        const XSECTION& section = sectionActiveSection();
        if (s.pickedIndex < 1 || s.pickedIndex > section.count)
            return;
        try {
            // In this mode a line drawn twice disappears, so the first call wipes the old pair and
            // the second draws the new one.
            dbfRoadSetDrawMode(kSectionDrawXor);
            PlotRubberLines(section, s.pickedIndex, s.moveX, s.moveY);
            PlotRubberLines(section, s.pickedIndex, event.x, event.y);
            dbfRoadSetDrawMode(kSectionDrawNormal);
            s.moveX = event.x;
            s.moveY = event.y;
        } catch (...) {
            // The normal mode must come back after a failure too, or whatever is drawn next would
            // be combined with the picture beneath it.
            dbfRoadSetDrawMode(kSectionDrawNormal);
            // Swallowed, but not for ever: every fourth is passed on.
            if (++s.drawFailures >= 4) {
                s.drawFailures = 0;
                throw;
            }
        }
        return;
    }
    if (s.tool == kSectionPolygonArea && sectionToolHooks().cursorMoved)
        sectionToolHooks().cursorMoved(event);
}

void Close() {
    SectionEditorState& s = sectionEditor();
    dbfEndSection();
    // Saving comes while the sections and the chainage are still those of the editor; clearing the
    // active flag afterwards sends later events to the road window's own handling.
    SaveChangedSections();
    s.active = 0;
    s.polygonPoints.clear();
    dbfDestroyTemplList();
    dbfRoadClose();
}

}  // namespace

// Drops the tool with any half-finished pick, and restores the normal drawing mode in case a move
// was under way.
void CancelSectionTool() {
    SectionEditorState& s = sectionEditor();
    s.tool = kSectionNoTool;
    s.picked = 0;
    s.firstSegmentPicked = 0;
    dbfRoadResetSlope();
    dbfRoadSetDrawMode(kSectionDrawNormal);
    Refresh();
    ShowPrompt();
}

// Asks once for all changed lines, then stores them or reads them back. The current chainage must
// still be the one they were edited at, so callers move on afterwards.
void SaveChangedSections() {
    SectionEditorState& s = sectionEditor();
    RdSetPrompt("");
    RdShowPrompt();
    bool any = false;
    for (int changed : s.changed)
        any = any || changed != 0;
    if (!any)
        return;
    const bool store =
        MessageBox(nullptr, "Save changes to cross section ?", "Data Changed", MB_YESNO | MB_ICONQUESTION) == IDYES;
    double chainage = sectionChainage();
    // Declined edits are read back from the file: where no other chainage
    // follows (either end, a cancelled dialog) they would otherwise stay on
    // the screen unmarked and be stored with the next accepted change.
    if (!store)
        dbfFindChainage(chainage, 1);
    for (int line = 0; line < kSectionLines; ++line) {
        if (s.changed[line] == 0)
            continue;
        XSECTION& section = s.sections[line];
        const short layer = sectionEditValues().lines[line].layer;
        if (store) {
            section.chainage = chainage;
            dbfStoreSect(chainage, layer, &section);
        } else {
            // Emptied before the read, so that if the file has no section here the declined points
            // do not stay.
            section.count = 0;
            section.capacity = kSectionCapacity;
            dbfGrabSect(chainage, layer, &section);
        }
    }
    // Cleared after either answer, so the same edits are not asked about again.
    s.changed.fill(0);
}

// The hook through which the road window's events reach the editor. When the editor is not active
// the event is not examined at all.
void SectionEditorEvent(EVENT* event) {
    SectionEditorState& s = sectionEditor();
    if (s.active == 0) {
        dbfRoadChangeOrExit();
        return;
    }
    // While a chainage is being loaded the sections are only partly filled, so events arriving
    // then are dropped.
    if (s.loading != 0 || event == nullptr)
        return;
    dbfRoadEnableButtons();
    // The position is kept for every kind of event, before the switch passes it to a tool.
    s.eventX = event->x;
    s.eventY = event->y;
    switch (event->kind) {
    case kRoadButtonUp: Release(event->x, event->y); return;
    case kRoadCursorMoved: CursorMoved(*event); return;
    case kRoadRightDown:
    case kRoadAbort: CancelSectionTool(); return;
    case kRoadKey: Key(event->key); return;
    case kRoadPaint: RedrawSectionEditor(); return;
    case kRoadClosed: Close(); return;
    default: return;
    }
}

// Opens the editor: state and sections are emptied, the window is opened, the lines are chosen,
// and then the current chainage is loaded and marked on the plan.
void roadSectionGraphicalEdit() {
    SectionEditorState& s = sectionEditor();
    const SectionViewOffsets offsets = ReadSectionViewOffsets();
    s.viewLeft = offsets.left;
    s.viewRight = offsets.right;
    s.followMe = 0;
    roadModules().areaVol.follow = 0;
    if (!roadCommandMayStart())
        return;
    InitSectionEditGlobals();
    s.tool = kSectionNoTool;
    s.picked = 0;
    s.firstSegmentPicked = 0;
    s.polygonPoints.clear();
    s.changed.fill(0);
    dbfRoadInit(1, 0);
    // Emptied before the window opens, so no line starts with points left from an earlier session.
    for (XSECTION& section : s.sections) {
        section.count = 0;
        section.capacity = kSectionCapacity;
    }
    if (dbfRoadOpen() == 0)
        return;
    ReadSectionKerbs();
    // Set before the first picture, since SectionEditorEvent would otherwise treat the window's
    // events as coming from outside the editor.
    s.active = 1;
    // The answer is not used: after a cancel the editor goes on with the line settings as they
    // are.
    DisplayRoadLineDlg(1);
    double chainage = sectionChainage();
    dbfFindChainage(chainage, 1);
    sectionChainage() = chainage;
    const _bsRECT frame = ShowSectionAtChainage(chainage, 1, 1);
    // Follows the load because its ends are the offsets of the frame returned there.
    StartPlanMarker(frame);
    chainage = sectionChainage();
    // The marker's start looked up the following chainage, so the one on show is looked up again
    // last.
    dbfFindChainage(chainage, 1);
}

namespace {

// Sends menu commands along the same path as keystrokes, through the window and SectionEditorEvent
// to Key. Without an active editor and its road window they do nothing.
void SendWhenEditing(short key) {
    if (sectionEditor().active != 0 && dbfIsRoadWin() != 0)
        dbfRoadSendKey(key);
}

}  // namespace

// The numbers 0 to 3 here and below must match the cases in Key.
void roadSectionGraphicalInsertPoint() { SendWhenEditing(0); }
void roadSectionGraphicalEditPoint() { SendWhenEditing(1); }
void roadSectionGraphicalDeletePoint() { SendWhenEditing(2); }
void roadSectionGraphicalMovePoint() { SendWhenEditing(3); }
// 80 and 73 are the letters P and I, answered by the key hook; 71 is G, which Key handles itself.
void roadSectionGraphicalArea() { SendWhenEditing(80); }
void roadSectionGraphicalIntersection() { SendWhenEditing(73); }
void roadSectionGraphicalGoto() { SendWhenEditing(71); }
