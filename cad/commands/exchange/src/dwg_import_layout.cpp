/*
 * Lets the user pick a DWG layout and builds it from model space that has already been imported.
 * cadImportDwgLayout gathers what the drawing holds into one block, sets up the sheet, then walks
 * the layout's entities: ordinary ones go to the entity converter, while FloatingViewport inserts
 * the block at the viewport's scale, explodes it and clips the pieces. The paper offset in tPaper
 * is shared by both routes, so outlines and entities meet on the sheet. It must run after model
 * space is complete, since later entities would not be in the block.
 */
#include "dwg_import_layout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "cad/base/cad_library.h"
#include "cad/base/generic_list_dlg.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/polygon_snip.h"
#include "cad/edit/rescale.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/exchange/dwg_entity_import.h"
#include "cad/exchange/dwg_import_driver.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/block_create.h"
#include "cad/store/block_expand.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_database.h"
#include "platform/dwg/od_db_references.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kMostClipPoints = 1000;
constexpr double kClipStep = 0.19634954084936207;  // a 32nd of a turn

// Holds the engine by reference, so it must not outlive it. The offset is added before the
// conversion to drawing units, because it is itself in paper units.
struct tPaper {
    tCadEngine& engine;
    double ox = 0, oy = 0;
    // A paper point in drawing units.
    void Point(double x, double y, double& dx, double& dy) const {
        dx = x + ox;
        dy = y + oy;
        engine.WorldToDrawing(dx, dy);
    }
};

// Points beyond the polygon's capacity are dropped, so count stays within the arrays.
void AddPoint(tPolygon& polygon, double x, double y) {
    if (polygon.count >= polygon.Capacity())
        return;
    polygon.x[static_cast<std::size_t>(polygon.count)] = x;
    polygon.y[static_cast<std::size_t>(polygon.count)] = y;
    ++polygon.count;
}

// The viewport's boundary on paper: its rectangle, or the clip entity's outline.
void Boundary(const tPaper& paper, const OdDbDatabase& db, const OdDbViewport& v, tPolygon& polygon) {
    // The rectangle is built first because it is also the fallback: it stays when there is no clip
    // entity, when the entity cannot be found and when its kind is not handled.
    const OdGePoint3d c = v.centerPoint();
    const double w = v.width() / 2, h = v.height() / 2;
    const double corners[4][2] = {
        {c.x - w, c.y - h}, {c.x + w, c.y - h}, {c.x + w, c.y + h}, {c.x - w, c.y + h}};
    for (const auto& corner : corners) {
        double x, y;
        paper.Point(corner[0], corner[1], x, y);
        AddPoint(polygon, x, y);
    }
    if (!v.isNonRectClipOn())
        return;
    const OdDbEntity* clip = db.findEntity(v.nonRectClipEntityId());
    if (clip == nullptr)
        return;
    std::vector<std::pair<double, double>> points;
    switch (clip->kind()) {
        case OdDbKind::kCircle: {
            const auto& circle = static_cast<const OdDbCircle&>(*clip);
            double cx, cy;
            paper.Point(circle.center().x, circle.center().y, cx, cy);
            const double r = paper.engine.WorldToDrawingLength(circle.radius());
            // The 32 points run from 0 to just short of a full turn, so the first one is not
            // repeated at the end.
            for (int k = 0; k < 32; ++k)
                points.emplace_back(cx + r * std::cos(k * kClipStep), cy + r * std::sin(k * kClipStep));
            break;
        }
        case OdDbKind::kPolyline: {
            const auto& polyline = static_cast<const OdDbPolyline&>(*clip);
            const unsigned n = std::min<unsigned>(polyline.numVerts(), kMostClipPoints);
            // Only the vertices are taken, up to the limit, and the outline joins them with
            // straight edges.
            for (unsigned i = 0; i < n; ++i) {
                double x, y;
                const OdGePoint3d p = polyline.getPointAt(i);
                paper.Point(p.x, p.y, x, y);
                points.emplace_back(x, y);
            }
            break;
        }
        case OdDbKind::kEllipse: {
            const auto& ellipse = static_cast<const OdDbEllipse&>(*clip);
            double cx, cy;
            paper.Point(ellipse.center().x, ellipse.center().y, cx, cy);
            const double a = paper.engine.WorldToDrawingLength(ellipse.majorAxis().length());
            const double b = paper.engine.WorldToDrawingLength(ellipse.minorAxis().length());
            const double theta = std::atan2(ellipse.majorAxis().y, ellipse.majorAxis().x);
            const double ct = std::cos(theta), st = std::sin(theta);
            for (int k = 0; k < 32; ++k) {
                const double t = k * kClipStep;
                // The point at angle t on an upright ellipse, turned by theta. With theta a
                // quarter turn, ct is 0 and st is 1, so t = 0 gives cx, cy + a: the end of the
                // major axis points up.
                points.emplace_back(cx + a * std::cos(t) * ct - b * std::sin(t) * st,
                                    cy + a * std::cos(t) * st + b * std::sin(t) * ct);
            }
            break;
        }
        case OdDbKind::kSpline:
            cadInfoBox("AutoCAD SPLINE viewport clip not supported yet!");
            return;
        case OdDbKind::kRegion:
            cadInfoBox("AutoCAD REGION viewport clip not supported yet!");
            return;
        default:
            return;
    }
    // The rectangle is dropped only now, when an outline is ready to replace it.
    polygon.count = 0;
    for (const auto& [x, y] : points)
        AddPoint(polygon, x, y);
}

// The dimension defaults' lengths and text size at the viewport's scale.
void ScaleDimensionDefaults(tCadEngine& engine, double s) {
    std::uint8_t* dd = cadDimensionDefaultRecord(engine);
    for (std::int32_t field : {DimDefaultLayout::kGap, DimDefaultLayout::kOvershoot,
                               DimDefaultLayout::kArrowLength, DimDefaultLayout::kArrowWidth})
        cadPut(dd, field, cadGet<double>(dd, field) * s);
    // The text settings lie inside the dimension record, so the two offsets add up. The height is
    // a float, unlike the lengths above, and must be read and written as one.
    const std::int32_t size = DimDefaultLayout::kText + TextDefaultLayout::kHeight;
    cadPut(dd, size, static_cast<float>(cadGet<float>(dd, size) * s));
}

// Model space seen through one floating viewport: inserted, exploded and clipped.
void FloatingViewport(const tPaper& paper, const OdDbDatabase& db, const OdDbViewport& v) {
    tCadEngine& engine = paper.engine;
    tPolygon polygon;
    Boundary(paper, db, v, polygon);
    // Paper height over model height: a viewport 100 high showing 5000 gives 0.02. The lower bound
    // keeps a view height of 0 from dividing by zero.
    const double s = v.height() / std::max(v.viewHeight(), 0.001);
    double px, py;
    // Chosen so that the model point at the view centre lands on the viewport's centre. With a
    // centre of 150, a view centre of 1000 and a scale of 0.02, the insert goes to 130, and 130 +
    // 0.02 * 1000 is 150 again.
    paper.Point(v.centerPoint().x - s * v.viewCenter().x, v.centerPoint().y - s * v.viewCenter().y, px, py);
    ScaleDimensionDefaults(engine, s);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const std::int32_t at = vd.GetBlocks().IndexOfName("MODELSPACE");
    if (at < 0)
        return;
    const std::int32_t key = cadGet<std::int32_t>(vd.GetBlocks().GetStyle(at), RecordHeaderLayout::kKey);
    std::uint8_t* prototype = engine.GetPrototype(kRecBlockInsert);
    cadPut(prototype, InsertLayout::kPen, std::int32_t{7});
    cadPut(prototype, InsertLayout::kLineType, std::int16_t{1});
    // Clears older selections, so that this viewport's pieces are the ones selected when the clip
    // runs.
    cadDeselectAll(engine);
    vd.SetLoadMark(static_cast<std::uint16_t>(vd.GetLoadMark() + 1));
    if (std::uint8_t* insert = cadAddBlockInsert(engine, key, "MODELSPACE", px, py, 0, s, s, s, 0, true)) {
        // Exploded without a question; the pieces come out selected, as the load mark asks.
        cadExplodeInsert(engine, vd.CurrentObject(), insert, false);
    }
    vd.SetLoadMark(static_cast<std::uint16_t>(vd.GetLoadMark() - 1));
    cadUpdateHandlesForMark(engine, -1, 1);
    // AddPoint does not update the extents, so they are computed once the outline is final and
    // before it is used to clip.
    polygon.ComputeExtents();
    cadClipByPolygonFlagged(engine, 0, polygon, 0, 1);
    cadDeselectAll(engine);
}

}  // namespace

// Null when the layout's block is not found or holds no viewport. The result points into the
// database and is valid only as long as that is.
const OdDbViewport* cadDwgOverallViewport(const OdDbDatabase& db, const OdDbLayout& layout) {
    const OdDbBlockTableRecord* block = db.findBlockByRecordHandle(layout.getBlockTableRecordId());
    if (block == nullptr)
        return nullptr;
    // The paper viewport is the first of the layout, numbered 1.
    const OdDbViewport* first = nullptr;
    for (const auto& e : block->newIterator())
        if (e->kind() == OdDbKind::kViewport) {
            const auto* v = static_cast<const OdDbViewport*>(e.get());
            if (v->number() == 1)
                return v;
            if (first == nullptr)
                first = v;
        }
    return first;
}

std::string cadChooseDwgLayout(int count, const std::string& names) {
    // A single layout needs no list, since names then holds just its name. Answering No gives an
    // empty string, which the driver takes as model space; so does cancelling the list below.
    if (count == 1) {
        const int answer =
            MessageBox(nullptr,
                       "This drawing contains a layout (paperspace). Do you want to load the "
                       "layout?\n(Press Yes to load the layout, or press No to load the modelspace).",
                       "", MB_YESNO | MB_ICONQUESTION);
        return answer == IDYES ? names : std::string();
    }
    const int answer =
        MessageBox(nullptr,
                   "This drawing contains layouts (paperspaces). Do you want to load one of the "
                   "layouts?\n(Press Yes to select a layout to load, or press No to load the "
                   "modelspace).",
                   "", MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES)
        return {};
    CGenericListDlg dialog("Select Layout to Load", ',');
    dialog.SetItems(names);
    if (dialog.DoModal() != IDOK)
        return {};
    const std::string& picked = dialog.GetResult();
    // Cuts at the first comma; without one, find gives npos and substr returns the whole text.
    return picked.substr(0, picked.find(','));
}

void cadImportDwgLayout(tDrawingDocument& document, const OdDbDatabase& db, const std::string& name) {
    auto* engine = dynamic_cast<tCadEngine*>(&document);
    if (engine == nullptr)
        return;
    tVirtualDrawing& vd = engine->GetVirtualDrawing();
    // Everything in the drawing gets mark 1, the mark the block request below gathers.
    cadMarkAll(*engine, 1);
    cadUpdateHandlesForMark(*engine, -1, 1);
    tCreateBlockRequest request;
    request.name = "MODELSPACE";
    request.gatherMark = 1;
    request.rename = true;
    request.noSelection = true;
    cadCreateBlock(*engine, request);
    cadDeselectAll(*engine);
    cadSetProgress(0, 0, "Reading AutoCAD Layout...");
    cadSetProgress(60, 100, "Reading AutoCAD Layout...");
    for (const OdDbLayout& layout : db.getLayoutDictionary()) {
        if (layout.getLayoutName() != name)
            continue;
        const OdGePoint2d lo = layout.getLIMMIN(), hi = layout.getLIMMAX();
        // Moves the middle of the limits to zero: limits of 0 to 420 by 0 to 297 give an offset of
        // -210, -148.5.
        tPaper paper{*engine, -(lo.x + hi.x) / 2, -(lo.y + hi.y) / 2};
        const OdDbViewport* overall = cadDwgOverallViewport(db, layout);
        std::uint8_t* dd = engine->GetDrawingState().GetDrawingDefaults();
        // Portrait when the limits are narrower than they are high; a square sheet counts as
        // landscape.
        cadPut(dd, DrawingDefaultsLayout::kPortrait,
               static_cast<std::int16_t>(std::fabs(hi.x - lo.x) < std::fabs(hi.y - lo.y) ? 1 : 0));
        cadPut(engine->GetDrawingState().GetRecord(kRecViewSettings), ViewSettingsLayout::kBackground,
               std::int32_t{0xFFFFFF});
        double width = 0, height = 0;
        layout.getPlotPaperSize(width, height);
        cadRescale(*engine, cadPaperSizeIndex(height), cadGet<double>(dd, DrawingDefaultsLayout::kScale));
        const OdDbBlockTableRecord* block = db.findBlockByRecordHandle(layout.getBlockTableRecordId());
        if (block == nullptr)
            break;
        tDwgImportState& state = cadDwgImportState();
        for (const auto& e : block->newIterator()) {
            if (e->kind() == OdDbKind::kViewport) {
                // The overall viewport stands for the sheet itself, so it is recognised by its
                // address and skipped.
                if (e.get() != overall)
                    FloatingViewport(paper, db, static_cast<const OdDbViewport&>(*e));
                continue;
            }
            state.currentEntity = e.get();
            cadImportDwgEntity(*engine, paper.ox, paper.oy);
        }
        state.currentEntity = nullptr;
        vd.addpat("_");
        break;
    }
    if (tCadView* view = cadViewOf(*engine))
        view->Refresh();
}
