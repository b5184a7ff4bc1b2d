/*
 * Marks elements of the drawing as selected, by a polygon or by a pattern tested against object
 * names. Both routes fill a walk record whose data pointer leads back to a local struct, and the
 * engine hands each object met to a callback. The callback filters the object first and its
 * elements after that, because the element tests cost more. The polygon route drops the former
 * selection before it starts, while the name route adds to it. Handles are updated once the walk
 * is over.
 */
#include "cad/edit/selection_picks.h"

#include <string>
#include <string_view>

#include "cad/base/parent_name_match.h"
#include "cad/base/selection_switches.h"
#include "cad/edit/drag_handles.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/store/byte_io.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/wnd.h"

namespace {

constexpr std::size_t kMaxNamePattern = 40;

bool Candidate(tCadEngine& engine, const std::uint8_t* object) {
    return cadObjectSelectable(engine, object, false) && cadPassesLayerFilter(engine, object) &&
           cadPassesHatchFilter(engine, object);
}

struct tPolygonWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    const std::vector<tPolygonPoint>* polygon = nullptr;
    // Bounding box of the polygon, used to reject whole objects before any element is tested.
    CadRect box;
    bool crossing = false;
    int selected = 0;
};

void SelectObjectInPolygon(tPatternWalk* w) {
    auto& p = *static_cast<tPolygonWalk*>(w->data);
    tCadEngine& engine = *p.engine;
    std::uint8_t* object = w->object;
    if (!Candidate(engine, object))
        return;
    tPatternHeader header(object);
    const double extents[4] = {header.Get(PatternLayout::kMinX), header.Get(PatternLayout::kMinY),
                               header.Get(PatternLayout::kMaxX), header.Get(PatternLayout::kMaxY)};
    const double area[4] = {p.box.left, p.box.bottom, p.box.right, p.box.top};
    // A minimum x above the maximum means the extents hold nothing, so the object is left out
    // before the overlap test.
    if (extents[0] > extents[2] || !cadRectsOverlap(area, extents))
        return;
    // Groups and hatched objects are taken as a unit: one matching element marks them all.
    const bool whole = header.Flags().IsGroup() || header.GetHatch() != 0;
    engine.SetDrawLayer(header.GetLayer());
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecDeleted || !cadSelectionMatches(engine, e, object, p.polygon, p.crossing))
            return true;
        if (whole) {
            header.SetMark(1);
            p.selected += cadMarkObjectElements(engine, object, 1);
            // Ends the element walk. Going on would mark and count the unit again for each further
            // element that matches.
            return false;
        }
        cadMarkElement(engine, e, object, 1);
        ++p.selected;
        return true;
    });
}

}  // namespace

// With fewer than two points nothing is picked and 0 is returned, but the old selection is gone
// all the same, so the handles and the view are still updated.
int cadSelectInPolygon(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon, bool crossing) {
    cadDeselectAll(engine);
    tPolygonWalk p;
    if (polygon.size() >= 2) {
        p.engine = &engine;
        p.polygon = &polygon;
        p.box = cadPolygonBox(polygon);
        p.crossing = crossing;
        p.walk.changeableOnly = 1;
        p.walk.visibleLayersOnly = 1;
        p.walk.useRectangle = 1;
        p.walk.rectangle[0] = p.box.left;
        p.walk.rectangle[1] = p.box.bottom;
        p.walk.rectangle[2] = p.box.right;
        p.walk.rectangle[3] = p.box.top;
        p.walk.data = &p;
        engine.ForEachPattern(SelectObjectInPolygon, &p.walk);
    }
    cadUpdateHandles(engine, 1);
    // With Shift held in node mode the point handles in the polygon are taken too.
    cadSelectHandlesInPolygon(engine, polygon, GetKeyState(VK_SHIFT) < 0);
    if (tCadView* view = cadViewOf(engine))
        view->SetViewDirty();
    return p.selected;
}

int cadSelectInPolygon(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon) {
    return cadSelectInPolygon(engine, polygon, cadCrossingSelection != 0);
}

// A null pattern returns 0 and leaves the selection alone. Otherwise the result counts objects,
// not elements as in the polygon pick.
int cadSelectByNamePattern(tCadEngine& engine, const char* pattern) {
    if (pattern == nullptr)
        return 0;
    struct tNameWalk {
        tPatternWalk walk;
        tCadEngine* engine;
        // Longer patterns are cut, not refused: of 45 characters the first 40 are matched.
        std::string text;
        int matched = 0;
    } n{{}, &engine, std::string(pattern).substr(0, kMaxNamePattern)};
    n.walk.changeableOnly = 1;
    n.walk.visibleLayersOnly = 1;
    n.walk.data = &n;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& n = *static_cast<tNameWalk*>(w->data);
            tCadEngine& engine = *n.engine;
            std::uint8_t* object = w->object;
            if (!Candidate(engine, object))
                return;
            tPatternHeader header(object);
            // A name read from a file may fill its field without a terminator.
            const std::string_view parent(
                header.GetParentName(),
                cadTextFieldLength(object, PatternLayout::kParentName, PatternLayout::kNameSize));
            const std::string_view name(
                header.GetName(), cadTextFieldLength(object, PatternLayout::kName, PatternLayout::kNameSize));
            if (!cadMatchParentName(parent, name, n.text))
                return;
            // The object is marked and counted on its name alone; its elements must still pass the
            // selection filter one by one below.
            header.SetMark(1);
            w->drawing->SetChanged(true);
            ++n.matched;
            engine.SetDrawLayer(header.GetLayer());
            cadForEachElement(object, [&](std::uint8_t* e) {
                if (cadRecordType(e) != kRecDeleted && cadSelectionMatches(engine, e, object, nullptr, false))
                    cadMarkElement(engine, e, object, 1);
                return true;
            });
        },
        &n.walk);
    cadUpdateHandles(engine, 1);
    return n.matched;
}
