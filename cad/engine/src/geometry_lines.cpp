#include "cad/engine/geometry_lines.h"

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/geometry_store.h"

namespace {

constexpr int kGeometryLine = 52;
constexpr std::int32_t kA = 12, kB = 20, kC = 28, kPen = 36;
// The pen of the geometry line and pen record (type 42).
constexpr std::int32_t kDefaultsPen = 10;

bool Stored(const tVirtualDrawing& vd, double a, double b, double c) {
    bool found = false;
    cadForEachGeometryRecord(vd, [&](const std::uint8_t* r) {
        found = cadRecordType(r) == kGeometryLine && cadGet<double>(r, kA) == a &&
                cadGet<double>(r, kB) == b && cadGet<double>(r, kC) == c;
        return !found;
    });
    return found;
}

}  // namespace

std::uint8_t* cadAddGeometryLine(tDrawingDocument& engine, double a, double b, double c) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (Stored(vd, a, b, c))
        return nullptr;
    if (b < 0) {
        a = -a;
        b = -b;
        c = -c;
    }
    std::uint8_t* line = vd.AddGeometryRecord(kGeometryLine);
    if (line == nullptr)
        return nullptr;
    cadPut(line, kA, a);
    cadPut(line, kB, b);
    cadPut(line, kC, c);
    cadPut(line, kPen,
           cadGet<std::int32_t>(engine.GetDrawingState().GetRecord(kRecGeometryLinePen), kDefaultsPen));
    return line;
}
