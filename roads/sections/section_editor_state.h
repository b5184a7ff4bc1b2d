#pragma once
// The graphical section editor's state: one editor at a time, living on the
// road window as its hook. The section tools (measure, area, intersection,
// grade lock) and the dialogs the editor opens share it.

#include <array>
#include <vector>

#include "core/geometry_records.h"
#include "database/roadwindow/road_event.h"
#include "database/strings/xsection.h"
#include "shell/module_values.h"

// The editor's tool; the numbers are those its keys and menus speak of.
enum tSectionTool : int {
    kSectionNoTool = 0,
    kSectionInsertPoint = 1,
    kSectionEditPoint = 2,
    kSectionDeletePoint = 3,
    kSectionMovePoint = 4,
    kSectionIntersection = 5,
    kSectionPolygonArea = 6,
    kSectionMeasureStart = 27,
    kSectionMeasureEnd = 28,
};

struct SectionEditorState {
    // The editor owns the road window.
    int active = 0;
    // Sections are being read; events meanwhile are ignored.
    int loading = 0;
    int tool = kSectionNoTool;
    // The line's section was edited since it was last stored or discarded.
    std::array<int, kSectionLines> changed{};
    // Move: a point follows the cursor. Area: the first vertex is set.
    int picked = 0;
    int firstSegmentPicked = 0;
    int followMe = 0;
    // Fixed offset limits of the view; 0 fits the data.
    double viewLeft = 0.0;
    double viewRight = 0.0;
    // Offset and level of the last event.
    double eventX = 0.0;
    double eventY = 0.0;
    // 1-based point picked by edit, delete and move.
    int pickedIndex = 0;
    // Where the moving point was last drawn.
    double moveX = 0.0;
    double moveY = 0.0;
    int pagingBusy = 0;
    // Rubber-band drawing failures swallowed since the library loaded.
    int drawFailures = 0;

    // Measure.
    double measureStartX = 0.0;
    double measureStartY = 0.0;
    double measureEndX = 0.0;
    double measureEndY = 0.0;
    // Polygon area: the vertices so far and the running sums.
    std::vector<PNT_2D_record> polygonPoints;
    double areaSum = 0.0;
    double perimeterSum = 0.0;
    double lastX = 0.0;
    double lastY = 0.0;
    // Window points of the polygon's rubber line, in pixels.
    PNT_2D_record rubberStart{0.0, 0.0};
    PNT_2D_record rubberEnd{0.0, 0.0};
    // Line intersection: the two picked segments.
    PNT_2D_record segmentA1{0.0, 0.0};
    PNT_2D_record segmentA2{0.0, 0.0};
    PNT_2D_record segmentB1{0.0, 0.0};
    PNT_2D_record segmentB2{0.0, 0.0};
    // Grade lock.
    double lockGrade = 0.0;

    // Each line's section at the current chainage.
    std::array<XSECTION, kSectionLines> sections{};
};

SectionEditorState& sectionEditor();

// The line settings, the active line (0 to 9) and the current chainage are
// the module values the line dialog and the go-to dialog work on.
inline SectionEditValues& sectionEditValues() { return roadModules().sectionEdit; }
inline int& sectionActiveLine() { return roadModules().sectionEdit.liveLine; }
inline double& sectionChainage() { return roadModules().sectionEdit.openChainage; }
// The active line's buffer; a stored line outside 0..9 reads as line 1.
XSECTION& sectionActiveSection();

// What the section tools do inside the editor, set by the tools when the
// library loads; a hook left empty is a tool not there.
struct SectionToolHooks {
    // A button release with tool 5, 6, 27 or 28 on.
    void (*release)(EVENT& event) = nullptr;
    // A cursor move with the polygon tool on.
    void (*cursorMoved)(EVENT& event) = nullptr;
    // A key the editor does not handle itself (I, J, L, P, 119): 1 when taken.
    int (*key)(int code) = nullptr;
    // The polygon so far, drawn with the picture.
    void (*drawPolygon)() = nullptr;
};
SectionToolHooks& sectionToolHooks();
