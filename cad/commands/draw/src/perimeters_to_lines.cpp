/*
 * Replaces hatched perimeters inside a box by the lines of their hatching. Each round walks the
 * drawing for one perimeter, copies it, hatches the copy into a new group with the hatch-to-lines
 * switch on, and then walks again to delete the original. Perimeters are recognised between walks
 * by a key of header values, not by address. Those that cannot be converted or deleted go on a
 * list of passed keys, which lets the loop come to an end.
 */
#include "cad/draw/perimeters_to_lines.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "cad/input/point_sets.h"
#include "cad/render/hatch_object.h"
#include "cad/store/drawing_document.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"

namespace {

// What identifies a found perimeter again after the drawing has moved on.
struct PerimeterKey {
    std::int32_t sequence = 0;
    std::int16_t layer = 0;
    std::int32_t hatch = 0;
    double extents[4] = {};

    // The extents are compared exactly, which works because the key holds unchanged copies of the
    // header's values. A deleted object never matches.
    bool Matches(const std::uint8_t* object) const {
        tPatternHeader h(const_cast<std::uint8_t*>(object));
        return h.GetObjectType() != kObjDeleted && h.GetSequence() == sequence && h.GetLayer() == layer &&
               h.GetHatch() == hatch && h.Get(PatternLayout::kMinX) == extents[0] &&
               h.Get(PatternLayout::kMinY) == extents[1] && h.Get(PatternLayout::kMaxX) == extents[2] &&
               h.Get(PatternLayout::kMaxY) == extents[3];
    }
    static PerimeterKey Of(const std::uint8_t* object) {
        tPatternHeader h(const_cast<std::uint8_t*>(object));
        PerimeterKey key;
        key.sequence = h.GetSequence();
        key.layer = h.GetLayer();
        key.hatch = h.GetHatch();
        key.extents[0] = h.Get(PatternLayout::kMinX);
        key.extents[1] = h.Get(PatternLayout::kMinY);
        key.extents[2] = h.Get(PatternLayout::kMaxX);
        key.extents[3] = h.Get(PatternLayout::kMaxY);
        return key;
    }
};

struct FindContext {
    double box[4] = {};
    std::vector<std::uint8_t> found;  // a copy of the object found
    // Points to the list in cadPerimetersToLines, which grows between walks.
    const std::vector<PerimeterKey>* passed = nullptr;
};

void FindPerimeterInBox(tPatternWalk* walk) {
    auto& c = *static_cast<FindContext*>(walk->data);
    tPatternHeader h(walk->object);
    if (h.GetObjectType() == kObjDeleted || !walk->document->GetLayerTable().IsEditable(h.GetLayer()) ||
        h.GetHatch() == 0)
        return;
    // The centre of the extents decides, so a perimeter that only reaches into the box is left
    // alone, and one that sticks out is taken if its centre is inside.
    const double cx = (h.Get(PatternLayout::kMinX) + h.Get(PatternLayout::kMaxX)) / 2;
    const double cy = (h.Get(PatternLayout::kMinY) + h.Get(PatternLayout::kMaxY)) / 2;
    if (cx < c.box[0] || cx > c.box[2] || cy < c.box[1] || cy > c.box[3])
        return;
    for (const PerimeterKey& key : *c.passed)
        if (key.Matches(walk->object))
            return;
    // A full copy, because hatching adds objects to the drawing while it still reads the
    // perimeter.
    c.found.assign(walk->object, walk->object + h.GetObjectLength());
    walk->continueCode = -1;
}

struct DeleteContext {
    PerimeterKey key;
    bool done = false;
};

void DeleteFoundPerimeter(tPatternWalk* walk) {
    auto& c = *static_cast<DeleteContext*>(walk->data);
    if (!c.key.Matches(walk->object))
        return;
    walk->document->MarkPatternDeleted(walk->object);
    c.done = true;
    walk->continueCode = -1;
}

// Whether hatching the object gives lines at all: a pattern of the table
// with lines. Solid fills and missing patterns would only lose the perimeter.
bool GivesLines(const std::uint8_t* object) {
    const std::int32_t hatch = tPatternHeader(const_cast<std::uint8_t*>(object)).GetHatch();
    if (!cadIsHatchPatternRef(hatch))
        return false;
    // The low 16 bits are the index into the table. Index 0 and indexes past the end give no
    // lines.
    const int index = hatch & 0xFFFF;
    const tHatchTable* table = cadHatchTable();
    return index > 0 && static_cast<std::size_t>(index) < table->patterns.size() &&
           !table->patterns[static_cast<std::size_t>(index)].lines.empty();
}

// Keeps the hatch-to-lines switch on for one conversion.
class ToLinesSwitch {
public:
    ToLinesSwitch() : m_old(cadHatchToLines) { cadHatchToLines = true; }
    // Restoring in the destructor puts the old setting back however the conversion is left.
    ~ToLinesSwitch() { cadHatchToLines = m_old; }
    ToLinesSwitch(const ToLinesSwitch&) = delete;
    ToLinesSwitch& operator=(const ToLinesSwitch&) = delete;

private:
    bool m_old;
};

}  // namespace

int cadPerimetersToLines(tDrawingDocument& engine, int mode, tPolygon& box) {
    // In other modes the caller's box is used as it comes, so its extents must already be
    // computed.
    if (mode == 1) {
        box.count = 0;
        if (cadGetPolygon(engine, "Enter box about hatch perimeters to be converted to lines", box) != 0)
            return 0;
        box.ComputeExtents();
    }
    FindContext find;
    find.box[0] = box.minX;
    find.box[1] = box.minY;
    find.box[2] = box.maxX;
    find.box[3] = box.maxY;
    std::vector<PerimeterKey> passed;
    find.passed = &passed;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    int converted = 0;
    for (;;) {
        find.found.clear();
        tPatternWalk walk;
        walk.data = &find;
        engine.ForEachPattern(FindPerimeterInBox, &walk);
        if (find.found.empty())
            break;
        const PerimeterKey key = PerimeterKey::Of(find.found.data());
        if (!GivesLines(find.found.data())) {
            passed.push_back(key);  // left as it is
            continue;
        }
        // Opens a fresh object to collect the lines as a group; the second addpat below closes it
        // off from whatever is drawn next.
        vd.addpat("_");
        tPatternHeader group(vd.CurrentObject());
        group.Flags().SetGroup(true);
        group.SetHatch(0);  // the lines are no perimeter to be found again
        int hatched = 0;
        {
            // The inner block keeps the switch on for this one call only.
            ToLinesSwitch on;
            hatched = cadHatchObject(engine, find.found.data(), nullptr);
        }
        vd.addpat("_");
        ++converted;
        DeleteContext remove;
        remove.key = key;
        tPatternWalk again;
        again.data = &remove;
        // The original is looked up again by its key, since the walk that found it is over and
        // only a copy was kept.
        engine.ForEachPattern(DeleteFoundPerimeter, &again);
        if (!remove.done)
            passed.push_back(key);  // never found twice
        engine.SetDataDirty(true);
        if (hatched == -1)
            break;  // the user stopped it
    }
    vd.Purge();
    return converted;
}

std::int32_t cadHatchToLinesCommand(tDrawingDocument& engine) {
    tPolygon box;
    return cadPerimetersToLines(engine, 1, box);
}
