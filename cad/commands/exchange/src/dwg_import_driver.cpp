/*
 * Imports an opened DWG database into the drawing, with cadImportDwgDatabase in charge. It works
 * on a copy of the drawing's defaults, settles layout, extents and settings first, then reads line
 * types, layers, blocks and model space, merges the blocks, and only then loads a chosen layout.
 * The steps share the import state: each entity reaches the converter through currentEntity, and
 * the load mark keeps a block's entities apart from the rest. A cancelled wizard ends the run
 * before a layer or block is made. A run started with loadDepth above 0 counts as a block and
 * skips the questions, the header values and the view.
 */
#include "cad/exchange/dwg_import_driver.h"

#include "cad/exchange/dwg_services.h"

#include <strings.h>

#include <cmath>
#include <cstring>
#include <map>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/name_correction.h"
#include "cad/base/system_settings.h"
#include "cad/draw/symbol_files.h"
#include "cad/edit/rescale.h"
#include "cad/engine/cad_engine.h"
#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_entity_import.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/input/cad_view.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/block_create.h"
#include "cad/store/block_merge.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_store.h"
#include "cad/store/layer_fields.h"
#include "cad/store/layer_table.h"
#include "cad/store/line_type_table.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "dwg_import_layout.h"
#include "platform/dwg/od_db_database.h"
#include "platform/dwg/od_db_references.h"

namespace {

using D = DrawingDefaultsLayout;
constexpr std::int32_t kNorthern = D::kCoordOrder;  // int16, survey coordinates of the north
constexpr std::int32_t kPointStyle = 84;            // view settings: int16
constexpr std::int32_t kPointSize = 86;             // view settings: double

// The drawing parameters the window's gsSetDrawingParms sets, from the settings copy.
void SetDrawingParms(std::uint8_t* dd, const std::uint8_t* s) {
    // Only these fields go back to the defaults; the rest of the record stays as it was. The
    // record is raw bytes, so each field must be read and written with its own width: int16 for
    // the codes and switches, double for scale, factor and origin.
    cadPut(dd, D::kScale, cadGet<double>(s, D::kScale));
    cadPut(dd, D::kUnitsCode, cadGet<std::int16_t>(s, D::kUnitsCode));
    cadPut(dd, D::kUnitsFactor, cadGet<double>(s, D::kUnitsFactor));
    cadPut(dd, D::kPaperSize, cadGet<std::int16_t>(s, D::kPaperSize));
    for (std::int32_t field : {D::kOriginSwitch, kNorthern, D::kReverse})
        cadPut(dd, field, cadGet<std::int16_t>(s, field));
    cadPut(dd, D::kOriginX, cadGet<double>(s, D::kOriginX));
    cadPut(dd, D::kOriginY, cadGet<double>(s, D::kOriginY));
}

// The static is built at the first call, so a wizard can be set however early the program does it.
// Until cadSetDwgImportWizard has run it is empty, and Settings then goes on without showing one.
tDwgImportWizard& Wizard() {
    static tDwgImportWizard wizard;
    return wizard;
}

// Tests equality without regard to case; neither string is changed.
bool Upper(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// The drawing layer of a DWG layer, made when missing.
int AddLayer(tDrawingDocument& engine, const std::string& dwgName) {
    // The shortened name is what gets looked up, so two DWG layers whose last 30 characters agree
    // end up on one drawing layer. A name that correction leaves empty becomes "_".
    std::string name = cadShortenName(dwgName, 30);
    cadCorrectName(name, true);
    if (name.empty())
        name = "_";
    tLayerTable& layers = engine.GetLayerTable();
    // The lookup comes before the limit test, so a full table still serves the layers it already
    // has. Only a new name in a full table gives -1.
    const int existing = layers.Find(name.c_str());
    if (existing >= 0)
        return existing;
    if (layers.GetCount() >= kMaxLayers)
        return -1;
    return layers.Add(name.c_str());
}

// Fills layerMap from DWG name to layer index, with -1 for a layer that found no room, and copies
// pen, line type, visibility and lock. A drawing layer that already existed takes the DWG layer's
// style too. The index of the DWG's current layer comes back in current.
void Layers(tDrawingDocument& engine, const OdDbDatabase& db, tDwgImportState& state, int& current) {
    cadDwgProgress("Reading AutoCAD Layers...", 10);
    state.layerMap->clear();
    tLayerTable& layers = engine.GetLayerTable();
    int last = -1;
    for (const OdDbLayerTableRecord& record : db.getLayerTable()) {
        const int index = AddLayer(engine, record.getName());
        (*state.layerMap)[record.getName()] = index;
        if (index < 0)
            continue;
        last = index;
        if (Upper(record.getName(), db.getCLAYER().c_str()))
            current = index;
        tLayerDef& def = layers.layers[static_cast<std::size_t>(index)];
        const int colour = record.colorIndex();
        // Only indices 1 to 255 are taken as pens. For 0, 256 or a negative index the layer keeps
        // the pen it has.
        const std::int32_t pen = colour >= 1 && colour <= 255 ? colour : def.GetPen();
        std::int16_t symbol = 0;
        // A layer does not take the symbol style itself: it falls back to line type 1, and the
        // symbol number handed back is not used here.
        std::int16_t lineType = cadLineTypeFromDwg(record.linetypeName(), symbol);
        if (lineType == kSymbolLineStyle)
            lineType = 1;
        cadSetLayerStyle(def, pen, lineType, cadLayerWidth(def));
        def.SetVisibility(record.isOff() || record.isFrozen() ? 0 : 1);
        def.SetLock(record.isLocked() ? 1 : 0);
    }
    // When no record matched the DWG's current layer, the last one mapped stands in. It stays -1
    // when none could be mapped.
    if (current < 0)
        current = last;
}

// Converts the entities of a block record at raised load mark; false when none.
int Convert(tDrawingDocument& engine, tDwgImportState& state, const OdDbBlockTableRecord& record, double dx,
            double dy, bool progress) {
    const auto& entities = record.newIterator();
    const std::size_t count = entities.size();
    int made = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Reports at every hundredth entity, over the range 70 to 99: entity 100 of 400 gives 70 +
        // 3000 / 400 = 77.
        if (progress && i % 100 == 0)
            cadSetProgress(70 + static_cast<int>(i * 30 / count), 100, "Reading AutoCAD Modelspace...");
        // The converter gets no entity as an argument, so this pointer has to be set before each
        // call. It is cleared after the loop so that it does not outlast the record.
        state.currentEntity = entities[i].get();
        // A result of 0 is tallied as not imported. 999 is left out of the number made but is not
        // tallied as a failure; other results count as made.
        const int result = cadImportDwgEntity(engine, dx, dy);
        if (result != 0 && result != 999)
            ++made;
        if (result == 0)
            ++state.notImported[entities[i]->dxfName()];
        if (progress && result != 0)
            ++state.imported[entities[i]->dxfName()];
    }
    state.currentEntity = nullptr;
    return made;
}

// Works in two passes. The first gives each ordinary block a placeholder with a key, so that an
// insert inside one block can refer to another that comes later in the table. The second converts
// the entities and fills the blocks under those same keys. External references get their record in
// the first pass and no contents in the second.
void Blocks(tDrawingDocument& engine, const OdDbDatabase& db, tDwgImportState& state, const double centre[2],
            bool southern) {
    cadDwgProgress("Reading AutoCAD Entity Blocks ", 30);
    state.blockNames.clear();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const auto& blocks = db.getBlockTable();
    std::map<std::string, std::int32_t> keys;
    for (const auto& block : blocks) {
        const std::string& name = block->getName();
        if (name.empty())
            cadErrorBox("Block has no name!");
        std::string shortName = cadShortenName(name, 30);
        // Stored before layouts are skipped, so the second pass finds a name for them as well and
        // does not report them as missing.
        state.blockNames[name] = shortName;
        if (name.find("*Model") != std::string::npos || name.find("*Paper") != std::string::npos ||
            block->isLayout())
            continue;
        tCreateBlockRequest request;
        request.name = shortName.substr(0, 33);
        request.fileName = cadShortenName(block->pathName(), 259);
        request.noSelection = true;
        request.rename = true;
        request.kind = block->isFromExternalReference() ? 4 : 0;
        request.gatherMark = vd.GetLoadMark() + 1;
        const std::int32_t key = cadCreateBlock(engine, request);
        if (key < 0) {
            cadErrorBox("Could not create Block!");
            continue;
        }
        keys[name] = key;
        // The name the block was made under (a clash makes a new one).
        for (std::int32_t i = vd.GetBlocks().GetCount() - 1; i >= 0; --i)
            if (cadGet<std::int32_t>(vd.GetBlocks().GetStyle(i), RecordHeaderLayout::kKey) == key) {
                state.blockNames[name] = vd.GetBlocks().GetName(i);
                break;
            }
    }
    const auto count = static_cast<int>(blocks.size());
    for (int i = 0; i < count; ++i) {
        const OdDbBlockTableRecord& block = *blocks[static_cast<std::size_t>(i)];
        cadSetProgress(30 + i * 20 / std::max(count, 1), 100, "Reading AutoCAD Entity Blocks ");
        const auto mapped = state.blockNames.find(block.getName());
        if (mapped == state.blockNames.end()) {
            cadErrorBox("Could not find Block!");
            continue;
        }
        // Layout blocks and blocks that could not be created have no entry in keys, so they are
        // passed over here.
        const auto defined = keys.find(block.getName());
        if (block.isFromExternalReference() || block.isLayout() || block.newIterator().empty() ||
            defined == keys.end())
            continue;
        const OdGePoint3d o = block.origin();
        const double dx = southern ? o.x - centre[0] : -o.x, dy = southern ? o.y - centre[1] : -o.y;
        // The raised mark tags what this block converts, and loadDepth shows that a load is under
        // way. Both must be put back before the next block, or its entities would be gathered at
        // the wrong mark.
        vd.SetLoadMark(static_cast<std::uint16_t>(vd.GetLoadMark() + 1));
        ++vd.loadDepth;
        Convert(engine, state, block, dx, dy, false);
        vd.addpat("_");
        --vd.loadDepth;
        vd.SetLoadMark(static_cast<std::uint16_t>(vd.GetLoadMark() - 1));
        // The block keeps its key, which inserts made so far refer to; its placeholder goes.
        cadFreeBlockObjects(vd.GetBlocks(), defined->second);
        tCreateBlockRequest request;
        request.name = mapped->second;
        request.fileName = cadShortenName(block.pathName(), 259);
        request.noSelection = true;
        // The filled block goes in under the name and key its placeholder had, without renaming,
        // so that blockNames and inserts already made still match it.
        request.rename = false;
        request.key = defined->second;
        // The mark has been lowered again, so one above it is the mark the entities were converted
        // at: from 0 it rose to 1, fell back to 0, and 1 is gathered.
        request.gatherMark = vd.GetLoadMark() + 1;
        request.loading = true;
        if (cadCreateBlock(engine, request) < 0)
            cadErrorBox("Could not create Block!");
    }
}

// Without a view the engine's own viewport is set and nothing is refreshed. Extents that are not
// valid leave the viewport as it was.
void View(tDrawingDocument& engine, const tDwgExtents& extents, int centreOnPaper, bool cartesian) {
    cadDwgProgress("Rendering drawing...", 0);
    tCadView* view = cadViewOf(engine);
    tViewPort& port = view != nullptr ? *view->GetVPort() : engine.GetViewPort();
    const std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    // The paper is fitted whenever the origin switch is off. With it on, the centring choice
    // decides between the paper and the drawing's extents.
    if ((centreOnPaper == 1 && cartesian) || !cartesian) {
        double paper[4];
        for (int i = 0; i < 4; ++i)
            paper[i] = cadGet<double>(dd, D::kPaper + 8 * i);
        port.FitPaper(paper);
    } else if (cadDwgExtentsValid(extents)) {
        double x1 = extents.minX, y1 = extents.minY, x2 = extents.maxX, y2 = extents.maxY;
        engine.WorldToDrawing(x1, y1);
        engine.WorldToDrawing(x2, y2);
        // The corners are sorted again after conversion, so the rectangle holds its minimum first
        // even if the conversion turns an axis round.
        port.SetViewRect(CadRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    }
    if (view != nullptr)
        view->Refresh();
}

}  // namespace

// One set of choices shared through this accessor: cadImportDwgDatabase resets it for each run,
// Settings fills it before the wizard and reads it afterwards, and View gets the centring from it.
tDwgImportChecks& cadDwgImportChecks() {
    static tDwgImportChecks checks;
    return checks;
}

void cadSetDwgImportWizard(tDwgImportWizard wizard) {
    Wizard() = std::move(wizard);
}

// Keeps the end of the name, not its beginning: "ABCDE" cut to 3 gives "CDE". A long path
// therefore keeps its file name.
std::string cadShortenName(const std::string& name, std::size_t n) {
    return name.size() <= n ? name : name.substr(name.size() - n);
}

void cadGetDwgExtents(const OdDbDatabase& db, tDwgExtents& e, const std::string& layout) {
    if (layout.empty()) {
        e = {db.getEXTMIN().x, db.getEXTMIN().y, db.getEXTMAX().x, db.getEXTMAX().y};
        return;
    }
    // A layout name that is not in the dictionary leaves e as the caller passed it.
    for (const OdDbLayout& l : db.getLayoutDictionary())
        if (l.getLayoutName() == layout) {
            e = {l.getEXTMIN().x, l.getEXTMIN().y, l.getEXTMAX().x, l.getEXTMAX().y};
            return;
        }
}

bool cadDwgExtentsValid(const tDwgExtents& e) {
    // A minimum of 1e20 on both axes is what AutoCAD stores when extents were never computed.
    if (e.minX == 1e20 && e.minY == 1e20)
        return false;
    for (double v : {e.minX, e.minY, e.maxX, e.maxY})
        if (!(std::fabs(v) <= 1e20))
            return false;
    return true;
}

// The tests run from the largest down and the first one passed decides: 594 fails 1180 and 840,
// passes 590 and gives 12.
std::int16_t cadPaperSizeIndex(double length) {
    if (length > 1180)
        return 10;
    if (length > 840)
        return 11;
    if (length > 590)
        return 12;
    if (length > 415)
        return 13;
    if (length > 290)
        return 14;
    return 10;
}

// Counts the layouts worth offering, leaving out model space and those without a viewport or with
// extents never computed. The names are joined by commas, the separator cadChooseDwgLayout splits
// at; with a single layout the string is simply its name.
std::int16_t cadCountDwgLayouts(const OdDbDatabase& db, std::string& names) {
    names.clear();
    std::int16_t count = 0;
    for (const OdDbLayout& l : db.getLayoutDictionary()) {
        if (l.getLayoutName() == "Model")
            continue;
        const OdGePoint3d lo = l.getEXTMIN(), hi = l.getEXTMAX();
        if (cadDwgOverallViewport(db, l) == nullptr || (lo.x == 1e20 && lo.y == 1e20) ||
            (hi.x == 1e20 && hi.y == 1e20))
            continue;
        if (count++ > 0)
            names += ",";
        names += l.getLayoutName();
    }
    return count;
}

namespace {

// Step 5: the import settings, through the wizard where it may be shown;
// false when the wizard was cancelled.
bool Settings(tDrawingDocument& engine, tDwgImportState& state, bool asBlock, int loadFlag,
              const std::string& layout, const tDwgExtents& extents, double centre[2]) {
    // Works on the copy in state.settings. The drawing's own defaults change through
    // SetDrawingParms, which runs only after an accepted wizard or with a project's stored values.
    std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    std::uint8_t* s = state.settings;
    const bool project = state.projectDrawing;
    tDwgImportChecks& checks = cadDwgImportChecks();
    bool allowed = cadSystemSettings().EnableDwgWizard != 0;
    if (loadFlag == 1 && project) {
        cadPut(s, D::kOriginSwitch, std::int16_t{0});
        cadPut(s, kNorthern, static_cast<std::int16_t>(state.projectNorthern));
        cadPut(s, D::kReverse, static_cast<std::int16_t>(state.projectSouthern));
        cadPut(s, D::kUnitsCode, std::int16_t{1});
        cadPut(s, D::kUnitsFactor, 100000000.0);
        // A project that already holds a scale is loaded with its stored values, read further
        // down, instead of asking again.
        if (std::fabs(coreGetJobDefaultDouble("DrawingLoad", "DWGScale", 0)) > 1e-12)
            allowed = false;
    } else if (loadFlag == 1) {
        cadPut(s, D::kOriginSwitch, std::int16_t{1});
        cadPut(s, D::kUnitsCode, std::int16_t{0});
    }
    // The last term tests whether a wizard has been set at all; calling an empty one would fail.
    const bool shown = allowed && !asBlock && !cadMacroState().InputPending() && Wizard();
    if (shown) {
        checks.negate = 1;
        // With a layout, centring starts off so that model space keeps its DWG coordinates, which
        // the layout's viewports refer to.
        checks.centre = layout.empty() ? 1 : 0;
        if (!layout.empty()) {
            cadPut(s, D::kOriginSwitch, std::int16_t{1});
            cadPut(s, D::kUnitsCode, std::int16_t{0});
            cadPut(s, D::kScale, 1.0);
            cadPut(s, D::kUnitsFactor, 100000.0);
        }
        if (!Wizard()(engine, s, extents, loadFlag == 1 && layout.empty(), state.twist, project)) {
            // The project forgets a drawing it could not open.
            if (project)
                coreDeleteJobItem("Global", "Drawing");
            return false;
        }
        if (project) {
            coreSetJobDefaultInt("DrawingLoad", "DWGNegate", checks.negate);
            coreSetJobDefaultDouble("DrawingLoad", "DWGTwist", state.twist, 3);
            coreSetJobDefaultDouble("DrawingLoad", "DWGScale", cadGet<double>(s, D::kScale), 3);
        }
        if (auto* cad = dynamic_cast<tCadEngine*>(&engine))
            cadRescale(*cad, cadGet<std::int16_t>(s, D::kPaperSize), cadGet<double>(s, D::kScale));
        // With the origin switch off, centre and origin are kept as negatives of each other. For
        // loadFlag 1 the extents decide: a centre of 2000 gives an origin of -2000. Otherwise the
        // drawing's existing origin decides and the centre follows it, so the new entities line up
        // with those already there.
        if (cadGet<std::int16_t>(s, D::kOriginSwitch) == 0) {
            if (loadFlag == 1) {
                cadPut(s, D::kOriginX, -centre[0]);
                cadPut(s, D::kOriginY, -centre[1]);
            } else {
                centre[0] = -cadGet<double>(s, D::kOriginX);
                centre[1] = -cadGet<double>(s, D::kOriginY);
            }
        }
        SetDrawingParms(dd, s);
    }
    const bool cartesian = cadGet<std::int16_t>(s, D::kOriginSwitch) != 0;
    // A zero centre makes the model-space offset zero, so entities go in at their DWG coordinates.
    if (checks.centre == 0 && cartesian)
        centre[0] = centre[1] = 0;
    if (cartesian)
        cadPut(s, D::kReverse, std::int16_t{0});
    if (cadGet<std::int16_t>(s, D::kReverse) != 0)
        cadPut(s, D::kOriginSwitch, std::int16_t{0});
    if (project && loadFlag == 1 && !shown) {
        checks.negate = coreGetJobDefaultInt("DrawingLoad", "DWGNegate", 1);
        state.twist = coreGetJobDefaultDouble("DrawingLoad", "DWGTwist", 0);
        // A scale never stored keeps the drawing's: a scale of 0 would divide by nothing.
        if (const double scale = coreGetJobDefaultDouble("DrawingLoad", "DWGScale", 0);
            std::fabs(scale) > 1e-12)
            cadPut(s, D::kScale, scale);
        SetDrawingParms(dd, s);
    }
    state.negate = checks.negate;
    return true;
}

// Step 6: the point display mode and size of the header into the view settings.
void HeaderValues(tDrawingDocument& engine, const OdDbDatabase& db) {
    std::uint8_t* view = engine.GetDrawingState().GetRecord(kRecViewSettings);
    cadPut(view, kPointStyle, static_cast<std::int16_t>(db.getPDMODE()));
    // A header size of 10 is stored as 2, and a size of 0 as -1.
    cadPut(view, kPointSize, db.getPDSIZE() != 0 ? db.getPDSIZE() / 5 : -1.0);
}

// Step 7: symbol line types load the symbol-line blocks.
void LineTypes(tDrawingDocument& engine, const OdDbDatabase& db, bool asBlock) {
    cadDwgProgress("Reading AutoCAD Linetypes...", 5);
    bool symbols = false;
    for (const OdDbLinetypeTableRecord& record : db.getLinetypeTable())
        symbols = symbols || cadDwgSymbolLineIndex(record.getName()) >= 0;
    // The symbol file is loaded once however many line types need it, and not at all for a run
    // that counts as a block.
    if (!symbols || asBlock)
        return;
    char folder[MAX_PATH] = {};
    coreGetVLPath(folder);
    tSymbolFileAnswers answers{false, false};
    cadLoadSymbolFile(engine, std::string(folder) + "Symbols\\ACAD_SYMLINE_BLOCKS.DRG", &answers);
    SymbolContinuous = true;
}

}  // namespace

int cadImportDwgDatabase(tDrawingDocument& engine, int loadFlag) {
    tDwgImportState& state = cadDwgImportState();
    const OdDbDatabase& db = *state.database;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Read once at the start, because Blocks raises and lowers loadDepth itself later on.
    const bool asBlock = vd.loadDepth > 0;
    state.notImported.clear();
    state.patternsFilled.clear();
    std::memcpy(state.settings, engine.GetDrawingState().GetDrawingDefaults(), kDrawingDefaultsLength);
    int current = -1;
    if (vd.GetDrawingCount() > 0)
        vd.setclip(vd.GetCurrentDrawing());
    tDxfFontMaps& fonts = cadEnsureDxfFontMaps();
    fonts.Load(cadExchangeIni());
    cadDwgProgress("Importing AutoCAD drawing...", 1);
    cadSetWaitCursor(true);
    cadAutoSaveSettings().useDom = 0;

    std::string layout;
    if (!asBlock) {
        std::string names;
        const int count = cadCountDwgLayouts(db, names);
        // The question comes only for loadFlag 1 outside a project. In other cases the name stays
        // empty, which stands for model space from here on.
        if (count != 0 && loadFlag == 1 && !state.projectDrawing)
            layout = cadChooseDwgLayout(count, names);
    }
    tDwgExtents extents;
    cadGetDwgExtents(db, extents, layout);
    double centre[2] = {0, 0};
    if (cadDwgExtentsValid(extents)) {
        centre[0] = (extents.minX + extents.maxX) / 2;
        centre[1] = (extents.minY + extents.maxY) / 2;
    }
    cadDwgImportChecks() = {};
    state.twist = 0;
    if (!asBlock)
        for (const OdDbViewportTableRecord& v : db.getViewportTable())
            if (Upper(v.getName(), "*ACTIVE"))
                state.twist = v.viewTwist();
    if (!Settings(engine, state, asBlock, loadFlag, layout, extents, centre)) {
        cadSetWaitCursor(false);
        cadDwgProgress("Done.", 0);
        return 0;
    }
    // The file's blocks fill a list of their own and join the drawing's at the
    // end. Only now: the wizard's rescale redraws and scales the drawing,
    // whose inserts must still find their blocks.
    tBlockMerge merge(engine);
    // Read again after Settings, which may have changed both switches. Reverse only has effect
    // with the origin switch off.
    const std::uint8_t* s = state.settings;
    const bool cartesian = cadGet<std::int16_t>(s, D::kOriginSwitch) != 0;
    const bool southern = cadGet<std::int16_t>(s, D::kReverse) != 0;

    if (!asBlock)
        HeaderValues(engine, db);
    LineTypes(engine, db, asBlock);
    Layers(engine, db, state, current);
    cadDwgProgress("Reading AutoCAD Text Styles...", 15);
    cadDwgProgress("Reading AutoCAD Multiline Styles...", 17);
    if (!asBlock)
        cadDwgProgress("Reading AutoCAD Modelspace Viewports... ", 20);
    cadDwgProgress("Reading AutoCAD Named Views...", 25);
    Blocks(engine, db, state, centre, !cartesian && southern);
    cadDwgProgress("Reading Colour Dictionary...", 50);
    cadDwgProgress("Reading AutoCAD Modelspace...", 70);
    state.imported.clear();
    // With the switch on, the shift to the centre is made by this offset: a centre of 2000, 500
    // gives -2000, -500. With it off, no offset is passed.
    const double mx = cartesian ? -centre[0] : 0, my = cartesian ? -centre[1] : 0;
    const int made = Convert(engine, state, db.getModelSpace(), mx, my, true);
    vd.addpat("_");
    cadDwgProgress("Merging Blocks...", 80);
    merge.Merge();
    if (made == 0 && !asBlock)
        cadInfoBox("This drawing's modelspace is empty!");
    // Has to follow the merge, because the layout step gathers the finished model space into a
    // block and looks that block up by name.
    if (!layout.empty())
        cadImportDwgLayout(engine, db, layout);
    if (!asBlock)
        View(engine, extents, cadDwgImportChecks().centre, cartesian);
    engine.SetDataDirty(true);
    cadSetWaitCursor(false);
    tLayerTable& layers = engine.GetLayerTable();
    // The current layer only when it is one of the drawing's.
    if (current >= 0 && current < layers.GetCount()) {
        layers.SetCurrentLayer(current);
        // The current layer is made visible even when the DWG had it off or frozen.
        layers.layers[static_cast<std::size_t>(current)].SetVisibility(1);
    }
    // A run inside another load leaves the exchange maps in place; only the outermost one frees
    // them.
    if (!asBlock)
        cadFreeExchangeMaps();
    cadDwgProgress("Done.", 0);
    return 1;
}
