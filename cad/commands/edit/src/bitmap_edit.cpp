/*
 * Edits a bitmap record in place and manages the polygon it is clipped to. cadEditBitmap runs the
 * dialog and, on its clip answer, goes on to cadEditBitmapClip, which removes an existing clip or
 * collects a new polygon from the view and hands it to the virtual drawing. cadReplaceBitmapRecord
 * builds a clip another way, adding one vertex per call to the last record of the current object.
 * It stores vertices in the image's unrotated frame, and Turn converts between that frame and the
 * drawing's.
 */
#include "cad/edit/bitmap_edit.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/edit/bitmap_dlg.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/pen_matching.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"
#include "core/geometry_numeric.h"

namespace {

using L = BitmapLayout;
constexpr double kDegrees = 57.29577951308232;

// (x, y) turned by minus the record's rotation about its insertion point: into the image's own frame.
// sign -1 turns into the image's own frame, +1 back into the drawing's.
void Turn(const std::uint8_t* record, double& x, double& y, double sign) {
    // The rotation is in degrees. With 90 degrees about (0, 0), the point (1, 0) goes to (0, 1)
    // for sign +1 and to (0, -1) for sign -1.
    const double angle = cadGet<double>(record, L::kRotation);
    if (angle == 0)
        return;
    const double a = sign * angle / kDegrees, cx = cadGet<double>(record, L::kX),
                 cy = cadGet<double>(record, L::kY);
    const double dx = x - cx, dy = y - cy;
    x = cx + dx * std::cos(a) - dy * std::sin(a);
    y = cy + dx * std::sin(a) + dy * std::cos(a);
}

void Unturn(const std::uint8_t* record, double& x, double& y) {
    Turn(record, x, y, -1);
}

// The clip edge from vertex n - 1 to vertex n, in the pen that stands out most from the view.
void ShowClipEdge(tCadEngine& engine, const std::uint8_t* record, int n) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr || n < 1)
        return;
    tRenderer& renderer = view->Renderer();
    if (renderer.GetDC() == nullptr)
        return;
    double xy[4];
    for (int i = 0; i < 2; ++i) {
        // For n = 3 this reads vertices 2 and 3. Vertex 0 has no edge leading to it, hence the
        // return for n below 1.
        const std::int32_t at = L::kClipVertices + (n - 1 + i) * L::kVertexSize;
        xy[2 * i] = cadGet<double>(record, at);
        xy[2 * i + 1] = cadGet<double>(record, at + 8);
        Turn(record, xy[2 * i], xy[2 * i + 1], 1);
    }
    // Flipping the 24 colour bits gives the opposite of the background: on black, 0x000000, the
    // pen nearest to white, 0xFFFFFF, is chosen.
    const int pen = cadNearestPen(engine.GetLayerTable(), renderer.Background() ^ 0xFFFFFF);
    renderer.DisplayLine(xy[0], xy[1], xy[2], xy[3], 1, pen, 0);
}

}  // namespace

int cadEditBitmap(tCadEngine& engine, std::uint8_t* object, std::uint8_t* record) {
    CBitmapDlg dialog(record, engine, cadLibrary().frame, object);
    const INT_PTR answer = dialog.DoModal();
    tCadView* view = cadViewOf(engine);
    if (view != nullptr)
        view->HostWindow().SetFocus();
    // The dialog has already written its other fields when it answers kClipRegion, so the drawing
    // is marked dirty and refreshed below even if the clip entry is given up.
    if (answer == CBitmapDlg::kClipRegion)
        cadEditBitmapClip(engine, object, record);
    if (answer == CBitmapDlg::kClipRegion || answer == IDOK) {
        engine.SetDataDirty(true);
        if (view != nullptr) {
            view->SetDataDirty(true);
            view->Refresh();
        }
    }
    return 0;
}

int cadClearBitmapClip(tCadEngine& engine, std::uint8_t* object, std::uint8_t* record) {
    engine.GetVirtualDrawing().TrimBitmapRecord(object, record);
    return 0;
}

int cadEditBitmapClip(tCadEngine& engine, std::uint8_t* object, std::uint8_t* record) {
    // The same command clears an existing clip or enters a new one. It returns 0 when a clip was
    // cleared or none was set, otherwise the number of points with the closing one included.
    if (cadGet<std::int16_t>(record, L::kClipCount) > 0)
        return cadClearBitmapClip(engine, object, record);
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    std::vector<tPointXY> points;
    const char* prompt = "Enter first point of clip region";
    for (;;) {
        double x = 0, y = 0;
        if (view->Input().GetPoint(prompt, x, y) == 0) {
            points.push_back({x, y});
            prompt = "Enter next point of clip region (spacebar to close)";
            view->Cursor().SetRubberLine();
            continue;
        }
        cadResetRubberBand(*view);
        if (points.empty())
            return 0;
        // One or two points enclose no area. Yes gives up without a clip; no goes round the loop
        // again with the points kept.
        if (points.size() > 2)
            break;
        if (engine.Commands().Prompts().Confirm(
                "Clip region contains less than 3 vertices.  Clear clip region (else add another point)?"))
            return 0;
    }
    // The polygon is handed over closed: three separate corners become four points, the first
    // repeated. If the last pick already lies on the first within the tolerance, nothing is added.
    const tPointXY first = points.front(), last = points.back();
    if (std::fabs(last.x - first.x) > coreTolerance(last.x) ||
        std::fabs(last.y - first.y) > coreTolerance(last.y))
        points.push_back(first);
    if (engine.GetVirtualDrawing().SetBitmapTiles(points, object, record) != 0)
        return 0;
    return static_cast<int>(points.size());
}

int cadReplaceBitmapRecord(tCadEngine& engine, const std::uint8_t* vertex) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* object = vd.CurrentObject();
    std::uint8_t* record = cadLastElement(object);
    // The bitmap record must be the last element of the current object and have at least its base
    // length, and the object must stay 80 bytes clear of the largest pattern size. Otherwise
    // nothing is changed and the result is -1.
    if (record == nullptr || cadRecordType(record) != kRecNewBitmap ||
        cadRecordLength(record) < kNewBitmapBaseLength ||
        tPatternHeader(object).GetObjectLength() + 80 > cadMaxPatternSize)
        return -1;
    const int n = cadGet<std::int16_t>(record, L::kClipCount);
    if (vd.ResizeElement(object, record, cadRecordLength(record) + L::kVertexSize) != 0)
        return -1;
    double x = cadGet<double>(vertex, 0), y = cadGet<double>(vertex, 8);
    Unturn(record, x, y);
    const std::int32_t at = L::kClipVertices + n * L::kVertexSize;
    // The whole vertex is copied first and its x and y are then replaced by the unturned ones. The
    // slot after it is zeroed, so the list is followed by a zero vertex.
    std::memcpy(record + at, vertex, L::kVertexSize);
    cadPut(record, at, x);
    cadPut(record, at + 8, y);
    std::memset(record + at + L::kVertexSize, 0, L::kVertexSize);
    cadPut<std::int16_t>(record, L::kClipCount, static_cast<std::int16_t>(n + 1));
    // While the upkeep is suspended the elements measure as nothing: the extents stay as they are.
    if (!cadSuspendExtents)
        engine.UpdateObjectExtents(object);
    ShowClipEdge(engine, record, n);
    return 0;
}
