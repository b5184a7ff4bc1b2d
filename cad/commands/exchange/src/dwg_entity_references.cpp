// Block references and their grids with attributes, hatches, raster
// images, viewports and proxies.
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>

#include "cad/base/message_boxes.h"
#include "cad/edit/bitmap_edit.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/engine/text_parameters.h"
#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_entity_import.h"
#include "cad/exchange/dwg_geometry.h"
#include "cad/exchange/dwg_text.h"
#include "cad/macro/file_dialog.h"
#include "cad/render/image_records.h"
#include "cad/render/pen_colours.h"
#include "cad/render/polyline_draw.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/image_table.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "dwg_entity_context.h"
#include "platform/dwg/od_db_database.h"
#include "platform/dwg/od_db_references.h"
#include "platform/win/paths.h"

namespace {

// Two precisions of the same factor are kept on purpose apart: this shorter one turns insert
// rotations and pattern angles into degrees, the longer one ellipse axes and image rotations. They
// differ by about 3e-9, so swapping them changes the stored angles in their last digits.
constexpr double kDegrees = 57.29577951;
constexpr double kExactDegrees = 57.29577951308232;
constexpr double kTextAspect = 0.7000000000000001;
constexpr std::size_t kMostClip = 2000;
// This is bit 28, just above the four bits 24 to 27 of kPatternBits, so a solid fill value and a
// pattern index never share a marker bit.
constexpr std::int32_t kSolidFillBit = 1 << 28;
constexpr std::int32_t kPatternBits = 0x0F000000;

// The attribute texts of an insert, each moved by (dx, dy) in drawing units.
void AddAttributes(tDwgEntityContext& c, const OdDbBlockReference& e, double dx, double dy) {
    tLayerTable& layers = c.engine.GetLayerTable();
    // The layer is remembered because the loop switches the table's current layer for single
    // attributes and has to hand back the one the insert was on.
    const int entityLayer = layers.GetCurrentLayer();
    for (const auto& a : e.attributeIterator()) {
        if (a->textString().empty())
            continue;
        // Seen from below (a mirrored insert's attribute) the text is mirrored.
        const bool down = a->normal().z < 0;
        double x, y;
        c.Point(dwgUpwardPoint(a->normal(), a->position()), x, y);
        const int layer = cadDwgLayerIndex(a->layer());
        // A negative index means the attribute's layer is unknown here. The text then stays on the
        // insert's layer, which line by line is current again because each turn ends by restoring
        // it.
        if (layer >= 0)
            layers.SetCurrentLayer(layer);
        std::uint8_t underline = 0;
        const std::string text = cadTextFromDwg(odNarrow(a->textString(), c.Database()), underline);
        tTextParameters p;
        // The divisor comes to 7000, so a height of 14000 drawing units is passed on as 2.
        p.height = c.Length(a->height()) / (10000 * kTextAspect);
        p.justification = 1;
        p.face = "Modern";
        p.pen = cadPenFromDwgColor(a->color());
        // Mirroring the x axis turns a direction r into pi - r: text written at 30 degrees and
        // seen from below runs at 150 degrees in the world.
        p.angle = cadTenthsFromDwgAngle(down ? std::numbers::pi - a->rotation() : a->rotation());
        p.underline = underline;
        cadSetTextParameters(c.engine, p);
        cadFillTextPrototype(c.engine, x + dx, y + dy, text.c_str());
        cadAddTextPrototype(c.engine);
        // Restored inside the loop and not after it, so an attribute with an unknown layer does
        // not inherit the layer of the one before.
        layers.SetCurrentLayer(entityLayer);
    }
}

// Finds the block under its mapped name, then adds one insert, or rows times columns of them for a
// grid, each followed by its own copy of the attribute texts. It answers 40 on failure too, so a
// caller can't tell from the result whether anything was added.
int Insert(tDwgEntityContext& c, const OdDbBlockReference& e) {
    c.Note3d(e.normal());
    const OdDbBlockTableRecord* block = c.Database().findBlock(e.blockName());
    // The map is keyed by the source file's block name and holds the name used in this drawing. A
    // reference whose definition isn't found is looked up by the name it carries itself.
    const auto mapped = c.state.blockNames.find(block != nullptr ? block->getName() : e.blockName());
    if (mapped == c.state.blockNames.end()) {
        cadErrorBox("Mapped block name not found.\n Could not create Block Insert!");
        return 40;
    }
    tVirtualDrawing& vd = c.engine.GetVirtualDrawing();
    const std::int32_t at = vd.GetBlocks().IndexOfName(mapped->second.c_str());
    if (at < 0)
        return 40;
    const std::int32_t key = cadGet<std::int32_t>(vd.GetBlocks().GetStyle(at), RecordHeaderLayout::kKey);
    std::uint8_t* prototype = c.engine.GetPrototype(kRecBlockInsert);
    // Pen and line type travel through the shared prototype, since cadAddBlockInsert takes neither
    // as an argument; they must be set before the first call.
    cadPut(prototype, InsertLayout::kPen, c.pen);
    cadPut(prototype, InsertLayout::kLineType, c.lineType);
    // Seen from below (a normal pointing down) the insert is mirrored: its
    // x axis runs the world's other way, and so does its turn.
    const bool down = e.normal().z < 0;
    double x, y;
    c.Point(dwgUpwardPoint(e.normal(), e.position()), x, y);
    const double rotation = (down ? -e.rotation() : e.rotation()) * kDegrees;
    const bool grid = e.kind() == OdDbKind::kMInsertBlock;
    // Flipping x together with the negated rotation gives the true mirror image: the block's x
    // axis at angle r ends up pointing to (-cos r, sin r), as the downward normal demands.
    OdGeVector3d scale = e.scaleFactors();
    if (down)
        scale.x = -scale.x;
    if (grid)
        scale = scale * c.state.signFactor;
    const double sc = c.Length(e.columnSpacing()), sr = c.Length(e.rowSpacing());
    // The untouched rotation is used here, not the negated one, because the mirroring of the grid
    // offsets is applied separately by the factor on dx.
    const double cs = std::cos(e.rotation()), sn = std::sin(e.rotation());
    const bool external = block != nullptr && block->isFromExternalReference();
    // A plain reference makes one pass with both offsets zero. A grid with no rows or no columns
    // adds nothing.
    for (int r = 0; r < (grid ? e.rows() : 1); ++r)
        for (int col = 0; col < (grid ? e.columns() : 1); ++col) {
            // Columns run along the turned x axis and rows along the turned y axis. With column
            // spacing 10, row spacing 5 and a rotation of 90 degrees, the second column lies at
            // (0, 10) and the second row at (-5, 0).
            const double dx = (col * sc * cs - r * sr * sn) * (down ? -1 : 1),
                         dy = col * sc * sn + r * sr * cs;
            std::uint8_t* insert = cadAddBlockInsert(c.engine, key, mapped->second.c_str(), x + dx, y + dy, 0,
                                                     scale.x, scale.y, scale.z, rotation, !grid);
            // A failure in the middle of a grid ends it there; the copies already added stay in
            // the drawing.
            if (insert == nullptr) {
                cadErrorBox(external ? "Could not create XRef Insert!" : "Could not create Block Insert!");
                return 40;
            }
            // Marked new: the block merge at the end of the import re-keys it.
            tBlockRecord(insert).SetBit3(1);
            AddAttributes(c, e, dx, dy);
        }
    return 40;
}

// A boundary point of a hatch in drawing units.
void HatchPoint(tDwgEntityContext& c, const OdGePoint2d& p, double& x, double& y) {
    c.Point(p.x, p.y, x, y);
}

// Shared by circular and elliptical edges. The points must already be mirrored and the direction
// settled by the caller, as this step just converts to drawing units and passes start, centre and
// end on in the order cadAddArc takes them.
void HatchArc(tDwgEntityContext& c, const OdGePoint2d& s, const OdGePoint2d& e, const OdGePoint2d& centre,
              bool clockwise, double ratio, double angle, int symbol) {
    double sx, sy, ex, ey, cx, cy;
    HatchPoint(c, s, sx, sy);
    HatchPoint(c, e, ex, ey);
    HatchPoint(c, centre, cx, cy);
    cadAddArc(c.engine, sx, sy, cx, cy, ex, ey, clockwise ? 1 : 0, c.lineType, c.pen, c.width, symbol, ratio,
              angle);
}

int Hatch(tDwgEntityContext& c, const OdDbHatch& e) {
    c.Note3d(e.normal());
    const bool flat = dwgIsWorldZ(e.normal());
    const OdGeMatrix3d ocs = dwgArbitraryAxis(e.normal());
    std::string name = e.patternName();
    // The name counts up to its first comma, so "BRICK,_I" is looked up as "BRICK".
    if (const auto comma = name.find(','); comma != std::string::npos)
        name = name.substr(0, comma);
    int index = -1;
    // The first entry whose name matches without regard to case wins. The index stays -1 when
    // there is no table or no match, and the choices below rest on that.
    if (const tHatchTable* table = cadHatchTable())
        for (std::size_t i = 0; i < table->patterns.size(); ++i)
            if (strcasecmp(table->patterns[i].GetName(), name.c_str()) == 0) {
                index = static_cast<int>(i);
                break;
            }
    // A pattern the table lacks is drawn from the hatch's own lines where they give any.
    const bool ownLines = !e.isSolidFill() && index < 0 && strcasecmp(name.c_str(), "SOLID") != 0;
    // When the hatch's own lines could be imported the work is done and no boundary is added.
    // Otherwise the code goes on and the hatch becomes a solid fill.
    if (ownLines && cadImportDwgHatchLines(c, e))
        return 33;
    const auto rgb = [&](bool layerPen) {
        return static_cast<std::int32_t>(layerPen ? cadGetPenRGB(c.engine.GetLayerTable(), c.pen, -1)
                                                  : cadGetPenRGB(c.engine.GetLayerTable(), c.pen, -1)) |
               kSolidFillBit;
    };
    std::int32_t fill;
    if (!e.isSolidFill() && index < 0) {
        fill = rgb(true);
        // The pattern SOLID without the solid flag is the fill it becomes: nothing to report.
        if (ownLines) {
            // Counted under the capitalised name, so "Brick" and "BRICK" add to one entry of
            // patternsFilled.
            std::string pattern = name;
            for (char& ch : pattern)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            ++c.state.patternsFilled[pattern];
        }
    } else if (e.isSolidFill()) {
        fill = rgb(c.pen == 256);
    } else {
        // Table index 5 gives 0x0F000005. The index has to stay below 2^24 or it would run into
        // the marker bits.
        fill = index | kPatternBits;
    }
    tPatternHeader header(c.engine.GetVirtualDrawing().CurrentObject());
    // The fill is put on the current object before any boundary edge is added, and the table's
    // currentHatch is set to the same value so the two agree.
    header.SetHatch(fill);
    if (tHatchTable* table = cadHatchTable())
        table->currentHatch = fill;
    // The test is on the index and not on the fill, so a solid hatch whose name is in the table
    // gets a scale and a rotation as well.
    if (index >= 0) {
        const double base = cadGet<double>(cadHatchTable()->patterns[static_cast<std::size_t>(index)].record,
                                           HatchEntryLayout::kValue1);
        double scale = c.Length(e.patternScale()) / 100000;
        // The table's own value is divided out, and a zero there leaves the scale as it is instead
        // of dividing by it. With a scale of 2 and a base of 12.7, a metric drawing gets 2 * 25.4
        // / 12.7 = 4 and an imperial one about 0.157.
        if (base != 0)
            scale = c.Database().getMEASUREMENT() == 1 ? scale * 25.4 / base : scale / base;
        cadPut(c.engine.GetVirtualDrawing().CurrentObject(), PatternLayout::kScaleX,
               static_cast<float>(scale));
        cadPut(c.engine.GetVirtualDrawing().CurrentObject(), PatternLayout::kRotation,
               static_cast<float>(e.patternAngle() * kDegrees));
    }
    // Seen from below (a normal pointing down) the boundary is mirrored and
    // its arcs turn the other way; line edges go through the plane's axes.
    const bool down = e.normal().z < 0;
    // Negating x is what a straight downward normal does to the plane's axes: (3, 4) becomes (-3,
    // 4). Arcs, splines and polyline vertices go through here.
    const auto up = [&](const OdGePoint2d& p) { return down ? OdGePoint2d{-p.x, p.y} : p; };
    for (int i = 0; i < e.numLoops(); ++i) {
        const OdDbHatch::Loop& loop = e.getLoopAt(i);
        if (loop.type & 2) {
            if (loop.vertices.empty())
                break;
            const std::size_t n = loop.vertices.size();
            // The modulo joins the last vertex to the first: with four vertices the final side
            // runs from 3 to 0, so the loop closes without a repeated vertex.
            for (std::size_t k = 0; k < n; ++k) {
                const OdGePoint2d& a = loop.vertices[k];
                const OdGePoint2d& b = loop.vertices[(k + 1) % n];
                // A mirrored arc bends to the other side, hence the change of sign. An empty bulge
                // list means straight sides throughout; one that isn't empty must have a value for
                // each vertex.
                const double bulge = loop.bulges.empty() ? 0 : (down ? -loop.bulges[k] : loop.bulges[k]);
                double x1, y1, x2, y2, cx, cy;
                HatchPoint(c, up(a), x1, y1);
                HatchPoint(c, up(b), x2, y2);
                // A side with a bulge becomes an arc if a centre can be worked out; otherwise the
                // straight line between its ends keeps the boundary closed.
                if (bulge != 0 && cadArcCentreFromBulge(cx, cy, x2, y2, x1, y1, bulge))
                    cadAddArc(c.engine, x1, y1, cx, cy, x2, y2, bulge < 0 ? 1 : 0, c.lineType, c.pen, c.width,
                              c.symbol, 0, 0);
                else
                    c.Line(x1, y1, x2, y2);
            }
            continue;
        }
        for (const OdGeCurve2d& edge : loop.edges) {
            switch (edge.type) {
                case OdGeCurve2d::kLineSeg2d: {
                    OdGePoint2d s = edge.start, t = edge.end;
                    // In a tilted plane the two-dimensional ends first get the hatch's elevation
                    // and are then projected through its axes. That already includes any
                    // mirroring, so up() must not be applied on top.
                    if (!flat) {
                        s = dwgProjectPoint(dwgPointAtElevation(s, e.elevation()), ocs);
                        t = dwgProjectPoint(dwgPointAtElevation(t, e.elevation()), ocs);
                    }
                    double x1, y1, x2, y2;
                    HatchPoint(c, s, x1, y1);
                    HatchPoint(c, t, x2, y2);
                    c.Line(x1, y1, x2, y2);
                    break;
                }
                case OdGeCurve2d::kCircArc2d:
                    // Comparing with down flips the direction when the hatch is seen from below: a
                    // clockwise edge then turns anticlockwise. The ratio of 1 stands for a circle.
                    HatchArc(c, up(edge.startPoint()), up(edge.endPoint()), up(edge.center),
                             edge.clockWise != down, 1, 0, 0);
                    break;
                case OdGeCurve2d::kEllipArc2d:
                    // The ratio is major to minor, so radii 4 and 2 give 2; the floor of 1e-5
                    // keeps a flattened ellipse from dividing by zero. A major axis along (1, 1)
                    // lies at 45 degrees, or at 135 when mirrored.
                    HatchArc(c, up(edge.startPoint()), up(edge.endPoint()), up(edge.center),
                             edge.clockWise != down, edge.majorRadius() / std::max(edge.minorRadius(), 1e-5),
                             std::atan2(edge.majorAxis.y, down ? -edge.majorAxis.x : edge.majorAxis.x) *
                                 kExactDegrees,
                             0);
                    break;
                case OdGeCurve2d::kSplineEnt2d: {
                    // Ten chords for each control point, at most 1000 and at least one: 4 control
                    // points give 40 chords, 300 give 1000. The lower bound also keeps the step
                    // from dividing by zero.
                    const int n = std::max(std::min(20 * edge.numControlPoints(), 2000) / 2, 1);
                    const double t0 = edge.startParam(), t1 = edge.endParam(), step = (t1 - t0) / n;
                    double px = 0, py = 0;
                    // The count includes n so that the curve's end is reached; n chords need n + 1
                    // points, and the first has no predecessor to draw from.
                    for (int k = 0; k <= n; ++k) {
                        double x, y;
                        HatchPoint(c, up(edge.evalPoint(t0 + k * step)), x, y);
                        if (k > 0)
                            c.Line(px, py, x, y);
                        px = x;
                        py = y;
                    }
                    break;
                }
            }
        }
    }
    return 33;
}

// The image file of a definition: as stored, beside the drawing being read,
// where the image files looked for are (the folder of the last one found
// among them), or located by the user; empty when none is found. One
// question serves every image of a stored name, and once the user gives up
// the rest of the import asks no more.
std::string ImageFile(const tDwgEntityContext& c, const std::string& stored) {
    // A web address is handed back as stored, before winLocalPath or a file check could treat it
    // as a local path.
    if (stored.rfind("http:", 0) == 0)
        return stored;
    std::string path = winLocalPath(stored);
    // With an error code the existence checks report an unreadable or malformed path as not found
    // instead of throwing out of the import.
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return path;
    const std::filesystem::path file = std::filesystem::path(path).filename();
    const std::filesystem::path beside =
        std::filesystem::path(c.engine.GetDrawingPath()).parent_path() / file;
    // A stored path ending in a separator has no file name, and joining nothing would give the
    // drawing's folder itself, which exists and would pass for the image.
    if (!file.empty() && std::filesystem::exists(beside, error))
        return beside.string();
    tDwgImportState& state = c.state;
    // Earlier answers are looked up by the stored name, before the search and the dialog. An empty
    // answer is an answer too and is returned as not found.
    if (const auto asked = state.locatedImages.find(stored); asked != state.locatedImages.end())
        return asked->second;
    char found[MAX_PATH] = {};
    // The strict comparison leaves room for the terminating null in the fixed buffer; a longer
    // path skips this search and goes on to the question.
    if (path.size() < sizeof found) {
        std::strcpy(found, path.c_str());
        if (cadFindImageFile(&c.engine, found) == 0)
            return found;
    }
    if (state.imagesDeclined)
        return {};
    std::string folder = std::filesystem::path(path).parent_path().string();
    // The dialog gets the extension without its dot: ".tif" becomes "tif".
    std::string extension = std::filesystem::path(path).extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    std::string chosen = file.string();
    int filterIndex = 1;
    if (cadFileDialog(nullptr, "Locate missing image file", chosen, extension.c_str(), folder, nullptr,
                      filterIndex, true) != 0)
        chosen.clear();
    // Leaving the dialog without a choice silences later questions for images of other names too.
    // Names located earlier still resolve, as the stored answers are consulted first.
    state.imagesDeclined = chosen.empty();
    if (!chosen.empty())
        cadLastImagePath = chosen;
    state.locatedImages[stored] = chosen;
    return chosen;
}

std::string BaseName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Builds the record in the shared bitmap prototype, attaches the file, adds the record in an
// object of its own and then sends the clip boundary vertex by vertex. 0 means there was no
// definition or file, while 48 covers both success and a file that could not be attached.
int Image(tDwgEntityContext& c, const OdDbRasterImage& e) {
    const OdDbRasterImageDef* definition = c.Database().findImageDef(e.imageDefId());
    if (definition == nullptr)
        return 0;
    const std::string path = ImageFile(c, definition->sourceFileName);
    if (path.empty())
        return 0;
    OdGePoint3d origin;
    OdGeVector3d u, v;
    e.getOrientation(origin, u, v);
    const double sign = c.state.signFactor;
    const double width = u.length(), height = v.length();
    double pixelWidth = 1, pixelHeight = 1;
    if (definition->size.x != 1) {
        // The side vectors span the whole image, so their length over the pixel count is the size
        // of one pixel: 200 units over 400 pixels give 0.5. The lower bound of 1 guards against a
        // definition with no size.
        pixelWidth = width / std::max(definition->size.x, 1.0);
        pixelHeight = height / std::max(definition->size.y, 1.0);
    }
    std::uint8_t* prototype = c.engine.GetPrototype(kRecNewBitmap);
    // The prototype is reused from image to image, so whatever it still holds is released before
    // its fields are overwritten.
    cadFreeRecordImage(prototype);
    cadPut(prototype, BitmapLayout::kPixelSizeX, c.Length(pixelWidth));
    cadPut(prototype, BitmapLayout::kPixelSizeY, c.Length(pixelHeight));
    tBitmapFlags(prototype).SetBit3(1);
    tBitmapFlags(prototype).SetMode(2);
    // Applying the sign to both components turns the direction by half a turn when it is negative,
    // without changing the slope.
    double rotation = std::atan2(sign * u.y, sign * u.x) * kExactDegrees;
    if (cadGet<std::int16_t>(c.state.settings, DrawingDefaultsLayout::kReverse) != 0)
        rotation += 180;
    cadPut(prototype, BitmapLayout::kRotation, rotation);
    char* field = reinterpret_cast<char*>(prototype + BitmapLayout::kPath);
    // Clearing first and copying one byte less than the field keeps the path terminated and leaves
    // no rest of a longer earlier path. A path that doesn't fit is cut off.
    std::memset(field, 0, BitmapLayout::kPathSize);
    std::strncpy(field, path.c_str(), BitmapLayout::kPathSize - 1);
    double corner[2];
    // The anchor is the corner at the far end of v, which is the upper left one for an upright
    // image, not the insertion point itself.
    c.Point(origin + v, corner[0], corner[1]);
    tRenderer* renderer = cadRendererOf(c.engine);
    int step = 3;
    // On failure the prototype is emptied again and nothing has been added yet, so the drawing is
    // unchanged; the step reached goes into the message.
    if (const int code = cadAttachImage(prototype, nullptr, renderer, corner, step); code != 0) {
        cadWarningBox(nullptr, "%s", cadAttachFailureText(path.c_str(), code, step).c_str());
        cadFreeRecordImage(prototype);
        return 48;
    }
    tVirtualDrawing& vd = c.engine.GetVirtualDrawing();
    vd.addpat(BaseName(path).c_str());
    tPatternHeader(vd.CurrentObject()).Flags().SetGroup(true);
    cadAddAndDrawElement(c.engine, kRecNewBitmap);
    // The record added owns the image from here on.
    cadClearRecordImage(prototype);
    // The clip can be sent just to a tCadEngine. With another kind of engine the cast gives null
    // and the image stays unclipped.
    auto* engine = dynamic_cast<tCadEngine*>(&c.engine);
    if (e.isClipped() && engine != nullptr) {
        const std::vector<OdGePoint3d> boundary = e.getVertices();
        // A closed boundary repeats its first vertex last; one without vertices clips nothing.
        const std::size_t count =
            std::min<std::size_t>(boundary.empty() ? 0 : boundary.size() - 1, kMostClip);
        // Each vertex is two doubles, x at byte 0 and y at byte 8. Five boundary points send four
        // vertices, as the closing one is left out.
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t vertex[BitmapLayout::kVertexSize] = {};
            double x, y;
            c.Point(boundary[i], x, y);
            cadPut(vertex, 0, x);
            cadPut(vertex, 8, y);
            cadReplaceBitmapRecord(*engine, vertex);
        }
    }
    // Starts another object once the clip is complete, so that elements converted later don't join
    // the image's group.
    vd.addpat("_");
    c.engine.SetDataDirty(true);
    return 48;
}

// The pieces the kit explodes the proxy into, each converted in its turn;
// the last piece's result (0 without pieces or when the graphics are broken).
int Proxy(tDwgEntityContext& c, const OdDbProxyEntity& e) {
    std::vector<std::unique_ptr<OdDbEntity>> pieces;
    std::string fault;
    if (!e.explode(c.Database(), pieces, fault))
        return 0;
    int result = 0;
    for (const auto& piece : pieces) {
        // cadImportDwgEntity gets no entity argument, so the piece has to be set as the current
        // one before the call. A piece may itself be a proxy and come back here.
        c.state.currentEntity = piece.get();
        result = cadImportDwgEntity(c.engine, c.xOffset, c.yOffset);
    }
    // The pieces are destroyed on return, so the state must not keep pointing at the last of them.
    c.state.currentEntity = &e;
    return result;
}

}  // namespace

// The kind decides which cast is valid. A grid is passed on as a plain block reference and told
// apart again inside Insert. Viewports are answered with 999 without adding anything, and kinds
// not handled here give 0.
int cadImportDwgReference(tDwgEntityContext& c) {
    const OdDbEntity& e = c.entity;
    switch (e.kind()) {
        case OdDbKind::kBlockReference:
        case OdDbKind::kMInsertBlock:
            return Insert(c, static_cast<const OdDbBlockReference&>(e));
        case OdDbKind::kHatch:
            return Hatch(c, static_cast<const OdDbHatch&>(e));
        case OdDbKind::kViewport:
            return 999;
        case OdDbKind::kRasterImage:
            return Image(c, static_cast<const OdDbRasterImage&>(e));
        case OdDbKind::kProxyEntity:
            return Proxy(c, static_cast<const OdDbProxyEntity&>(e));
        default:
            return 0;
    }
}
