#include "cad/edit/selection_picks.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "cad/base/parent_name_match.h"
#include "cad/edit/edit_primitives.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

using tObjectTest = std::function<bool(const tPatternHeader& header)>;

struct tPickWalk {
    tPatternWalk walk;
    const tObjectTest* test = nullptr;
    int selected = 0;
};

void SelectObject(tDrawingDocument& engine, std::uint8_t* object) {
    tPatternHeader(object).SetMark(1);
    cadForEachElement(object, [](std::uint8_t* e) {
        tRecordFlags(e).SetSelection(1);
        return true;
    });
    engine.DrawObject(object);
}

// Walks every object, or with an area only the virtual drawings that reach it.
int SelectWhere(tDrawingDocument& engine, const tObjectTest& test, const CadRect* area = nullptr) {
    tPickWalk pick;
    pick.test = &test;
    if (area != nullptr) {
        pick.walk.useRectangle = 1;
        pick.walk.rectangle[0] = area->left;
        pick.walk.rectangle[1] = area->bottom;
        pick.walk.rectangle[2] = area->right;
        pick.walk.rectangle[3] = area->top;
    }
    pick.walk.data = &pick;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& p = *static_cast<tPickWalk*>(w->data);
            const tPatternHeader header(w->object);
            if (header.GetObjectType() == kObjDeleted || !cadLayerEditable(*w->document, w->object) ||
                !(*p.test)(header))
                return;
            SelectObject(*w->document, w->object);
            ++p.selected;
        },
        &pick.walk);
    return pick.selected;
}

}  // namespace

int cadSelectInPolygon(tDrawingDocument& engine, const std::vector<tPolygonPoint>& polygon) {
    if (polygon.size() < 2)
        return 0;
    const tObjectTest inside = [&polygon](const tPatternHeader& header) {
        const double minX = header.Get(PatternLayout::kMinX), minY = header.Get(PatternLayout::kMinY);
        const double maxX = header.Get(PatternLayout::kMaxX), maxY = header.Get(PatternLayout::kMaxY);
        if (minX > maxX || minY > maxY)
            return false;  // an object without extents holds nothing to select
        return cadPointInPolygon(minX, minY, polygon) && cadPointInPolygon(maxX, minY, polygon) &&
               cadPointInPolygon(maxX, maxY, polygon) && cadPointInPolygon(minX, maxY, polygon);
    };
    const CadRect area = cadPolygonBox(polygon);
    return SelectWhere(engine, inside, &area);
}

int cadSelectByNamePattern(tDrawingDocument& engine, const char* pattern) {
    if (pattern == nullptr)
        return 0;
    const std::string text = pattern;
    const tObjectTest named = [&text](const tPatternHeader& header) {
        // A name read from a file may fill its field without a terminator.
        const std::uint8_t* bytes = header.Bytes();
        const std::string_view parent(
            header.GetParentName(),
            cadTextFieldLength(bytes, PatternLayout::kParentName, PatternLayout::kNameSize));
        const std::string_view name(
            header.GetName(), cadTextFieldLength(bytes, PatternLayout::kName, PatternLayout::kNameSize));
        return cadMatchParentName(parent, name, text, "*");
    };
    return SelectWhere(engine, named);
}
