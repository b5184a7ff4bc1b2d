/*
 * Turns mouse releases, cursor moves and keys in the section editor into measurements, polygon
 * areas, intersection points and cursor jumps. Four handlers are put into the editor's hooks
 * during static initialisation, and the tool field of the shared editor state decides which of
 * them acts on a release. The start functions choose the tool; each release then moves it on one
 * stage. Measuring uses the raw click, while the polygon and intersection tools first snap it to a
 * stored point or segment of the section buffers. The rubber line is drawn in XOR mode, so it must
 * be drawn again with unchanged ends to erase it before either end moves.
 */
#include "sections/section_tools.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/message_box.h"
#include "sections/section_editor_state.h"
#include "sections/section_snap.h"

namespace {

constexpr int kXorMode = 10;
constexpr int kNormalMode = 13;
// Stands for run over rise where there is no rise, so that two level segments compare as equal and
// are taken for parallel.
constexpr double kLevelInverseSlope = 2147483647.0;

// The active line's number; a stored line outside the ten is line 1.
std::size_t ActiveLine() {
    const int line = sectionActiveLine();
    return static_cast<std::size_t>(line >= 0 && line < kSectionLines ? line : 0);
}

// The tolerance follows a, not b: about 1e-9 at a = 1000, and 1e-12 at a = 0.
bool Near(double a, double b) { return std::fabs(a - b) <= std::fabs(a) * 1e-12 + 1e-12; }

// Nearer than the best by more than the best's own rounding.
bool Nearer(double distance, double best) { return distance < best - (std::fabs(best) * 1e-12 + 1e-12); }

// Hands the call a writable copy, never the literal itself.
void Prompt(const char* text) {
    std::string prompt = text;
    dbfRoadDisplayPrompt(prompt.data());
}

double Distance(double x1, double y1, double x2, double y2) {
    double distance = 0.0;
    double direction = 0.0;
    coreSurvJoin(x1, y1, x2, y2, distance, direction);
    return distance;
}

CPoint WindowPoint(const PNT_2D_record& p) { return dbfRoadWindowCoords(p.x, p.y); }
PNT_2D_record ToRecord(CPoint p) { return {double(p.x), double(p.y)}; }
CPoint ToPoint(const PNT_2D_record& p) { return CPoint(int(p.x), int(p.y)); }

void DrawRubberLine() {
    const SectionEditorState& s = sectionEditor();
    dbfRoadDrawLine(0, 1, ToPoint(s.rubberStart), ToPoint(s.rubberEnd), 0);
}

// Alternates between two stages, and after the result it is ready for the next start point. From
// (0, 10) to (4, 8) the box shows distances 4.000, 2.000 and 4.472, grade -50.000% and slope
// -1:2.0000. The distances lose their sign; grade and slope keep it.
void MeasureRelease(const EVENT& event) {
    SectionEditorState& s = sectionEditor();
    if (s.tool == kSectionMeasureStart) {
        s.measureStartX = event.x;
        s.measureStartY = event.y;
        s.tool = kSectionMeasureEnd;
        Prompt("Measure: Indicate end point");
        return;
    }
    s.measureEndX = event.x;
    s.measureEndY = event.y;
    const double dx = s.measureEndX - s.measureStartX;
    const double dy = s.measureEndY - s.measureStartY;
    char grade[64];
    char slope[64];
    // One size serves both buffers, so grade and slope must stay equally long.
    SectionMeasureTexts(dx, dy, grade, slope, sizeof grade);
    char text[320];
    std::snprintf(text, sizeof text,
                  "Hor. Dist:   %3.3lf\nVer. Dist:   %3.3lf\nSlope Dist: %3.3lf\nGrade:       %s\nSlope:       %s",
                  std::fabs(dx), std::fabs(dy), std::hypot(dx, dy), grade, slope);
    MessageBox(nullptr, text, "Measure", MB_OK);
    s.tool = kSectionMeasureStart;
    Prompt("Measure: Indicate start point");
}

// Each release adds the nearest section point as a vertex. The polygon closes when the first
// vertex is picked again; picking it twice in a row closes it at once with area 0.
void PolygonRelease(const EVENT& event) {
    SectionEditorState& s = sectionEditor();
    const PNT_2D_record vertex = NearestSectionPoint(event.x, event.y);
    s.polygonPoints.push_back(vertex);
    const CPoint window = WindowPoint(vertex);
    if (s.polygonPoints.size() == 1) {
        s.areaSum = 0.0;
        s.perimeterSum = 0.0;
        s.picked = 1;
        Prompt("Indicate point on polygon");
    } else {
        dbfRoadSetDrawMode(kXorMode);
        DrawRubberLine();
        // The edge stays: drawn once over the erased rubber line.
        dbfRoadDrawLine(0, 1, ToPoint(s.rubberStart), window, 0);
        dbfRoadSetDrawMode(kNormalMode);
        // Adds the signed area between the edge and level 0: mean level times width. Over a closed
        // loop the parts below the polygon cancel. For (0,0), (4,0), (4,3) and back, the edges
        // give 0, 0 and -6, so the area shown is 6 and the perimeter 12. The sign depends on the
        // direction of picking, hence the fabs in the message.
        s.areaSum += (s.lastY + (vertex.y - s.lastY) * 0.5) * (vertex.x - s.lastX);
        s.perimeterSum += Distance(s.lastX, s.lastY, vertex.x, vertex.y);
        const PNT_2D_record first = s.polygonPoints.front();
        if (Near(first.x, vertex.x) && Near(first.y, vertex.y)) {
            s.polygonPoints.clear();
            s.picked = 0;
            char text[96];
            std::snprintf(text, sizeof text, "Area\t%9.3lf m\xc2\xb2\nPerimeter\t%8.3lf m", std::fabs(s.areaSum),
                          s.perimeterSum);
            InfoMessage(text);
            dbfRoadRefresh();
            Prompt("Indicate start of polygon");
        }
    }
    s.lastX = vertex.x;
    s.lastY = vertex.y;
    // The new rubber line starts with no length at the vertex. It is drawn even so, because the
    // next cursor move begins by drawing the stored line again to erase it.
    s.rubberStart = ToRecord(window);
    s.rubberEnd = s.rubberStart;
    dbfRoadSetDrawMode(kXorMode);
    DrawRubberLine();
    dbfRoadSetDrawMode(kNormalMode);
}

// Run over rise, so a vertical segment gives 0 and needs no special case; a level one gets the
// constant.
double InverseSlope(const PNT_2D_record& a, const PNT_2D_record& b) {
    const double dy = b.y - a.y;
    return std::fabs(dy) <= 1e-12 ? kLevelInverseSlope : (b.x - a.x) / dy;
}

void IntersectionRelease(const EVENT& event) {
    SectionEditorState& s = sectionEditor();
    const int pen = sectionEditValues().lines[ActiveLine()].pen;
    if (s.firstSegmentPicked == 0) {
        // A missed pick keeps the stage, so the user can simply click again for the same line.
        if (!PickSectionSegment(event.x, event.y, s.segmentA1, s.segmentA2))
            return;
        dbfRoadPlotLine(pen, 2, s.segmentA1.x, s.segmentA1.y, s.segmentA2.x, s.segmentA2.y, 0);
        s.firstSegmentPicked = 1;
        Prompt("Indicate second intersecting line");
        return;
    }
    if (!PickSectionSegment(event.x, event.y, s.segmentB1, s.segmentB2))
        return;
    dbfRoadPlotLine(pen, 2, s.segmentB1.x, s.segmentB1.y, s.segmentB2.x, s.segmentB2.y, 0);
    s.firstSegmentPicked = 0;
    XSECTION& active = s.sections[ActiveLine()];
    s.changed[ActiveLine()] = 1;
    const double slopeA = InverseSlope(s.segmentA1, s.segmentA2);
    const double slopeB = InverseSlope(s.segmentB1, s.segmentB2);
    // Tested before the intersection is computed. Segments (0,0)-(2,1) and (0,5)-(4,7) both give 2
    // and are refused.
    if (Near(slopeB, slopeA)) {
        ErrorMessage("Canot find an intersection between parallel lines");
    } else {
        double x = 0.0;
        double y = 0.0;
        coreLineIntersect(s.segmentA1.x, s.segmentA1.y, s.segmentA2.x, s.segmentA2.y, s.segmentB1.x, s.segmentB1.y,
                          s.segmentB2.x, s.segmentB2.y, x, y);
        // The point goes into the active line's section, whichever buffers the two segments were
        // picked from.
        dbfAddOffsetElevation(x, y, 0.0, 0, &active);
        dbfRoadRefresh();
    }
    Prompt("Indicate first intersecting line");
}

void ToolRelease(EVENT& event) {
    switch (sectionEditor().tool) {
        case kSectionMeasureStart:
        case kSectionMeasureEnd:
            MeasureRelease(event);
            break;
        case kSectionPolygonArea:
            PolygonRelease(event);
            break;
        case kSectionIntersection:
            IntersectionRelease(event);
            break;
        default:
            break;
    }
}

void ToolCursorMoved(EVENT& event) {
    SectionEditorState& s = sectionEditor();
    // There is no rubber line to move until the first vertex is picked.
    if (s.tool != kSectionPolygonArea || s.picked == 0 || s.polygonPoints.empty())
        return;
    dbfRoadSetDrawMode(kXorMode);
    // Erases the old line, so it must come before rubberEnd changes.
    DrawRubberLine();
    s.rubberEnd = ToRecord(dbfRoadWindowCoords(event.x, event.y));
    DrawRubberLine();
    dbfRoadSetDrawMode(kNormalMode);
}

// Returns 1 when the code belongs to a tool, 0 when nothing was done with it.
int ToolKey(int code) {
    switch (code) {
        case 'I':
        case 'i':
            StartSectionIntersection();
            return 1;
        case 'P':
        case 'p':
            StartSectionPolygon();
            return 1;
        case 'L':
        case 'l':
            LockSectionGrade();
            return 1;
        case 'J':
        case 'j':
            JumpToSectionPoint();
            return 1;
        case 119:
            StartSectionMeasure();
            return 1;
        default:
            return 0;
    }
}

// Redraws the unfinished polygon from its stored section coordinates. The rubber line's start is
// converted to window coordinates again, as the stored one may belong to an earlier view; its end
// is kept. The line is drawn in XOR mode so that the next cursor move can erase it.
void DrawPolygon() {
    SectionEditorState& s = sectionEditor();
    if (s.picked == 0 || s.polygonPoints.empty())
        return;
    dbfRoadSetDrawMode(kNormalMode);
    for (std::size_t i = 1; i < s.polygonPoints.size(); ++i) {
        const PNT_2D_record& a = s.polygonPoints[i - 1];
        const PNT_2D_record& b = s.polygonPoints[i];
        dbfRoadDrawLine(0, 1, WindowPoint(a), WindowPoint(b), 0);
    }
    s.rubberStart = ToRecord(WindowPoint(s.polygonPoints.back()));
    dbfRoadSetDrawMode(kXorMode);
    DrawRubberLine();
    dbfRoadSetDrawMode(kNormalMode);
}

// The tools join the editor as the library loads.
const bool kHooksSet = [] {
    SectionToolHooks& hooks = sectionToolHooks();
    hooks.release = ToolRelease;
    hooks.cursorMoved = ToolCursorMoved;
    hooks.key = ToolKey;
    hooks.drawPolygon = DrawPolygon;
    return true;
}();

}  // namespace

// Each text has its own case for a zero divisor. A level run gives 0.000% and FLAT, a vertical
// rise of 2 gives INF% and 1:0.0000. In the slope the leading sign is that of dy, and a run to the
// left makes the second number negative: dx -4, dy 2 gives 1:-2.0000.
void SectionMeasureTexts(double dx, double dy, char* grade, char* slope, int size) {
    if (std::fabs(dx) <= 1e-12)
        std::snprintf(grade, static_cast<std::size_t>(size), "INF%%");
    else
        std::snprintf(grade, static_cast<std::size_t>(size), "%3.3lf%%", dy / dx * 100.0);
    if (std::fabs(dy) <= 1e-12)
        std::snprintf(slope, static_cast<std::size_t>(size), "FLAT");
    else if (dy > 1e-12)
        std::snprintf(slope, static_cast<std::size_t>(size), "1:%.4f", dx / dy);
    else
        std::snprintf(slope, static_cast<std::size_t>(size), "-1:%.4f", dx / -dy);
}

PNT_2D_record NearestSectionPoint(double offset, double level) {
    PNT_2D_record best{0.0, 0.0};
    // Negative means nothing found yet, so the first point is taken whatever its distance.
    double bestDistance = -1.0;
    for (const XSECTION& section : sectionEditor().sections) {
        for (int i = 0; i < section.count; ++i) {
            const SECTMEM& p = section.points[i];
            const double distance = Distance(offset, level, p.offset, p.elevation);
            if (bestDistance < 0.0 || Nearer(distance, bestDistance)) {
                bestDistance = distance;
                best = {p.offset, p.elevation};
            }
        }
    }
    return best;
}

int NearestSegmentGrade(PNT_2D_record& position, const XSECTION& section, double& grade) {
    // One point has no segment to lock to.
    if (section.count < 2)
        return 0;
    // The snapped point is numbered from 1, with 0 for none; the array is indexed from 0, hence
    // the - 1 in the accesses below.
    int k = roadSnapOffEle(position.x, position.y, const_cast<XSECTION*>(&section));
    if (k == 0)
        return 0;
    const auto leftOf = [&](int point) {
        const double offset = section.points[point - 1].offset;
        return position.x < offset - (std::fabs(offset) * 1e-12 + 1e-12);
    };
    // No segment ends at the first point, so a position left of it is moved on to the first
    // segment.
    if (leftOf(k) && k == 1)
        k = 2;
    // The segment ends at the snapped point when the position is left of it or it is the last
    // point, and otherwise starts there. With offsets 0, 4 and 10, snapping to point 2 from 3
    // gives segment 1, from 5 segment 2; snapping to point 3 from 12 gives segment 2.
    const int first = leftOf(k) || k == section.count ? k - 1 : k;
    const SECTMEM& a = section.points[first - 1];
    const SECTMEM& b = section.points[first];
    // The small addend keeps two points at the same offset from dividing by zero; their grade
    // becomes very large instead.
    const double dx = b.offset - a.offset + 1e-21;
    grade = (b.elevation - a.elevation) / dx;
    position.x = (a.offset + b.offset) / 2.0;
    // Between (4, 2) and (10, 5) the grade is 0.5 and the position becomes (7, 3.5).
    position.y = a.elevation + dx * grade / 2.0;
    // An exactly level segment hands back 1e-21 instead of 0.
    if (std::fabs(grade) <= 1e-12)
        grade += 1e-21;
    return first;
}

bool PickSectionSegment(double offset, double level, PNT_2D_record& from, PNT_2D_record& to) {
    double bestDistance = -1.0;
    for (const XSECTION& section : sectionEditor().sections) {
        for (int i = 1; i < section.count; ++i) {
            const SECTMEM& a = section.points[i - 1];
            const SECTMEM& b = section.points[i];
            const double dx = b.offset - a.offset;
            const double dy = b.elevation - a.elevation;
            double x = 0.0;
            double y = 0.0;
            // Intersects the segment with a perpendicular through the position, reaching 1000
            // segment lengths to either side. For segment (0,0)-(4,0) and position (1,2) it runs
            // from (1,4002) to (1,-3998), the foot is (1,0) and the distance 2. A result of 0
            // drops the segment.
            if (coreIntOnLines(a.offset, a.elevation, b.offset, b.elevation, offset - dy * 1000.0,
                               level + dx * 1000.0, offset + dy * 1000.0, level - dx * 1000.0, x, y) == 0)
                continue;
            const double distance = Distance(offset, level, x, y);
            if (bestDistance < 0.0 || Nearer(distance, bestDistance)) {
                bestDistance = distance;
                from = {a.offset, a.elevation};
                to = {b.offset, b.elevation};
            }
        }
    }
    // Nothing was found, and from and to are still as the caller passed them.
    if (bestDistance < 0.0) {
        MessageBeep(0xFFFFFFFF);
        return false;
    }
    return true;
}

// Unlike the other two starts it does not return early when already active, so starting again
// halfway drops the first point.
void StartSectionMeasure() {
    sectionEditor().tool = kSectionMeasureStart;
    Prompt("Measure: Indicate start point");
}

void StartSectionPolygon() {
    SectionEditorState& s = sectionEditor();
    // Starting the active tool again keeps the vertices picked so far.
    if (s.tool == kSectionPolygonArea)
        return;
    s.tool = kSectionPolygonArea;
    s.polygonPoints.clear();
    s.picked = 0;
    Prompt("Indicate start of polygon");
}

void StartSectionIntersection() {
    SectionEditorState& s = sectionEditor();
    if (s.tool == kSectionIntersection)
        return;
    s.tool = kSectionIntersection;
    // Stops the cursor and redraw handlers from drawing an abandoned polygon. Its points may stay,
    // since StartSectionPolygon clears them.
    s.picked = 0;
    s.firstSegmentPicked = 0;
    Prompt("Indicate first intersecting line");
}

void LockSectionGrade() {
    const SectionEditorState& s = sectionEditor();
    // Goes in as the last event's position and comes back as the segment's mid point, which is
    // what the cursor is locked to.
    PNT_2D_record position{s.eventX, s.eventY};
    double grade = 0.0;
    if (NearestSegmentGrade(position, sectionActiveSection(), grade) != 0)
        dbfRoadSetCursorPosSlope(position, grade);
}

void JumpToSectionPoint() {
    const SectionEditorState& s = sectionEditor();
    dbfRoadSetCursorPos(NearestSectionPoint(s.eventX, s.eventY));
}
