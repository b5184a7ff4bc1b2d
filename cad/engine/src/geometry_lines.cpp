#include "cad/engine/geometry_lines.h"

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/geometry_store.h"

namespace {

constexpr int kGeometryLine = 52, kGeometryCircle = 53;
constexpr std::int32_t kA = 12, kB = 20, kC = 28, kPen = 36;
// The pen of the geometry line and pen record (type 42).
constexpr std::int32_t kDefaultsPen = 10;

bool Stored(const tVirtualDrawing& vd, int type, double a, double b, double c) {
    bool found = false;
    cadForEachGeometryRecord(vd, [&](const std::uint8_t* r) {
        found = cadRecordType(r) == type && cadGet<double>(r, kA) == a && cadGet<double>(r, kB) == b &&
                cadGet<double>(r, kC) == c;
        return !found;
    });
    return found;
}

std::uint8_t* Add(tDrawingDocument& engine, int type, double a, double b, double c) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (Stored(vd, type, a, b, c))
        return nullptr;
    std::uint8_t* record = vd.AddGeometryRecord(type);
    if (record == nullptr)
        return nullptr;
    cadPut(record, kA, a);
    cadPut(record, kB, b);
    cadPut(record, kC, c);
    cadPut(record, kPen,
           cadGet<std::int32_t>(engine.GetDrawingState().GetRecord(kRecGeometryLinePen), kDefaultsPen));
    return record;
}

}  // namespace

std::uint8_t* cadAddGeometryLine(tDrawingDocument& engine, double a, double b, double c) {
    if (b < 0) {
        a = -a;
        b = -b;
        c = -c;
    }
    return Add(engine, kGeometryLine, a, b, c);
}

std::uint8_t* cadAddGeometryCircle(tDrawingDocument& engine, double cx, double cy, double radius) {
    if (radius == 0)
        return nullptr;
    return Add(engine, kGeometryCircle, cx, cy, radius);
}
