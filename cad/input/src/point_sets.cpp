/*
 * Collects points from the operator, a running macro or typed-ahead text, and returns them as
 * rectangles, polygons and polylines in drawing units. The entry functions ask through ReadPoint
 * and cadGetEntryPoint, which picks the source and answers 0 for a point and 1 for the end of
 * input. An EntryFeedback object spans one entry: it releases the cursor lock, steers the rubber
 * band, draws a temporary outline and restores the lock when it goes out of scope. Points are
 * written straight into a tPolygon, whose count says how many slots are valid. A polygon that
 * succeeds with two points stands for a box.
 */
#include "cad/input/point_sets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "cad/base/cad_library.h"
#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_types.h"
#include "cad/store/vmem_settings.h"

namespace {

// The outline of the points held: dashed, in the contrast pen.
constexpr int kOutlineLineType = 2;
constexpr std::int32_t kOutlinePen = 7;

// The terminating zero stops the loop like any other non-blank, so the result stays within the
// text; line breaks are not skipped.
const char* SkipBlanks(const char* p) {
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

// A typed-ahead point "[x,y]" (world units) of an engine without a window;
// "[#]" ends the input, "[# x,y]" gives a last point. Text that is no point
// ends the input and is left for the next question.
int ReadTypedPoint(tDrawingDocument& engine, double& x, double& y) {
    tMacroState& state = cadMacroState();
    const char* p = SkipBlanks(state.TextPos);
    if (*p != '[')
        return 1;
    p = SkipBlanks(p + 1);
    bool last = false;
    if (*p == '#') {
        p = SkipBlanks(p + 1);
        if (*p == ']') {
            // The closing bracket and the blanks after it are consumed, so the next question
            // starts at the text that follows.
            state.TextPos = SkipBlanks(p + 1);
            return 1;
        }
        last = true;
    }
    // Unanswered numbers keep the cursor.
    double px = engine.GetCursorX(), py = engine.GetCursorY();
    // The cursor is held in drawing units but typed numbers are world units. The defaults are
    // converted first, so that a number left unanswered comes back to the cursor's own value in
    // WorldToDrawing below.
    engine.DrawingToWorld(px, py);
    const bool read = cadReadTypedPointNumbers(engine, p, px, py);
    state.TextPos = p;
    if (!read)
        return 1;
    engine.WorldToDrawing(px, py);
    x = px;
    y = py;
    // Moving the cursor makes this point the default for the next typed one, and the position that
    // CursorPoint reports when there is no window.
    engine.SetCursorPosition(x, y);
    // A last point returns 1 although x and y are set, so a caller that can use it must read them
    // despite the end code.
    return last ? 1 : 0;
}

// The cursor lock, rubber band and outline of one entry. The lock (snap
// letter and angle lock) is released on entry and put back on every exit.
class EntryFeedback {
public:
    // The old snap letter and angle lock are saved before they are overwritten; for the entry the
    // snap is 'F' and the angle lock 0.
    explicit EntryFeedback(tDrawingDocument& engine)
        : m_engine(engine), m_window(cadViewOf(engine)), m_cursor(engine.GetPrototype(kRecCursor)) {
        m_snap = m_cursor.SnapLetter();
        m_angleLock = m_cursor.Get16(CursorLayout::kAngleLock);
        m_cursor.SetSnapLetter('F');
        m_cursor.Set16(CursorLayout::kAngleLock, 0);
    }
    ~EntryFeedback() { RestoreLock(); }
    EntryFeedback(const EntryFeedback&) = delete;
    EntryFeedback& operator=(const EntryFeedback&) = delete;

    char SavedSnap() const { return m_snap; }
    tCursor& Cursor() { return m_cursor; }
    void RestoreLock() {
        // Works once: after an early call the destructor does nothing, so cursor settings made
        // after that call are not overwritten when the object goes.
        if (m_restored)
            return;
        m_restored = true;
        m_cursor.SetSnapLetter(m_snap);
        m_cursor.Set16(CursorLayout::kAngleLock, m_angleLock);
        m_cursor.Set16(CursorLayout::kRubberShape, kRubberOff);
    }
    void Band(std::int16_t shape, double ax, double ay) {
        m_cursor.Set16(CursorLayout::kRubberShape, shape);
        m_cursor.SetAnchor(ax, ay);
    }
    void BandOff() { m_cursor.Set16(CursorLayout::kRubberShape, kRubberOff); }
    // The segment from point i - 1 to point i of the outline.
    void Segment(const tPolygon& polygon, int i, bool erase) {
        // Entries fed by a macro or typed text may have no window or device context; they take the
        // same path and simply draw nothing.
        if (m_window == nullptr || m_window->Renderer().GetDC() == nullptr)
            return;
        // The erase pass must trace the same line with the same pen and type as the drawing pass,
        // so the points may not change in between.
        if (erase)
            cadSetEraseMode();
        m_window->Renderer().DisplayLine(polygon.x[i - 1], polygon.y[i - 1], polygon.x[i], polygon.y[i],
                                         kOutlineLineType, kOutlinePen, 0);
        if (erase)
            cadSetNormalMode();
    }
    void Outline(const tPolygon& polygon, bool erase) {
        // Starts at 1 because a segment needs the point before it; three points give two segments,
        // and the outline is not closed.
        for (int i = 1; i < polygon.count; ++i)
            Segment(polygon, i, erase);
    }
    // Where an ending input leaves the point: the cursor's position.
    void CursorPoint(double& x, double& y) const {
        if (m_window != nullptr) {
            x = m_cursor.X();
            y = m_cursor.Y();
        } else {
            x = m_engine.GetCursorX();
            y = m_engine.GetCursorY();
        }
    }

private:
    tDrawingDocument& m_engine;
    tCadView* m_window;
    tCursor m_cursor;
    char m_snap = 'F';
    std::int16_t m_angleLock = 0;
    bool m_restored = false;
};

int ReadPoint(tDrawingDocument& engine, EntryFeedback& feedback, const char* prompt, double& x, double& y) {
    // The cursor's position is filled in before asking. If the input ends without writing x and y,
    // for example when the compiled operands run out, the caller still has a point, and
    // cadGetPolygon uses it as the far corner of a box.
    feedback.CursorPoint(x, y);
    return cadGetEntryPoint(engine, prompt, x, y);
}

// Two points as the lower-left and upper-right corners of their box.
void OrderBox(tPolygon& polygon) {
    // The axes are sorted separately, so the result may be corners that were not entered: (30,5)
    // and (10,20) become (10,5) and (30,20).
    if (polygon.x[0] > polygon.x[1])
        std::swap(polygon.x[0], polygon.x[1]);
    if (polygon.y[0] > polygon.y[1])
        std::swap(polygon.y[0], polygon.y[1]);
}

// The vertex setting is read again for each entry and may differ from the one the arrays were made
// with, so the smaller of the two keeps writes within the buffer.
int VertexLimit(const tPolygon& polygon) {
    return std::min(polygon.Capacity(), cadEffectiveVertexCount());
}

// The shared part of the polygon and polyline entries after the second point.
int ReadFurtherPoints(tDrawingDocument& engine, EntryFeedback& feedback, tPolygon& polygon,
                      const char* prompt) {
    const int limit = VertexLimit(polygon);
    for (;;) {
        // Catches a polygon that is already full on entry, as with a limit of 2, before slot count
        // is written. Later rounds are stopped by the test at the bottom of the loop.
        if (polygon.count >= limit) {
            cadErrorBox("Maximum number of polygon points reached .. aborting");
            return 1;
        }
        const int i = polygon.count;
        // The point is read straight into the first free slot. An ending input may leave a value
        // there, but count is not raised, so the slot does not belong to the polygon.
        if (ReadPoint(engine, feedback, prompt, polygon.x[i], polygon.y[i]) != 0)
            return 0;
        ++polygon.count;
        feedback.Segment(polygon, i, false);
        polygon.ComputeExtents();
        feedback.Band(kRubberWindowLine, polygon.x[i], polygon.y[i]);
        // Filling the last slot ends the entry with 1, though the points stay in the polygon: with
        // a limit of 3, the third point is stored and drawn, then the message appears.
        if (polygon.count >= limit) {
            cadErrorBox("Maximum number of polygon points reached .. aborting");
            return 1;
        }
    }
}

}  // namespace

tPolygon::tPolygon() {
    m_capacity = cadEffectiveVertexCount();
    const auto size = static_cast<std::size_t>(m_capacity);
    // The nothrow form turns a failed allocation into a null array and a message instead of an
    // exception, so users of x and y must allow for null.
    x.reset(new (std::nothrow) double[size]);
    y.reset(new (std::nothrow) double[size]);
    if (!x || !y)
        cadLowMemoryBox("Out of memory on polygon creation");
    if (x)
        std::fill_n(x.get(), size, 0.0);
    if (y)
        std::fill_n(y.get(), size, 0.0);
}

tPolygon::~tPolygon() = default;

void tPolygon::ComputeExtents() {
    if (!x || !y)
        return;
    // Starting from the empty values lets the first point set all four limits, and a polygon
    // without points keeps them. Points (3,7) and (-1,2) give a minimum of (-1,2) and a maximum of
    // (3,7).
    minX = minY = kEmptyMin;
    maxX = maxY = kEmptyMax;
    for (int i = 0; i < count && i < m_capacity; ++i) {
        minX = std::min(minX, x[i]);
        minY = std::min(minY, y[i]);
        maxX = std::max(maxX, x[i]);
        maxY = std::max(maxY, y[i]);
    }
}

int cadGetEntryPoint(tDrawingDocument& engine, const char* prompt, double& x, double& y) {
    tMacroState& state = cadMacroState();
    // Compiled operands come before the window, so a running compiled macro does not stop to ask
    // the operator. Both numbers must be read before x and y are touched; they are world units and
    // are converted together.
    if (state.CompiledRunning && state.CompiledOperands != nullptr) {
        double wx = 0, wy = 0;
        if (state.CompiledOperands->ReadNumber(wx) != 0 || state.CompiledOperands->ReadNumber(wy) != 0)
            return 1;
        engine.WorldToDrawing(wx, wy);
        x = wx;
        y = wy;
        return 0;
    }
    if (tCadView* window = cadViewOf(engine))
        return window->Input().GetPoint(prompt, x, y) == 0 ? 0 : 1;
    if (state.TypedAheadLeft())
        return ReadTypedPoint(engine, x, y);
    // With no source at all the input counts as ended, which also stops the loops that keep asking
    // for points.
    return 1;
}

int cadGetRectangle(tDrawingDocument& engine, const char* prompt, double& x1, double& y1, double& x2,
                    double& y2) {
    EntryFeedback feedback(engine);
    tCursor& cursor = feedback.Cursor();
    // The prompt text selects the behaviour, so it must match exactly; changing this wording at a
    // caller changes how the snap acts.
    const bool standard = prompt != nullptr && std::strcmp(prompt, "Enter first rectangle corner") == 0;
    if (standard)
        cursor.SetSnapLetter(feedback.SavedSnap());  // the snap in force applies to the first corner
    // Otherwise the rubber band keeps the shape the caller set for the first corner.
    const double anchorX = cursor.AnchorX(), anchorY = cursor.AnchorY();
    if (ReadPoint(engine, feedback, prompt, x1, y1) != 0)
        return 1;
    feedback.Band(kRubberBox, x1, y1);
    const int ended = ReadPoint(engine, feedback, "Enter second corner of rectangle", x2, y2);
    feedback.RestoreLock();
    // The band moved the anchor to the first corner. The caller's anchor is put back whether or
    // not the second corner was given.
    cursor.SetAnchor(anchorX, anchorY);
    if (ended != 0)
        return 1;
    // Corners are sorted only on success; when the second point ends the input they stay in the
    // order of entry.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return 0;
}

int cadGetPolygon(tDrawingDocument& engine, const char* prompt, tPolygon& polygon) {
    if (VertexLimit(polygon) < 2)
        return 1;  // a buffer without its arrays takes no points
    EntryFeedback feedback(engine);
    // A polygon that already has points supplies its first one, and neither the prompt nor the
    // first question is used. Points beyond the first are dropped when count becomes 1.
    if (polygon.count <= 0) {
        feedback.Band(kRubberLine, feedback.Cursor().AnchorX(), feedback.Cursor().AnchorY());
        const int ended = ReadPoint(engine, feedback, prompt, polygon.x[0], polygon.y[0]);
        feedback.BandOff();
        if (ended != 0)
            return 1;
    }
    polygon.count = 1;
    feedback.Band(kRubberWindow, polygon.x[0], polygon.y[0]);
    if (ReadPoint(engine, feedback, "Enter next point of polygon (Hit Space Bar for a box)", polygon.x[1],
                  polygon.y[1]) != 0) {
        // The space bar at the second point: the box to the cursor.
        feedback.RestoreLock();
        polygon.count = 2;
        OrderBox(polygon);
        polygon.ComputeExtents();
        return 0;
    }
    feedback.Band(kRubberWindowLine, polygon.x[1], polygon.y[1]);
    polygon.count = 2;
    feedback.Outline(polygon, false);
    polygon.ComputeExtents();
    const int result =
        ReadFurtherPoints(engine, feedback, polygon, "Next point of polygon (Space bar to close)");
    feedback.BandOff();
    // Erased before OrderBox, which may move the points: a line drawn from (30,5) to (10,20) would
    // otherwise be erased along (10,5) to (30,20).
    feedback.Outline(polygon, true);
    feedback.RestoreLock();
    if (result == 0 && polygon.count == 2) {
        // Two points are read as a box wherever they came from.
        OrderBox(polygon);
        polygon.ComputeExtents();
    }
    return result;
}

int cadGetPolyline(tDrawingDocument& engine, const char* prompt, tPolygon& polygon) {
    if (VertexLimit(polygon) < 2)
        return 1;
    EntryFeedback feedback(engine);
    // As for the polygon, a point already held replaces the first question; here the band keeps
    // the shape it had on entry.
    if (polygon.count <= 0 && ReadPoint(engine, feedback, prompt, polygon.x[0], polygon.y[0]) != 0)
        return 1;
    polygon.count = 1;
    feedback.Band(kRubberLine, polygon.x[0], polygon.y[0]);
    // Unlike the polygon entry, an end at the second point fails, leaving count at 1. Two points
    // are not reordered either, since a line has a direction.
    if (ReadPoint(engine, feedback, "Enter next point of polygon", polygon.x[1], polygon.y[1]) != 0)
        return 1;
    feedback.Band(kRubberWindowLine, polygon.x[1], polygon.y[1]);
    polygon.count = 2;
    feedback.Outline(polygon, false);
    polygon.ComputeExtents();
    const int result =
        ReadFurtherPoints(engine, feedback, polygon, "Next point of polygon (Space bar to end)");
    feedback.BandOff();
    feedback.Outline(polygon, true);
    return result;
}

int cadGetPolygonPoints(tDrawingDocument& engine, const char* prompt, std::vector<tPolygonPoint>& points) {
    tPolygon polygon;
    if (polygon.Capacity() < 2)
        return 1;
    // Only the first point of the list is taken over, as the start of the new polygon.
    if (!points.empty()) {
        polygon.x[0] = points.front().x;
        polygon.y[0] = points.front().y;
        polygon.count = 1;
    }
    const int result = cadGetPolygon(engine, prompt, polygon);
    // The list is replaced whatever the result, so a polygon stopped by the vertex limit returns
    // non-zero together with its points.
    points.clear();
    for (int i = 0; i < polygon.count; ++i)
        points.push_back({polygon.x[i], polygon.y[i]});
    return result;
}

void cadDisplayRect(tDrawingDocument& engine, double x1, double y1, double x2, double y2, std::int32_t pen,
                    std::int32_t lineType) {
    tCadView* window = cadViewOf(engine);
    if (window == nullptr || window->Renderer().GetDC() == nullptr)
        return;
    tRenderer& r = window->Renderer();
    // The sides run round from (x1,y1), each starting where the last one ended, so the corners may
    // be given in either order.
    r.DisplayLine(x1, y1, x2, y1, lineType, pen, 0);
    r.DisplayLine(x2, y1, x2, y2, lineType, pen, 0);
    r.DisplayLine(x2, y2, x1, y2, lineType, pen, 0);
    r.DisplayLine(x1, y2, x1, y1, lineType, pen, 0);
}
