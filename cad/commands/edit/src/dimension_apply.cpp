// The dimension-defaults apply dialog's choices written into the selected
// dimensions.
#include "cad/edit/dimension_edits.h"
#include "cad/edit/edit_primitives.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

// walk must stay first, because the visit casts the tPatternWalk pointer back to this type.
struct tApplyWalk {
    tPatternWalk walk;
    bool setPen = false;
    std::int32_t pen = 0;
    bool setDecimals = false;
    int decimals = 0;
    int count = 0;
};

bool IsDimension(int type) {
    return type == kRecLinearDim || type == kRecAngularDim || type == kRecRadialDim;
}

void ApplyToObject(tPatternWalk* walk) {
    auto& a = *reinterpret_cast<tApplyWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    // Only objects marked 1 are touched, and within them only dimensions whose own record is
    // marked 1.
    if (h.GetMark() != 1)
        return;
    engine.PushUndo(object);
    engine.EraseObject(object);
    walk->drawing->SetChanged(true);
    // A retexted dimension may grow, moving the elements after it: the end
    // is read again after each element.
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        const std::int32_t length = cadCheckedLength(e, h.End());
        // A zero length would never move e forward, so the loop stops there.
        if (length == 0)
            break;
        if (cadRecordMark(e) == 1 && IsDimension(cadRecordType(e))) {
            // The linear layout's pen offset is used for all three dimension kinds, so they must
            // share it.
            if (a.setPen)
                cadPut(e, LinearDimLayout::kPen, a.pen);
            if (a.setDecimals)
                cadRetextDimension(engine, object, e, a.decimals);
        }
        // The length is read afresh because retexting may have changed it: a record grown from 120
        // to 136 bytes must be stepped over by 136.
        e += cadRecordLength(e);
    }
    engine.UpdateObjectExtents(object);
    engine.DrawObject(object);
    // Counts marked objects, not dimensions, including those with no dimension to change.
    ++a.count;
}

}  // namespace

int cadApplyDimensionSettings(tDrawingDocument& engine, bool setPen, std::int32_t pen, bool setDecimals,
                              int decimals) {
    tApplyWalk a;
    a.setPen = setPen;
    a.pen = pen;
    a.setDecimals = setDecimals;
    a.decimals = decimals;
    a.walk.kindFilter = 1;
    engine.ClearUndo();
    engine.ForEachPattern(ApplyToObject, &a.walk);
    if (a.count > 0)
        engine.SetDataDirty(true);
    return a.count;
}
