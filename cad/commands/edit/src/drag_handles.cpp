/*
 * Keeps the handle list of the selection, draws and hit-tests it, and carries out drags of its
 * handles. Slots below kFrameHandleSlots hold the frame handles round the selection extents and
 * later slots hold point handles, which name their element through a reference in the same list. A
 * point drag runs in order: cadStartHandleDrag selects the pressed handles, cadApplyHandleDrag
 * saves undo data and element copies, cadDrawPointDragPreview moves and draws the copies, and
 * cadFinishPointDrag writes them back. A frame drag instead stores its anchor in the shared drag
 * state and runs a scale or rotate command. Because frame handles are drawn by inverting,
 * list.shown has to match what is on the screen.
 */
#include "cad/edit/drag_handles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/base/view_port.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"

namespace {

constexpr double kDegree = 57.29577951308232;
// The frame handles' size in the view settings record (int16, pixels), and
// the size taken when the record holds none.
constexpr std::int32_t kViewHandleSize = 76;
constexpr int kDefaultFrameHandleSize = 7;
// The frame handles in slot order.
constexpr int kFrameKinds[kFrameHandleSlots] = {3, 4, 5, 6, 7, 9, 10, 11, 12};

// While this is set, cadShowHandleList returns early and leaves list.shown alone, so hide and show
// requests made meanwhile are dropped, not queued.
bool gHandleDrawingSuspended = false;

// The window kept in the list may have been closed since, so it is checked before use. The result
// can still be null when the engine has no view, and callers test for that.
tCadView* ViewOf(tCadEngine& engine) {
    tCadView* view = engine.handles.window;
    if (view == nullptr || !cadIsOpenView(view))
        view = cadViewOf(engine);
    return view;
}

// Sizes from 1 to 99 are accepted; zero, negative values and 100 or more give the default of 7.
int FrameHandleSize(tCadEngine& engine) {
    const std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    const int size = view != nullptr ? cadGet<std::int16_t>(view, kViewHandleSize) : 0;
    return size > 0 && size < 100 ? size : kDefaultFrameHandleSize;
}

void AddElementHandles(tHandleList& list, const std::uint8_t* element, int reference) {
    if (list.count >= kPointHandleLimit)
        return;
    for (const tHandlePoint& p : cadElementHandlePoints(element)) {
        // The first point handle lifts the count past the frame slots, which reserves them;
        // cadRebuildHandleList fills them in afterwards.
        if (list.count < kFrameHandleSlots)
            list.count = kFrameHandleSlots;
        tHandle* handle = list.AddHandle(p.x, p.y, kHandlePoint, kPointHandleSize);
        if (handle == nullptr)
            return;
        handle->reference = static_cast<std::int16_t>(reference);
        handle->point = static_cast<std::int16_t>(p.point);
    }
}

// The frame handles round the selection extents, o pixels outside them.
void PlaceFrameHandles(tCadEngine& engine) {
    tHandleList& list = engine.handles;
    tCadView* view = ViewOf(engine);
    // Handles that were never built have no frame to place, and without a view there is no scale
    // to turn pixels into drawing units.
    if (view == nullptr || list.count == 0 || list.frameCount == 0)
        return;
    const auto& box = engine.selectionCounters.extents;
    const double x0 = box[0], y0 = box[1], x1 = box[2], y1 = box[3];
    const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    const int size = FrameHandleSize(engine);
    // A size of 7 gives 7 / 2 + 1 = 4 pixels. The drawn box reaches 3 pixels from its centre, so
    // one pixel stays between it and the extents. The offset depends on the zoom, so the frame has
    // to be placed again when the scale changes.
    const double o = view->GetVPort()->PixelsToDrawing(size / 2 + 1);
    for (int slot = 0; slot < kFrameHandleSlots; ++slot) {
        tHandle& h = list.Entry(slot);
        h.size = static_cast<std::int16_t>(size);
        switch (h.kind) {
            case 3:
                // This handle shares the top edge with kind 12, three offsets to its left: 12
                // pixels at size 7, which leaves the two boxes apart.
                h.x = x1 - 2 * o, h.y = y1 + o;
                break;
            case 4:
                h.x = x0 - o, h.y = y0 - o;
                break;
            case 5:
                h.x = x0 - o, h.y = ym;
                break;
            case 6:
                h.x = x0 - o, h.y = y1 + o;
                break;
            case 7:
                h.x = xm, h.y = y0 - o;
                break;
            case 9:
                h.x = xm, h.y = y1 + o;
                break;
            case 10:
                h.x = x1 + o, h.y = y0 - o;
                break;
            case 11:
                h.x = x1 + o, h.y = ym;
                break;
            case 12:
                h.x = x1 + o, h.y = y1 + o;
                break;
            default:
                break;
        }
    }
}

// The anchor and reference point of a frame handle's drag.
void FrameDragPoints(const tCadEngine& engine, int kind, double& ax, double& ay, double& rx, double& ry) {
    const auto& box = engine.selectionCounters.extents;
    const double x0 = box[0], y0 = box[1], x1 = box[2], y1 = box[3];
    const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    // Apart from kind 3, which is anchored at the centre, the anchor lies opposite the handle so
    // that this side stays put while scaling. For a box from (0, 0) to (10, 4), kind 5 has its
    // anchor at (10, 2) and its reference at (0, 2).
    switch (kind) {
        case 3:
            ax = xm, ay = ym, rx = x1, ry = y1;
            break;
        case 4:
            ax = x1, ay = y1, rx = x0, ry = y0;
            break;
        case 5:
            ax = x1, ay = ym, rx = x0, ry = ym;
            break;
        case 6:
            ax = x1, ay = y0, rx = x0, ry = y1;
            break;
        case 7:
            ax = xm, ay = y1, rx = xm, ry = y0;
            break;
        case 9:
            ax = xm, ay = y0, rx = xm, ry = y1;
            break;
        case 10:
            ax = x0, ay = y1, rx = x1, ry = y0;
            break;
        case 11:
            ax = x0, ay = ym, rx = x1, ry = ym;
            break;
        default:
            ax = x0, ay = y0, rx = x1, ry = y1;
            break;  // 12
    }
}

bool RotateHandlesOn(tCadEngine& engine) {
    tCadView* view = ViewOf(engine);
    return view != nullptr && view->gsGetShowRotateHandles() != 0;
}

bool HandleHit(tCadEngine& engine, const tHandle& handle, double x, double y) {
    tCadView* view = ViewOf(engine);
    if (view == nullptr)
        return false;
    // A rotate handle that is not drawn must not catch a press either.
    if (handle.kind == kHandleRotate && !RotateHandlesOn(engine))
        return false;
    // Half the pixel size is converted at the current zoom, so the area that reacts stays the same
    // size on the screen.
    return handle.Hit(x, y, view->GetVPort()->PixelsToDrawing(handle.size / 2.0));
}

// The slots of the active set: the point handles in node mode, else the frame handles.
void ActiveSlots(const tHandleList& list, int& first, int& last) {
    // The range runs from first up to, but not including, last. With an empty list in node mode
    // last is below first, and loops over the range do nothing.
    if (list.PointsActive()) {
        first = kFrameHandleSlots;
        last = list.count;
    } else {
        first = 0;
        last = std::min<int>(list.frameCount, kFrameHandleSlots);
    }
}

// One handle as a box of its size centred on its pixel.
void DrawHandle(tCadEngine& engine, tCadView& view, const tHandle& h, bool showing) {
    tRenderer& renderer = view.Renderer();
    int X, Y;
    view.GetVPort()->WorldToScreen(h.x, h.y, X, Y);
    const int half = h.size / 2;
    const int l = X - half, t = Y - half, r = X + half, b = Y + half;
    const COLORREF background = renderer.Background();
    // Point handles are painted in plain colours: shown in the complement of the background, such
    // as black on white, and erased by painting the background colour over the same pixels.
    if (h.kind == kHandlePoint) {
        cadSetNormalMode();
        const COLORREF colour = showing ? (~background & 0xFFFFFF) : background;
        const std::int32_t pen = kDirectColour | static_cast<std::int32_t>(colour);
        renderer.DrawDeviceRect(l, t, r, b, 1, pen);
        // The fill depends on the selected flag, so a handle has to be erased while the flag still
        // has the value it was drawn with.
        if (h.selected != 0)
            for (int y = t + 1; y < b; ++y)
                renderer.DrawDeviceLine(l + 1, y, r, y, pen, 1, 0);
        return;
    }
    // Frame handles are inverted, so a second drawing at the same place removes the first and the
    // showing argument plays no part. Moving a frame handle between the two drawings would leave
    // the old box behind.
    cadSetInvertMode();
    const std::int32_t pen = kDirectColour | static_cast<std::int32_t>(cadContrastColour(background));
    if (h.kind == kHandleRotate) {
        if (!RotateHandlesOn(engine))
            return;
        // Two corner glyphs joined through the box centre.
        renderer.DrawDeviceLine(l, t, l + 3, t, pen, 1, 0);
        renderer.DrawDeviceLine(l, t + 1, l, t + 4, pen, 1, 0);
        renderer.DrawDeviceLine(l + 1, t + 2, l + 4, t + 2, pen, 1, 0);
        renderer.DrawDeviceLine(l + 2, t + 3, l + 2, t + 6, pen, 1, 0);
        renderer.DrawDeviceLine(r - 3, b, r, b, pen, 1, 0);
        renderer.DrawDeviceLine(r, b - 1, r, b - 4, pen, 1, 0);
        renderer.DrawDeviceLine(r - 4, b - 2, r - 1, b - 2, pen, 1, 0);
        renderer.DrawDeviceLine(r - 2, b - 3, r - 2, b - 6, pen, 1, 0);
        renderer.DrawDeviceLine(l + 3, t + 3, X, Y, pen, 1, 0);
        renderer.DrawDeviceLine(X, Y, r - 3, b - 3, pen, 1, 0);
        return;
    }
    // Rows t to b are both included, so the box has 2 * half + 1 rows: 7 for size 7, but 9 for
    // size 8.
    for (int y = t; y <= b; ++y)
        renderer.DrawDeviceLine(l, y, r + 1, y, pen, 1, 0);
}

void DrawActiveHandles(tCadEngine& engine, tCadView& view, bool showing) {
    tHandleList& list = engine.handles;
    int first, last;
    ActiveSlots(list, first, last);
    view.DrawOnScreen(true);
    tViewPort& vp = *view.GetVPort();
    // The viewport's object flag is cleared for the handles and put back afterwards, so that later
    // drawing finds it unchanged.
    const std::int32_t clip = vp.GetObjectFlag();
    vp.SetObjectFlag(0);
    for (int slot = first; slot < last; ++slot) {
        const tHandle& h = list.Entry(slot);
        if (h.x == kHandleEndMarker || h.x == -kHandleEndMarker)
            break;
        DrawHandle(engine, view, h, showing);
    }
    cadSetNormalMode();
    vp.SetObjectFlag(clip);
    view.DrawOnScreen(false);
}

// Redraws one point handle after its selection changed (shown handles only).
void RedrawPointHandle(tCadEngine& engine, tHandle& handle, std::int16_t selected) {
    tHandleList& list = engine.handles;
    tCadView* view = ViewOf(engine);
    const bool drawn = view != nullptr && list.shown != 0 && list.PointsActive() &&
                       !gHandleDrawingSuspended && OutputKind == 0;
    if (drawn) {
        view->DrawOnScreen(true);
        // The erase comes before the flag changes, since DrawHandle reads the flag to decide
        // whether there is a fill to remove. When handles are not on the screen, just the flag is
        // set.
        DrawHandle(engine, *view, handle, false);
    }
    handle.selected = selected;
    if (drawn) {
        DrawHandle(engine, *view, handle, true);
        cadSetNormalMode();
        view->DrawOnScreen(false);
    }
}

// Carries the list and the mark into the walk callback, which captures nothing and gets back to
// this struct through walk.data.
struct tRebuildWalk {
    tPatternWalk walk;
    tHandleList* list = nullptr;
    int mark = 1;
};

}  // namespace

// This is a plain flag and does not count: after nested calls, the first one with false turns
// drawing on again.
void cadSuspendHandleDrawing(bool on) {
    gHandleDrawingSuspended = on;
}

// Collects a reference and the point handles for every changeable, visible element with the given
// mark, as far as the list has room. With show 1 the old handles are erased first and the new ones
// shown; -1 does neither, and other values show without erasing. The extents in selectionCounters
// have to be current, since they limit the walk and place the frame.
void cadRebuildHandleList(tCadEngine& engine, int mark, int show) {
    tHandleList& list = engine.handles;
    list.ClearReferences();
    // The erase needs the old positions, so it has to come before Reset.
    if (show == 1)
        cadShowHandleList(engine, 0);
    list.Reset();
    if (!list.HasTable())
        return;
    const auto& box = engine.selectionCounters.extents;
    // Extents with minimum above maximum mean an empty selection, and the list then stays empty.
    // Equal values pass, so a selection of zero width or height still gets handles.
    if (box[0] <= box[2] && box[1] <= box[3]) {
        tRebuildWalk rebuild;
        rebuild.list = &list;
        rebuild.mark = mark;
        rebuild.walk.changeableOnly = 1;
        rebuild.walk.visibleLayersOnly = 1;
        rebuild.walk.kindFilter = mark;
        rebuild.walk.useRectangle = 1;
        std::copy(box.begin(), box.end(), rebuild.walk.rectangle);
        rebuild.walk.data = &rebuild;
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                auto& r = *static_cast<tRebuildWalk*>(w->data);
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    // Returning true goes on to the next element of the object, so elements with
                    // another mark are skipped.
                    if (tRecordFlags(e).GetSelection() != r.mark)
                        return true;
                    tElementRef* ref = r.list->AddReference();
                    if (ref == nullptr) {
                        w->continueCode = -1;
                        return false;
                    }
                    ref->Set(*w->document, w->object, e);
                    // The new reference is the last one, so its index is the count less one; the
                    // element's handles store that index to find it again.
                    AddElementHandles(*r.list, e, r.list->ReferenceCount() - 1);
                    return true;
                });
            },
            &rebuild.walk);
    }
    // Frame handles are made just when some element gave a point handle; a selection without any
    // gets no frame.
    if (list.count > 0) {
        for (int slot = 0; slot < kFrameHandleSlots; ++slot) {
            tHandle& h = list.Entry(slot);
            h = tHandle{};
            h.kind = kFrameKinds[slot];
        }
        list.frameCount = kFrameHandleSlots;
        PlaceFrameHandles(engine);
    }
    if (show != -1)
        cadShowHandleList(engine, 1);
}

// Point positions are read again from the elements, and a handle whose element can't be found
// keeps its old place. The frame follows from the stored extents, which this does not recount.
// Handles should be off the screen meanwhile, because erasing works at their current positions.
void cadUpdateHandlePositions(tCadEngine& engine) {
    tHandleList& list = engine.handles;
    for (int slot = kFrameHandleSlots; slot < list.count; ++slot) {
        tHandle& h = list.Entry(slot);
        if (h.kind != kHandlePoint || h.reference < 0 || h.reference >= list.ReferenceCount())
            continue;
        const std::uint8_t* element = list.Reference(h.reference).GetElement(engine);
        if (element != nullptr)
            cadElementHandlePoint(element, h.point, h.x, h.y);
    }
    PlaceFrameHandles(engine);
}

void cadRebuildHandles(tCadEngine& engine) {
    // The extents are counted first because the frame handles are placed from them.
    cadCountMarked(engine, 1, engine.selectionCounters, false);
    cadUpdateHandlePositions(engine);
}

// A request for the state the list is already in does nothing; inverting the frame handles twice
// would wipe them out. Disabled handles are skipped too, so hiding has to come before enabled is
// cleared, as cadUseHandles does.
void cadShowHandleList(tCadEngine& engine, int show) {
    tHandleList& list = engine.handles;
    tCadView* view = ViewOf(engine);
    if (view == nullptr || list.enabled == 0 || gHandleDrawingSuspended || !view->Renderer().CanRedraw ||
        (show != 0) == (list.shown != 0))
        return;
    if (OutputKind == 0 && view->Renderer().GetDC() != nullptr)
        DrawActiveHandles(engine, *view, show != 0);
    cadSetNormalMode();
    list.shown = list.shown != 0 ? 0 : 1;
}

void cadShowHandles(tCadEngine& engine) {
    cadShowHandleList(engine, 1);
}

void cadHideHandles(tCadEngine& engine) {
    cadShowHandleList(engine, 0);
}

// Marks the handles as not shown without erasing them, so it fits a screen already repainted
// without them. If the frame handles were still visible, the drawing here would invert them away.
void cadResetHandles(tCadEngine& engine) {
    tHandleList& list = engine.handles;
    list.window = cadViewOf(engine);
    list.shown = 0;
    PlaceFrameHandles(engine);
    cadShowHandles(engine);
}

tCadView* cadSetHandleWindow(tCadEngine& engine, tCadView* window) {
    tHandleList& list = engine.handles;
    if (window != list.window) {
        // ViewOf reads list.window, so the old window's handles are erased before the switch. The
        // positions are then worked out again, as the frame offset depends on the new view's
        // scale.
        cadHideHandles(engine);
        list.window = window;
        cadUpdateHandlePositions(engine);
        cadShowHandles(engine);
    }
    return list.window;
}

void cadSetHandleStyle(tCadEngine& engine, int nodeMode) {
    // The style decides which set of slots is drawn, so the old set has to be erased before the
    // style changes.
    cadHideHandles(engine);
    engine.handles.nodeMode = static_cast<std::int16_t>(nodeMode);
    cadShowHandles(engine);
}

int cadCountPointHandles(tCadEngine& engine) {
    const tHandleList& list = engine.handles;
    if (list.enabled == 0 || !list.PointsActive())
        return 0;
    return std::max(0, list.count - kFrameHandleSlots);
}

// Gives the middle of the box round the selected points, not their average: x values of 0, 1 and
// 10 give 5. With none selected the result is false and x and y are left alone.
bool cadSelectedHandlesCentre(tCadEngine& engine, double& x, double& y) {
    if (cadCountPointHandles(engine) == 0)
        return false;
    tHandleList& list = engine.handles;
    double minX = kEmptyMin, minY = kEmptyMin, maxX = kEmptyMax, maxY = kEmptyMax;
    for (int slot = kFrameHandleSlots; slot < list.count; ++slot) {
        const tHandle& h = list.Entry(slot);
        if (h.kind != kHandlePoint || h.selected == 0)
            continue;
        minX = std::min(minX, h.x);
        minY = std::min(minY, h.y);
        maxX = std::max(maxX, h.x);
        maxY = std::max(maxY, h.y);
    }
    if (minX > maxX)
        return false;
    x = (minX + maxX) / 2;
    y = (minY + maxY) / 2;
    return true;
}

// Returns the kind of the first active handle hit in slot order, not its slot, or 0 for a miss. A
// point handle that is already selected is reported as kHandleSelectedPoint, so that a press on it
// can keep the selection.
int cadHitHandle(tCadEngine& engine, double x, double y) {
    tHandleList& list = engine.handles;
    if (list.enabled == 0)
        return 0;
    int first, last;
    ActiveSlots(list, first, last);
    for (int slot = first; slot < last; ++slot) {
        const tHandle& h = list.Entry(slot);
        if (HandleHit(engine, h, x, y))
            return h.kind == kHandlePoint && h.selected != 0 ? kHandleSelectedPoint : h.kind;
    }
    return 0;
}

// Looks at frame and point slots whatever the style. Elements that meet at a point have a handle
// each there, and those are collected together, while a frame handle ends the search.
std::vector<int> cadHitAllHandles(tCadEngine& engine, double x, double y, int& lastKind) {
    tHandleList& list = engine.handles;
    std::vector<int> hits;
    lastKind = 0;
    for (int slot = 0; slot < list.count; ++slot) {
        const tHandle& h = list.Entry(slot);
        if (slot < kFrameHandleSlots && slot >= list.frameCount)
            continue;
        if (!HandleHit(engine, h, x, y))
            continue;
        hits.push_back(slot);
        lastKind = h.kind;
        if (h.kind != kHandlePoint)
            break;
    }
    return hits;
}

void cadStartHandleDrag(tCadEngine& engine, int kind, double x, double y, bool shift, bool control) {
    tHandleList& list = engine.handles;
    tDragState& drag = cadDragState();
    tCadView* view = ViewOf(engine);
    drag.pressX = x;
    drag.pressY = y;
    if (kind == kHandlePoint || kind == kHandleSelectedPoint) {
        // A plain press on an unselected point starts a new selection. A press on a selected one
        // keeps the others, so a group can be dragged together; with shift the pressed handles are
        // toggled.
        if (kind == kHandlePoint && !shift)
            for (int slot = kFrameHandleSlots; slot < list.count; ++slot)
                if (list.Entry(slot).selected != 0)
                    RedrawPointHandle(engine, list.Entry(slot), 0);
        int last = 0;
        for (const int slot : cadHitAllHandles(engine, x, y, last)) {
            tHandle& h = list.Entry(slot);
            if (h.kind != kHandlePoint)
                continue;
            RedrawPointHandle(engine, h, shift ? static_cast<std::int16_t>(h.selected == 0) : 1);
        }
        drag.SetMode(kDragNodePress, view);
        drag.anchorX = x;
        drag.anchorY = y;
        drag.control = false;
        return;
    }
    if (kind < kHandleRotate || kind > kHandleScaleLast)
        return;
    double ax, ay, rx, ry;
    FrameDragPoints(engine, kind, ax, ay, rx, ry);
    drag.anchorX = ax;
    drag.anchorY = ay;
    drag.referenceX = rx;
    drag.referenceY = ry;
    drag.control = control;
    if (kind == kHandleRotate) {
        // The mode is set before the command runs because DRAGROTATE changes to its following mode
        // when it finds 13, as DRAGSCALE does with 11.
        drag.SetMode(13, view);
        // The angle from anchor to reference in degrees, from which the turn is measured; for a
        // square box it is 45.
        drag.startAngle = std::atan2(ry - ay, rx - ax) * kDegree;
        engine.ExecuteCommandLine("#DRAGROTATE");
    } else {
        drag.SetMode(11, view);
        engine.ExecuteCommandLine("#DRAGSCALE");
    }
    // Ends the drag mode once the command line call returns, whatever mode it left.
    drag.SetMode(kDragNone, view);
}

void cadApplyHandleDrag(tCadEngine& engine) {
    tHandleList& list = engine.handles;
    engine.ClearUndo();
    const std::uint8_t* previous = nullptr;
    for (int slot = kFrameHandleSlots; slot < list.count; ++slot) {
        const tHandle& h = list.Entry(slot);
        if (h.kind != kHandlePoint || h.selected == 0 || h.reference < 0 ||
            h.reference >= list.ReferenceCount())
            continue;
        tElementRef& ref = list.Reference(h.reference);
        const std::uint8_t* object = ref.GetObject(engine);
        if (object == nullptr)
            continue;
        // Handles were added object by object, so comparing with the previous one is enough to
        // save an object once, however many of its handles are selected.
        if (object != previous)
            engine.PushUndo(object);
        previous = object;
        // Several selected handles can belong to one element; they share a single copy so that
        // their moves end up together.
        if (!ref.HasCopy())
            ref.SaveCopy(engine);
    }
}

namespace {

// Moves every selected point handle's copy by the offset from its element.
void MovePoints(tCadEngine& engine, double dx, double dy, double cursorX, double cursorY) {
    tHandleList& list = engine.handles;
    for (int slot = kFrameHandleSlots; slot < list.count; ++slot) {
        const tHandle& h = list.Entry(slot);
        if (h.kind != kHandlePoint || h.selected == 0 || h.reference < 0 ||
            h.reference >= list.ReferenceCount())
            continue;
        tElementRef& ref = list.Reference(h.reference);
        const std::uint8_t* element = ref.GetElement(engine);
        // Positions are computed from the unchanged element, so repeated calls do not add up:
        // offsets of 3 and then 5 leave the point at 5, not 8. Elements without a copy are passed
        // over.
        if (element != nullptr && ref.HasCopy())
            cadMoveCopyPoint(element, ref.Copy(), h.point, dx, dy, cursorX, cursorY);
    }
}

void DrawHandleCopies(tCadEngine& engine) {
    tHandleList& list = engine.handles;
    for (int n = 0; n < list.ReferenceCount(); ++n)
        if (list.Reference(n).HasCopy())
            engine.DrawElement(list.Reference(n).Copy());
}

}  // namespace

void cadDrawPointDragPreview(tCadEngine& engine, const tDragState& drag) {
    MovePoints(engine, drag.offsetX, drag.offsetY, drag.anchorX + drag.offsetX, drag.anchorY + drag.offsetY);
    DrawHandleCopies(engine);
    engine.SetDataDirty(true);
}

void cadFinishPointDrag(tCadEngine& engine, double anchorX, double anchorY, double cursorX, double cursorY,
                        bool shift) {
    double dx = cursorX - anchorX, dy = cursorY - anchorY;
    // Shift locks the drag to the axis with the larger offset: (5, -3) becomes (5, 0). Equal
    // offsets such as (4, 4) keep the vertical part, giving (0, 4).
    if (shift) {
        if (std::abs(dy) < std::abs(dx))
            dy = 0;
        else
            dx = 0;
    }
    // The cursor is rebuilt from the locked offset, so a circle's radius follows the lock as well.
    MovePoints(engine, dx, dy, anchorX + dx, anchorY + dy);
    cadCommitHandleDrag(engine);
}

void cadCommitHandleDrag(tCadEngine& engine) {
    tHandleList& list = engine.handles;
    cadHideHandles(engine);
    // Last first: a dimension whose text changes length moves only what
    // follows it, which is written already.
    for (int n = list.ReferenceCount() - 1; n >= 0; --n) {
        tElementRef& ref = list.Reference(n);
        if (!ref.HasCopy())
            continue;
        // Object and element are looked up again for each reference, since the steps for the one
        // before may have changed the drawing data.
        std::uint8_t* object = ref.GetObject(engine);
        std::uint8_t* element = ref.GetElement(engine);
        if (object == nullptr) {
            ref.FreeCopy();
            continue;
        }
        // This call has to come while the record still holds its old geometry.
        engine.DrawElement(element, true);
        const std::int32_t length = cadRecordLength(element);
        // The old bytes are kept because cadUpdateDimensionText takes the element as it was
        // besides the new one.
        const std::vector<std::uint8_t> old(element, element + length);
        std::copy(ref.Copy(), ref.Copy() + length, element);
        const int type = cadRecordType(element);
        if (type == kRecLinearDim || type == kRecAngularDim || type == kRecRadialDim)
            cadUpdateDimensionText(engine, object, element, old.data());
        // Runs after the text update so that the extents cover the element's final content.
        engine.UpdateObjectExtents(object);
        ref.FreeCopy();
        engine.DrawElement(element);
    }
    // The handles move while off the screen; the repaint shows them again.
    cadRebuildHandles(engine);
    if (tCadView* view = ViewOf(engine)) {
        view->SetDataDirty(true);
        view->Refresh();
    } else {
        engine.SetDataDirty(true);
    }
    // Does nothing if the repaint has already shown the handles.
    cadShowHandles(engine);
}

// Adds to the selection and never clears it: handles outside the polygon keep their state, and
// without shift the call has no effect.
void cadSelectHandlesInPolygon(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon, bool shift) {
    tHandleList& list = engine.handles;
    if (!shift || !list.PointsActive())
        return;
    cadHideHandles(engine);
    for (int slot = kFrameHandleSlots; slot < list.count; ++slot) {
        tHandle& h = list.Entry(slot);
        if (h.kind == kHandlePoint && cadPointInPolygon(h.x, h.y, polygon))
            h.selected = 1;
    }
    cadShowHandles(engine);
    if (tCadView* view = ViewOf(engine))
        view->SetViewDirty();
}
