#include "cad/store/object_check_pass.h"

#include <cmath>

#include "cad/store/element_records.h"
#include "cad/store/object_check.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/drawing_document.h"

namespace {

constexpr std::uint8_t kLastObjectState = 11;
constexpr double kExtentsSlack = 10.0;  // internal units

struct tCheckWalk {
    tPatternWalk walk;
    bool tidy = false;
    int lastFault = 0;
};

int CheckOne(tDrawingDocument& engine, std::uint8_t* object) {
    tPatternHeader h(object);
    const int code = cadCheckObject(object, h.End(), engine.GetLayerTable().GetCount(),
                                    engine.GetVirtualDrawing().GetCurrentDrawing(), nullptr);
    return code == kCheckDeletedElements ? 0 : code;  // deleted elements leave the object sound
}

double CornerDistance(const tPatternHeader& h, const double before[4]) {
    return std::fabs(h.Get(PatternLayout::kMinX) - before[0]) +
           std::fabs(h.Get(PatternLayout::kMinY) - before[1]) +
           std::fabs(h.Get(PatternLayout::kMaxX) - before[2]) +
           std::fabs(h.Get(PatternLayout::kMaxY) - before[3]);
}

void Tidy(tDrawingDocument& engine, std::uint8_t* object) {
    tPatternHeader h(object);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (h.GetObjectType() > kLastObjectState) {
        h.SetObjectType(kObjOrdinary);
        vd.SetChanged(true);
    }
    const double before[4] = {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                              h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
    engine.UpdateObjectExtents(object);
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecPolyline && cadRecordLength(e) >= PolylineLayout::kVertices &&
            cadGet<std::int16_t>(e, PolylineLayout::kCount) < 2)
            engine.DeleteElement(object, e);
        return true;
    });
    if (CornerDistance(h, before) > kExtentsSlack)
        vd.SetChanged(true);
    const std::uint8_t state = h.GetObjectType();
    if (state == 9 || state == 11 ||
        (state == kObjOrdinary && !h.HasElements() && object != vd.CurrentObject()))
        engine.MarkPatternDeleted(object);
}

void Visit(tPatternWalk* walk) {
    auto* check = reinterpret_cast<tCheckWalk*>(walk);
    walk->continueCode = 1;
    if (check->tidy)
        Tidy(*walk->document, walk->object);
    if (const int code = CheckOne(*walk->document, walk->object))
        check->lastFault = code;
}

int Run(tDrawingDocument& engine, bool tidy) {
    tCheckWalk check;
    check.walk.changeableOnly = 1;
    check.tidy = tidy;
    engine.ForEachPattern(Visit, &check.walk);
    return check.lastFault;
}

}  // namespace

int cadCheckObjectBoxes(tDrawingDocument& engine) {
    return Run(engine, true);
}

int cadFindBadObject(tDrawingDocument& engine) {
    return Run(engine, false);
}
