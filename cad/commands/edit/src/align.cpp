/*
 * Lines up, spreads out or snaps to the grid the items of the selection, and edits the settings
 * that choose between these. The work takes two walks over the selected objects: the first gathers
 * the item count and the outermost items, the second computes a shift for each item from those
 * figures and applies it. Both walks split objects into items the same way, so the count that
 * spaces the slots agrees with what is visited later. Vertical and horizontal shifts are worked
 * out independently, and an item whose two shifts are zero is left untouched.
 */
#include "cad/edit/align.h"

#include <cmath>
#include <functional>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/edit/align_dlg.h"
#include "cad/edit/drag_handles.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/line_edits.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/align_defaults.h"
#include "cad/store/element_extents.h"
#include "cad/store/grid_defaults.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

CadRect FromBox(const tExtentsBox& box) {
    return {box.minX, box.minY, box.maxX, box.maxY};
}
bool IsEmpty(const CadRect& r) {
    // Y grows upwards here, so a bottom above the top means an inverted box. Equal sides are not
    // empty: a horizontal line has no height but still has a position to align.
    return r.left > r.right || r.bottom > r.top;
}

// One item: a grouped object (element null) or one selected element of any
// other object, with its extents.
using tItemVisit = std::function<void(std::uint8_t* object, std::uint8_t* element, const CadRect& extents)>;

// The items of one selected object; items without a position are left out.
void ForEachItemOf(tDrawingDocument& engine, std::uint8_t* object, const tItemVisit& visit) {
    tPatternHeader header(object);
    // A group moves as one item, so the marks of its single elements are not looked at.
    if (header.Flags().IsGroup()) {
        const CadRect extents = FromBox(cadObjectBox(object));
        if (!IsEmpty(extents))
            visit(object, nullptr, extents);
        return;
    }
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordMark(e) == 1) {
            // Starts as an inverted box, so an element that widens nothing still tests as empty
            // below and is left out.
            tExtentsBox box{kEmptyMin, kEmptyMin, kEmptyMax, kEmptyMax};
            cadWidenBoxByElement(&engine, box, e);
            const CadRect extents = FromBox(box);
            if (!IsEmpty(extents))
                visit(object, e, extents);
        }
        return true;
    });
}

// Carries the visitor through the walk's data pointer, because the walk callback captures nothing.
// It points at locals of the caller and is valid only while the walk runs.
struct tObjectWalk {
    tPatternWalk walk;
    const std::function<void(tPatternWalk&)>* visit = nullptr;
};

// Every object whose mark byte is 1.
void ForEachSelectedObject(tCadEngine& engine, const std::function<void(tPatternWalk&)>& visit) {
    tObjectWalk w;
    w.visit = &visit;
    w.walk.data = &w;
    engine.ForEachPattern(
        [](tPatternWalk* walk) {
            const tPatternHeader header(walk->object);
            if (header.GetMark() != 1 || header.GetObjectType() == kObjDeleted)
                return;
            (*static_cast<tObjectWalk*>(walk->data)->visit)(*walk);
        },
        &w.walk);
}

struct tShift {
    double dx = 0, dy = 0;
};

double Middle(double a, double b) {
    return (a + b) / 2;
}

// The value of an item the reference picks: 0 the first, 1 the middle, 2 the
// last of (first, last); false for another reference.
bool ReferenceValue(int reference, double first, double last, double& value) {
    switch (reference) {
        case 0:
            value = first;
            return true;
        case 1:
            value = Middle(first, last);
            return true;
        case 2:
            value = last;
            return true;
        default:
            return false;
    }
}

// The distance that brings an item's reference value to its target. For example, with top
// alignment, a selection top of 50 and an item top of 30 give dy = 20. On each axis align wins
// over distribute, and a reference outside 0 to 2 gives no shift.
tShift ShiftOf(tCadEngine& engine, const tAlignDefault& d, const CadRect& selection, const tAlignExtents& w,
               const CadRect& item) {
    tShift shift;
    double v = 0;
    // Vertical values run from the top, horizontal ones from the left.
    const bool vertical = ReferenceValue(d.verticalReference, item.top, item.bottom, v);
    double h = 0;
    const bool horizontal = ReferenceValue(d.horizontalReference, item.left, item.right, h);
    // Grid mode returns early, so the distribute settings have no effect in it; an axis moves only
    // when its align setting is on.
    if (d.toGrid != 0) {
        if (vertical && d.verticalAlign != 0)
            shift.dy = cadSnapToGridY(engine, v) - v;
        if (horizontal && d.horizontalAlign != 0)
            shift.dx = cadSnapToGridX(engine, h) - h;
        return shift;
    }
    double target = 0;
    if (vertical && d.verticalAlign != 0) {
        // The result needs no test: the same reference was already accepted for the item.
        ReferenceValue(d.verticalReference, selection.top, selection.bottom, target);
        shift.dy = target - v;
    } else if (vertical && d.verticalDistribute != 0) {
        shift.dy = cadDistributeY(selection, w, d.verticalReference, v) - v;
    }
    if (horizontal && d.horizontalAlign != 0) {
        ReferenceValue(d.horizontalReference, selection.left, selection.right, target);
        shift.dx = target - h;
    } else if (horizontal && d.horizontalDistribute != 0) {
        shift.dx = cadDistributeX(selection, w, d.horizontalReference, h) - h;
    }
    return shift;
}

// Rounds to the nearest multiple, halves away from zero: with spacing 10, 14 gives 10, 15 gives 20
// and -15 gives -20. The half takes the sign of the value because trunc cuts towards zero. Spacing
// 0 leaves the value alone and avoids the division.
double SnapToSpacing(double value, double spacing) {
    if (spacing == 0)
        return value;
    const double half = value >= 0 ? spacing / 2 : -spacing / 2;
    return spacing * std::trunc((value + half) / spacing);
}

// c + g * floor((v - c + g/2) / g) for the n evenly spaced positions from c to d.
double Distribute(int count, double c, double d, double value) {
    // Two items are already the ends of the range, so there is nothing to space; this also keeps
    // count - 1 from being 0 below.
    if (count < 3)
        return value;
    // With 3 items from 0 to 100 the step is 50: a value of 30 gives floor(55 / 50) = 1 and goes
    // to 50, while 20 gives floor(45 / 50) = 0 and goes to 0. The slot follows from the value
    // alone, not from the item's rank.
    const double step = (d - c) / (count - 1);
    if (step == 0)
        return value;
    return c + step * std::floor((value - c + step / 2) / step);
}

}  // namespace

// Keeps whole rectangles, not just the outermost edges, since distributing also needs the opposite
// edge or the middle of the outermost items. The comparisons are strict, so the first item met
// wins a tie.
void tAlignExtents::Add(const CadRect& item) {
    ++count;
    if (item.top > topMost.top)
        topMost = item;
    if (item.bottom < bottomMost.bottom)
        bottomMost = item;
    if (item.left < leftMost.left)
        leftMost = item;
    if (item.right > rightMost.right)
        rightMost = item;
}

// Objects that the alignment later passes over, such as those on locked layers, are counted here
// too and so still influence the spacing.
void cadGatherAlignExtents(tCadEngine& engine, tAlignExtents& extents) {
    ForEachSelectedObject(engine, [&](tPatternWalk& walk) {
        ForEachItemOf(engine, walk.object,
                      [&](std::uint8_t*, std::uint8_t*, const CadRect& item) { extents.Add(item); });
    });
}

double cadSnapToGridY(tDrawingDocument& engine, double value) {
    const double spacing =
        cadGet<double>(engine.GetDrawingState().GetGridDefaults(), GridDefaultsLayout::kSpacingY);
    // Spacing is stored in world units while item extents are in drawing units, so it is converted
    // before rounding.
    return SnapToSpacing(value, engine.WorldToDrawingLength(spacing));
}

double cadSnapToGridX(tDrawingDocument& engine, double value) {
    const double spacing =
        cadGet<double>(engine.GetDrawingState().GetGridDefaults(), GridDefaultsLayout::kSpacingX);
    return SnapToSpacing(value, engine.WorldToDrawingLength(spacing));
}

// The range runs between the same reference on the lowest and highest items. For tops, with a
// lowest item from 0 to 10 and a selection top of 100, three items get slots 10, 55 and 100.
double cadDistributeY(const CadRect& selection, const tAlignExtents& w, int reference, double value) {
    switch (reference) {
        case 0:
            return Distribute(w.count, w.bottomMost.top, selection.top, value);
        case 1:
            return Distribute(w.count, Middle(w.bottomMost.top, w.bottomMost.bottom),
                              Middle(w.topMost.top, w.topMost.bottom), value);
        case 2:
            return Distribute(w.count, selection.bottom, w.topMost.bottom, value);
        default:
            return value;
    }
}

// Mirrors the vertical case: left edges run from the selection's left to the left of the rightmost
// item, right edges from the right of the leftmost item to the selection's right.
double cadDistributeX(const CadRect& selection, const tAlignExtents& w, int reference, double value) {
    switch (reference) {
        case 0:
            return Distribute(w.count, selection.left, w.rightMost.left, value);
        case 1:
            return Distribute(w.count, Middle(w.leftMost.left, w.leftMost.right),
                              Middle(w.rightMost.left, w.rightMost.right), value);
        case 2:
            return Distribute(w.count, w.leftMost.right, selection.right, value);
        default:
            return value;
    }
}

void cadAlignSelection(tCadEngine& engine) {
    tAlignExtents w;
    cadGatherAlignExtents(engine, w);
    // Leaves before the undo list and the handles are touched when there is nothing to align.
    if (w.count == 0)
        return;
    const tAlignDefault d = tAlignDefault::Read(engine.GetDrawingState().GetAlignDefaults());
    const auto& s = engine.selectionCounters.extents;
    // A copy taken before the first move, so every item is measured against the same extents. They
    // come from the engine's counters, which must describe mark 1 at this point.
    const CadRect selection{s[0], s[1], s[2], s[3]};
    engine.ClearUndo();
    cadHideHandles(engine);
    bool changed = false;
    ForEachSelectedObject(engine, [&](tPatternWalk& walk) {
        std::uint8_t* object = walk.object;
        // A protected drawing is passed over silently; a locked or hidden layer with a warning.
        if (walk.drawing->IsProtectedPattern() || cadCheckLayerEditable(engine, object) != 0)
            return;
        // Saved once per object and before its items move, so the kept state holds the old
        // positions of them all.
        engine.PushUndo(object);
        ForEachItemOf(engine, object, [&](std::uint8_t*, std::uint8_t* element, const CadRect& item) {
            const tShift shift = ShiftOf(engine, d, selection, w, item);
            if (shift.dx == 0 && shift.dy == 0)
                return;
            if (element == nullptr) {
                // Erasing has to come before the transform, while the object's coordinates still
                // match what is on the screen.
                engine.EraseObject(object);
                engine.TransformPattern(object, shift.dx, shift.dy, 0, 0, 1, 0, 1, 1, false);
                engine.DrawObject(object);
            } else {
                cadMoveElementBy(engine, object, element, shift.dx, shift.dy);
            }
            walk.drawing->SetChanged(true);
            changed = true;
        });
    });
    if (changed)
        cadMarkDataChanged(engine);
    // The handles were hidden before the moves and are rebuilt from the new positions before they
    // show again.
    cadRebuildHandles(engine);
    cadShowHandles(engine);
}

std::int32_t cadAlign(tCadEngine& engine) {
    cadAlignSelection(engine);
    return 0;
}

std::int32_t cadSetAlign(tCadEngine& engine) {
    std::uint8_t* record = engine.GetDrawingState().GetAlignDefaults();
    // When typed or macro answers are waiting, the questions replace the dialog. All five are
    // asked in a fixed order, whatever the earlier answers, so a macro must supply them in that
    // order; the record is written only after the last.
    if (cadMacroState().InputPending()) {
        tAlignDefault d = tAlignDefault::Read(record);
        tMacroPrompts& prompts = engine.Commands().Prompts();
        prompts.AskShort("Align to each other(=0) or to grid(=1)", d.toGrid);
        prompts.AskTwoShorts("vertical align(0/1) or distribute(0/1)", d.verticalAlign, d.verticalDistribute);
        prompts.AskShort("vertical top=0, center=1 or bottom=2", d.verticalReference);
        prompts.AskTwoShorts("Horizontal align(0/1) or distribute(0/1)", d.horizontalAlign,
                             d.horizontalDistribute);
        prompts.AskShort("Horizontal left=0, center=1 or right=2", d.horizontalReference);
        d.Write(record);
        cadMarkDataChanged(engine);
        return 0;
    }
    tCadView* window = cadViewOf(engine);
    // Without a window no dialog can be shown, and the settings stay as they were.
    if (window == nullptr)
        return 0;
    CAlignDlg dialog(engine, cadParentWindow(window));
    dialog.DoModal();
    window->HostWindow().SetFocus();
    cadMarkDataChanged(engine);
    return 0;
}
