/*
 * Deletes drawing content by area, by picking elements or objects one at a time, and by enclosing
 * the reference points of hatches. The area deletes fill a tDeleteWalk with a polygon and kind
 * flags and pass its inner walk to ForEachPattern; the visit functions cast that pointer back to
 * reach the polygon, the flags and the running count. The picking commands loop until the point
 * prompt returns non-zero, taking each hit from the virtual drawing's foundObject and
 * foundElement. Where undo is recorded, the undo list is cleared first and an object is pushed
 * before it is changed.
 */
#include "cad/edit/delete_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "cad/base/message_boxes.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/input/cad_view.h"
#include "cad/input/object_marks.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace {

constexpr const char* kKindMenu =
    "Delete which elements: &All,e&Lements,&Finishing,&Dimensions,&Text,a&Rrows,file&Blocks";
// Letter n belongs to entry n of the menu above, so both must keep the same order.
constexpr const char kKindLetters[] = "ALFDTRB";
// Two lines lie on one line when their offsets differ by less than this.
constexpr double kOverlapTolerance = 100.0;

// The offset must name the x of a pair of doubles, since y is read 8 bytes after it.
bool Inside(const std::uint8_t* e, std::int32_t offset, const std::vector<tPolygonPoint>& polygon) {
    return cadPointInPolygon(cadGet<double>(e, offset), cadGet<double>(e, offset + 8), polygon);
}

bool OnCurrentLayer(tCadEngine& engine, const std::uint8_t* object) {
    tLayerTable& layers = engine.GetLayerTable();
    return tPatternHeader(const_cast<std::uint8_t*>(object)).GetLayer() == layers.GetCurrentLayer() ||
           layers.AllLayersOpen();
}

const char* LayerName(tCadEngine& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    return layer >= 0 && layer < layers.GetCount() ? layers.layers[static_cast<std::size_t>(layer)].GetName()
                                                   : "";
}

// The unit normal and offset of the line through two points, signed so that
// one line always gives one triple. The sign follows the normal's x part, so
// nearly level lines sloping opposite ways never count as overlapping.
void LineEquation(double x1, double y1, double x2, double y2, double& nx, double& ny, double& c) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    nx = length > 0 ? -(y2 - y1) / length : 0;
    ny = length > 0 ? (x2 - x1) / length : 0;
    // Both directions of a line must agree: (500,0) to (500,1000) first gives nx = -1 and is
    // flipped to 1, while the reverse gives 1 at once, and both end with c = 500. A line of no
    // length gets 0, 0, 0 instead of a division by zero.
    if (nx < 0 || (nx == 0 && ny < 0)) {
        nx = -nx;
        ny = -ny;
    }
    c = nx * x1 + ny * y1;
}

bool LinesOverlap(const std::uint8_t* a, const std::uint8_t* b) {
    using L = LineLayout;
    auto get = [](const std::uint8_t* e, std::int32_t o) { return cadGet<double>(e, o); };
    double anx, any, ac, bnx, bny, bc;
    LineEquation(get(a, L::kX1), get(a, L::kY1), get(a, L::kX2), get(a, L::kY2), anx, any, ac);
    LineEquation(get(b, L::kX1), get(b, L::kY1), get(b, L::kX2), get(b, L::kY2), bnx, bny, bc);
    if (std::fabs(anx - bnx) >= 0.01 || std::fabs(any - bny) >= 0.01 ||
        std::fabs(ac - bc) >= kOverlapTolerance)
        return false;
    // The extents are compared along the axis the line mostly follows: a small x part of the
    // normal means a nearly level line, so x is used. The step from first to second end is taken
    // from the x fields and serves y as well, because x and y lie side by side.
    const std::int32_t first = std::fabs(anx) < std::fabs(any) ? L::kX1 : L::kY1;
    const std::int32_t second = first + (L::kX2 - L::kX1);
    const double aLow = std::min(get(a, first), get(a, second)),
                 aHigh = std::max(get(a, first), get(a, second));
    const double bLow = std::min(get(b, first), get(b, second)),
                 bHigh = std::max(get(b, first), get(b, second));
    // The lines must share at least the tolerance, so lines that merely meet end to end do not
    // count. With a from 0 to 1000, a line b starting at 900 overlaps (900 >= 900) but one
    // starting at 950 does not.
    return aHigh - kOverlapTolerance >= bLow && bHigh - kOverlapTolerance >= aLow;
}

// An element goes only when its kind is wanted and each point tested here is inside, so a line
// that crosses the polygon's edge stays.
bool ElementToDelete(const std::uint8_t* e, const tDeleteWalk& d) {
    const std::vector<tPolygonPoint>& p = d.polygon;
    switch (cadRecordType(e)) {
        case kRecLine:
            return d.elements && Inside(e, LineLayout::kX1, p) && Inside(e, LineLayout::kX2, p);
        case kRecArrow:
            return d.arrows && Inside(e, ArrowLayout::kX1, p) && Inside(e, ArrowLayout::kX2, p);
        case kRecArc:
            // Only the ends are tested; the curve between them may bulge out of the polygon.
            return d.elements && Inside(e, ArcLayout::kStartX, p) && Inside(e, ArcLayout::kEndX, p);
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            // The three dimension kinds are read at the same offsets, as three x,y pairs 16 bytes
            // apart.
            return d.dimensions && Inside(e, 12, p) && Inside(e, 28, p) && Inside(e, 44, p);
        case kRecText:
            return d.text && Inside(e, TextLayout::kX, p);
        case kRecDataItem:
            // Data items have no menu entry of their own and follow the text flag.
            return d.text && Inside(e, DataItemLayout::kX, p);
        default:
            return false;
    }
}

// Removes a picked element from its object; nothing is recorded for undo.
void RemovePicked(tCadEngine& engine, std::uint8_t* object, std::uint8_t* element) {
    // The element is taken off the screen while its record can still be read; the pointer must not
    // be used after the removal.
    engine.DrawElement(element, true);
    engine.GetVirtualDrawing().RemoveElement(object, element);
    engine.UpdateObjectExtents(object);
    engine.SetDataDirty(true);
}

// The walk of a delete over the polygon's box.
void Walk(tCadEngine& engine, tDeleteWalk& d, tPatternCallback visit) {
    // The box only narrows the walk; the visits make the exact polygon test themselves.
    d.walk.useRectangle = 1;
    cadPolygonBox(d.polygon).CopyTo(d.walk.rectangle);
    engine.ForEachPattern(visit, &d.walk);
}

}  // namespace

void cadDeleteElementsVisit(tPatternWalk* walk) {
    // The cast holds only while walk is the first member of tDeleteWalk.
    auto& d = *reinterpret_cast<tDeleteWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    if (h.GetObjectType() == kObjDeleted || !cadLayerEditable(engine, object))
        return;
    if (h.GetObjectType() == kObjFileblock) {
        // A fileblock is judged by its hook point alone and goes whole; the return below keeps its
        // elements from being tested.
        if (d.fileblocks && Inside(object, PatternLayout::kHookX, d.polygon)) {
            engine.PushUndo(object);
            engine.MarkPatternDeleted(object);
            ++d.count;
        }
        return;
    }
    const bool current = vd.IsCurrentObject(object);
    if (!current && !vd.GetEntry(vd.GetCurrentDrawing()).changeable)
        return;
    // A polygon of two points is the box of a non-interactive delete. An object whose extents lie
    // wholly in it goes in one step, but only when elements, dimensions, text and arrows are all
    // wanted, because this path never looks at the kinds inside. It adds one to the count, however
    // many elements it held.
    if (d.polygon.size() == 2 && d.elements && d.dimensions && d.text && d.arrows && h.HasElements() &&
        Inside(object, PatternLayout::kMinX, d.polygon) && Inside(object, PatternLayout::kMaxX, d.polygon)) {
        engine.PushUndo(object);
        engine.EraseObject(object);
        if (current) {
            vd.DeletePattern(object);
        } else {
            engine.MarkPatternDeleted(object);
        }
        ++d.count;
        return;
    }
    bool recorded = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (!ElementToDelete(e, d))
            return true;
        // The object is pushed once, before its first element goes, so undo holds its untouched
        // state and objects that lose nothing are not recorded.
        if (!recorded) {
            engine.PushUndo(object);
            recorded = true;
        }
        engine.DrawElement(e, true);
        engine.DeleteElement(object, e);
        ++d.count;
        return true;
    });
    if (!recorded)
        return;
    // An object left without live elements is marked deleted, except the current object, which
    // stays even when empty.
    if (!cadHasLiveElements(object) && !current)
        engine.MarkPatternDeleted(object);
    else
        engine.UpdateObjectExtents(object);
}

void cadDeleteHatchVisit(tPatternWalk* walk) {
    auto& d = *reinterpret_cast<tDeleteWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    if (!cadLayerEditable(engine, object) || cadObjectIsEmpty(object) || h.GetHatch() == 0 ||
        h.GetObjectType() == kObjDeleted || !Inside(object, PatternLayout::kHookX, d.polygon)) {
        return;
    }
    // The hatch is taken off the screen during the question to show which one is meant, and drawn
    // again if refused. Undo is pushed only after a yes.
    engine.EraseObject(object);
    if (!d.engine->Commands().Prompts().Confirm("Correct hatch perimeter ?")) {
        engine.DrawObject(object);
        return;
    }
    engine.PushUndo(object);
    // Zero means success; otherwise the count and continueCode stay as they were.
    if (walk->drawing->DeletePattern(object) == 0) {
        ++d.count;
        engine.SetDataDirty(true);
        walk->continueCode = 0;
    }
}

// Non-interactive calls make one pass over the box and return the count. Interactive calls ignore
// the coordinates and repeat until the polygon prompt returns non-zero, so they return -1 even
// when elements were deleted.
std::int32_t cadDeleteElements(tCadEngine& engine, bool interactive, double x1, double y1, double x2,
                               double y2) {
    tDeleteWalk d;
    d.engine = &engine;
    if (!interactive) {
        d.polygon = {{x1, y1}, {x2, y2}};
        engine.ClearUndo();
        Walk(engine, d, cadDeleteElementsVisit);
        return d.count;
    }
    tMacroPrompts& prompts = engine.Commands().Prompts();
    int answer = prompts.AskMenu(kKindMenu);
    // An answer from 1 to 7 is an entry number, so 6 becomes 'R'; other values are taken as
    // character codes.
    if (answer >= 1 && answer <= 7)
        answer = kKindLetters[answer - 1];
    // The range check comes first because toupper is defined only for unsigned char values and
    // EOF.
    switch (answer > 0 && answer < 256 ? std::toupper(answer) : 0) {
        case 'L':
            d.dimensions = d.text = d.arrows = false;
            break;
        case 'F':
            d.elements = false;
            break;
        case 'D':
            d.elements = d.text = d.arrows = false;
            break;
        case 'T':
            d.elements = d.dimensions = d.arrows = false;
            break;
        case 'R':
            d.elements = d.dimensions = d.text = false;
            break;
        case 'B':
            d.elements = d.dimensions = d.text = d.arrows = false;
            d.fileblocks = true;
            break;
        // 'A' and unlisted answers keep the flags tDeleteWalk starts with.
        default:
            break;
    }
    // Cleared once before the loop, so the undo list gathers the objects of every polygon in this
    // command.
    engine.ClearUndo();
    for (;;) {
        d.polygon.clear();
        if (prompts.GetPolygon("Enter polygon about elements to be deleted", d.polygon) != 0)
            return -1;
        Walk(engine, d, cadDeleteElementsVisit);
        engine.SetDataDirty(true);
    }
}

std::int32_t cadDeletePickedElement(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t deleted = 0;
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select element to be deleted", x, y) == 0) {
        tElementPicks picks;
        if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound || vd.IsProtectedPattern())
            continue;
        std::uint8_t* object = vd.foundObject;
        std::uint8_t* element = vd.foundElement;
        tPatternHeader h(object);
        if (h.GetObjectType() == kObjFileblock) {
            cadErrorBox("You have selected an indelible fileblock data point.. Try again");
            continue;
        }
        if (!OnCurrentLayer(engine, object)) {
            // The highlight calls come in pairs, the second taking away what the first drew.
            cadHighlightElement(engine, element);
            cadInfoBox("Element not in current layer.. either change layers or set alllayer toggle on");
            cadInfoBox("Element is in layer '%s'.  You are in layer '%s'", LayerName(engine, h.GetLayer()),
                       LayerName(engine, engine.GetLayerTable().GetCurrentLayer()));
            cadHighlightElement(engine, element);
            continue;
        }
        if (cadCheckLayerEditable(engine, object) != 0)
            continue;
        const tElementPick& second = picks.second;
        // A warning needs two different line records: the second pick must differ from the first
        // in drawing, current-object flag or element offset. It is compared through its saved copy
        // and loaded only if the user refuses the first line.
        const bool overlap =
            cadRecordType(element) == kRecLine && second.found && !second.copy.empty() &&
            cadRecordType(second.copy.data()) == kRecLine &&
            (second.drawing != picks.first.drawing || second.inCurrentObject != picks.first.inCurrentObject ||
             second.elementOffset != picks.first.elementOffset) &&
            LinesOverlap(element, second.copy.data());
        cadHighlightElement(engine, element);
        if (overlap)
            cadBeep();
        const bool yes = prompts.Confirm(
            overlap ? "Correct deletion ? ... WARNING two lines overlap [SPACE for other line]"
                    : "Correct deletion ?");
        cadHighlightElement(engine, element);
        if (yes) {
            RemovePicked(engine, object, element);
            ++deleted;
            continue;
        }
        engine.DrawElement(element);
        if (!overlap)
            continue;
        std::uint8_t* otherObject = nullptr;
        std::uint8_t* other = nullptr;
        // Loading the second pick may change what is in memory, so object and element are not used
        // after this.
        if (!cadLoadPick(engine, second, otherObject, other))
            continue;
        cadHighlightElement(engine, other);
        const bool correct = prompts.Confirm("Is this the correct one ?");
        cadHighlightElement(engine, other);
        if (!correct) {
            engine.DrawElement(other);
            continue;
        }
        RemovePicked(engine, otherObject, other);
        ++deleted;
    }
    return deleted;
}

std::int32_t cadDeletePickedObject(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t deleted = 0;
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select object to be deleted", x, y) == 0) {
        tElementPicks picks;
        if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound || vd.IsProtectedPattern())
            continue;
        std::uint8_t* object = vd.foundObject;
        tPatternHeader h(object);
        if (h.GetObjectType() == kObjFileblock) {
            cadErrorBox("Can't rubout fileblocks here .. use rubout fileblock");
            continue;
        }
        if (!OnCurrentLayer(engine, object)) {
            cadErrorBox("object is in layer '%s'. Either change layers or set Alllayer on",
                        LayerName(engine, h.GetLayer()));
            continue;
        }
        if (cadCheckLayerEditable(engine, object) != 0)
            continue;
        engine.EraseObject(object);
        if (!prompts.Confirm("Correct deletion ?")) {
            engine.DrawObject(object);
            continue;
        }
        // Clearing after each yes leaves only the last confirmed object to undo, while a refusal
        // leaves the earlier undo list alone.
        engine.ClearUndo();
        engine.PushUndo(object);
        if (vd.DeletePattern(object) == 0) {
            ++deleted;
            engine.SetDataDirty(true);
        }
    }
    return deleted;
}

std::int32_t cadDeleteHatch(tCadEngine& engine) {
    tDeleteWalk d;
    d.engine = &engine;
    // The handles are shown before the prompt because the visit tests the hook point, not the
    // hatch outline.
    cadShowPatternHandles(engine);
    if (engine.Commands().Prompts().GetPolygon("Enclose reference points of hatch perimeters to be deleted",
                                               d.polygon) != 0) {
        return -1;
    }
    engine.ClearUndo();
    Walk(engine, d, cadDeleteHatchVisit);
    return d.count;
}

std::int32_t cadDeleteInBoxCommand(tCadEngine& engine) {
    return cadDeleteElements(engine, true, 0, 0, 0, 0);
}
