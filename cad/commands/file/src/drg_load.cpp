#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_import.h"
#include "cad/exchange/dwg_read.h"
#include "cad/file/dos_drawing.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/selection_marks.h"

#include "cad/file/bitmap_loading.h"
#include "cad/store/fileblock_seeds.h"

#include "cad/file/drawing_file_name.h"
#include "cad/file/geometry_commands.h"
#include "cad/file/printer_setup.h"
#include "cad/input/cad_view.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/display_settings.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/block_merge.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_lock.h"
#include "cad/store/drg_repair.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/geometry_file.h"
#include "cad/store/object_check.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/vmem_settings.h"
#include "cad/store/zoom_defaults.h"
#include "objects_beyond_world.h"
#include "platform/ui/common_dialogs.h"
#include "platform/win/paths.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

void cadTakeDrgHeaderOver(tDrawingDocument& engine, const std::uint8_t* header) {
    tDrawingState& state = engine.GetDrawingState();
    std::memmove(state.GetHeader(), header, kDrgHeaderLength);
    std::memcpy(engine.GetVirtualDrawing().DrawingStart(), header, kDrgHeaderLength);
    std::uint8_t* d = state.GetDrawingDefaults();
    const int units = header[DrgLayout::kUnitsCode];
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kPaperSize, header[DrgLayout::kPaperSize]);
    cadPut<double>(d, DrawingDefaultsLayout::kScale, cadGet<float>(header, DrgLayout::kScale));
    cadPut<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode, static_cast<std::int16_t>(units));
    cadPut<double>(d, DrawingDefaultsLayout::kUnitsFactor,
                   units == 3 ? cadGet<double>(header, DrgLayout::kUnitsFactor) : cadUnitsFactor(units));
    switch (header[DrgLayout::kCoordSystem]) {
        case 2:
            cadPut<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch, 0);
            cadPut<std::int16_t>(d, DrawingDefaultsLayout::kReverse, 0);
            break;
        case 0:
            cadPut<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch, 0);
            cadPut<std::int16_t>(d, DrawingDefaultsLayout::kReverse, 1);
            break;
        default:
            cadPut<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch, 1);
            break;
    }
    cadPut(d, DrawingDefaultsLayout::kOriginX, cadGet<double>(header, DrgLayout::kOriginX));
    cadPut(d, DrawingDefaultsLayout::kOriginY, cadGet<double>(header, DrgLayout::kOriginY));
    std::uint8_t* cursor = engine.GetPrototype(kRecCursor);
    cadPut(cursor, 16, 0.0);
    cadPut(cursor, 24, 0.0);
}

namespace {

// A freshly loaded drawing opens at the view it was stored in (the last view
// of its zoom history), else with its whole paper in the window.
void ShowLoadedDrawing(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    if (window == nullptr)
        return;
    const std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
    // The driver-limits paper is the printer's page.
    if (cadGet<std::int16_t>(d, DrawingDefaultsLayout::kPaperSize) == kDriverLimitsPaper)
        cadPrinterSetup(engine, 0);
    double paper[4];
    for (int i = 0; i < 4; ++i)
        paper[i] = cadGet<double>(d, DrawingDefaultsLayout::kPaper + 8 * i);
    window->GetVPort()->FitPaper(paper);
    // The layer box shows the loaded drawing's layers.
    window->Engine().Commands().Host().UpdateLayerCombo();
    if (tZoomDefaults(engine).HistoryHoldsView())
        cadZoomPrevious(engine);
    else
        window->Refresh();
}

struct tPlacement {
    double dx = 0, dy = 0, bx = 0, by = 0, c = 1, s = 0, scale = 1;
    bool transform = false;
};

// Where a merged file goes; false (reported) when two surveyor drawings disagree.
bool PlaceMerge(tDrawingDocument& engine, tDrgLoadRequest& request, bool askPlacing,
                const std::uint8_t* header, tPlacement& p) {
    const std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
    const int fileSystem = header[DrgLayout::kCoordSystem];
    if ((fileSystem == 0 || fileSystem == 2) &&
        cadGet<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch) == 0) {
        const int hemisphere = cadGet<std::int16_t>(d, DrawingDefaultsLayout::kReverse);
        if ((fileSystem == 0) != (hemisphere == 1)) {
            cadErrorBox("Attempt to load two surveyor drawings in different Hemispheres. Load aborted");
            return false;
        }
        if (header[DrgLayout::kUnitsCode] != cadGet<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode)) {
            cadErrorBox("Attempt to load two surveyor drawings in different units. Load aborted");
            return false;
        }
        double dx =
            cadGet<double>(d, DrawingDefaultsLayout::kOriginX) - cadGet<double>(header, DrgLayout::kOriginX);
        double dy =
            cadGet<double>(d, DrawingDefaultsLayout::kOriginY) - cadGet<double>(header, DrgLayout::kOriginY);
        double toDrawing = 1.0 / std::max(engine.DrawingToWorldLength(1.0), 1e-300);
        p.dx = dx * toDrawing * (hemisphere == 0 ? -1 : 1);
        p.dy = dy * toDrawing * (hemisphere == 0 ? -1 : 1);
        p.bx = p.by = 0;
        return true;
    }
    p.bx = cadGet<double>(header, DrgLayout::kReferenceX);
    p.by = cadGet<double>(header, DrgLayout::kReferenceY);
    if (askPlacing) {
        if (cadAskDrawingPoint(engine, "Enter new reference point position", request.referenceX,
                               request.referenceY) != 0)
            return false;
        engine.Prompts().AskTwoDoubles("Drawing scale and rotation", request.scale, request.rotation);
    }
    p.dx = request.referenceX - p.bx;
    p.dy = request.referenceY - p.by;
    const double r = request.rotation / kDegreesPerRadian;
    p.c = std::cos(r);
    p.s = std::sin(r);
    return true;
}

// The file to load: typed in the prompt bar while a macro or typed-ahead
// input answers, else chosen in the file dialog. Non-zero when cancelled.
int AskLoadPath(tDrawingDocument& engine, std::string& path) {
    const std::string folder = GetAllPaths()->drawingFolder;
    if (cadMacroState().InputPending()) {
        char prompt[320];
        std::snprintf(prompt, sizeof prompt, "Enter filename to read (path is %.260s)", folder.c_str());
        return engine.Prompts().AskString(prompt, path, 260);
    }
    CFileDialog dialog(TRUE, "DRG", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "Drawings (*.DRG)|*.DRG|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Select drawing to load";
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK)
        return -1;
    path = dialog.GetPathName();
    return 0;
}

// Locks the drawing for this machine. A drawing another machine holds may be
// opened as a copy ("Copy of " and its name) when the settings allow it; the
// copy never overwrites an existing file. false (reported) when refused.
bool LockOrCopy(tDrawingDocument& engine, std::string& path) {
    const std::string original = path;
    char holder[512];
    int own = 0;
    while (cadCheckDrawingLock(path.c_str(), holder, sizeof holder, true, &own) != 0) {
        if (cadSystemSettings().MakeOpenDrgCopy == 0) {
            cadErrorBox("File %s is in use by %s\nYou may not open the drawing at this time", path.c_str(),
                        holder);
            return false;
        }
        char question[1024];
        std::snprintf(question, sizeof question,
                      "File %s was opened by %s\nDo you want to open a copy of the drawing?", path.c_str(),
                      holder);
        if (!engine.Prompts().Confirm(question))
            return false;
        std::filesystem::path named(path);
        path = (named.parent_path() / ("Copy of " + named.filename().string())).string();
    }
    if (own && cadIsLoadedElsewhere(engine, path)) {
        cadErrorBox("The drawing %s\nis already loaded.\nYou cannot load the same drawing twice",
                    path.c_str());
        return false;
    }
    if (path != original) {
        std::error_code error;
        std::filesystem::copy_file(original, path, std::filesystem::copy_options::skip_existing, error);
        if (error || !std::filesystem::exists(path)) {
            cadUnlockDrawing(path.c_str());
            cadErrorBox("Can't open file %s", path.c_str());
            return false;
        }
    }
    return true;
}

// A lock this load made goes with it unless the drawing it loaded is now the
// window's: a refused or merged drawing is held by no window.
class tLoadLock {
public:
    tLoadLock(tDrawingDocument& engine, std::string path) : m_engine(engine), m_path(std::move(path)) {}
    ~tLoadLock() {
        if (strcasecmp(m_engine.GetDrawingPath().c_str(), m_path.c_str()) != 0)
            cadUnlockDrawing(m_path.c_str());
    }
    tLoadLock(const tLoadLock&) = delete;
    tLoadLock& operator=(const tLoadLock&) = delete;

private:
    tDrawingDocument& m_engine;
    std::string m_path;
};

// What the drawing reported while it was read comes first, then the file's own.
void ShowReported(tDrgSource& source) {
    cadShowPendingNotices();
    cadShowNotices(source.Notices());
}

std::int16_t LoadDrawing(tDrawingDocument& engine, const tDrgLoadRequest& given) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const bool wasEmpty = vd.IsEmpty();
    tBlockMerge merge(engine);
    tDrgLoadRequest request = given;
    const bool fresh = request.newDrawing == 1 && vd.DrawingIsEmpty();
    cadResetMissingImageAnswers();
    // What a merge brings in becomes the selection, and only that.
    if (!fresh)
        cadClearSelectionMarks(engine);
    bool askPlacing = request.layers == "@++++";
    std::string layers = askPlacing ? "@" : request.layers;
    std::string path = request.path;
    if (path.empty()) {
        if (AskLoadPath(engine, path) != 0 || path.empty())
            return -1;
        askPlacing = askPlacing || !fresh;
        request.scale = 1.0;
        request.rotation = 0.0;
        if (!fresh && strcasecmp(std::filesystem::path(path).filename().string().c_str(),
                                 engine.GetDrawingName().c_str()) == 0) {
            if (cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(),
                                     DrawingDefaultsLayout::kOriginSwitch) == 0) {
                cadErrorBox("Attempt to load same drawing on top of itself. Load Ignored");
                return -1;
            }
            if (engine.Prompts().Confirm(
                    "ReLoad of same drawing. Abort load ? (else will reload same drawing)"))
                return -1;
        }
    }
    // A bare name is looked for in the drawing folder.
    if (!std::filesystem::path(path).has_parent_path())
        path = (std::filesystem::path(GetAllPaths()->drawingFolder) / path).string();
    // DWG and DXF drawings go through the exchange's import.
    if (cadIsDwgOrDxfName(path)) {
        path = winLocalPath(path);
        if (!std::filesystem::exists(path)) {
            cadErrorBox("Can't open file %s", path.c_str());
            return -1;
        }
        return cadImportDwg(engine, path, fresh ? 1 : 0) == 1 ? 1 : -1;
    }
    path = winLocalPath(cadWithDrgExtension(path));
    if (!std::filesystem::exists(path)) {
        cadErrorBox("Can't open file %s", path.c_str());
        return -1;
    }
    if (request.newDrawing == 1 && !LockOrCopy(engine, path))
        return -1;
    std::optional<tLoadLock> lock;
    if (request.newDrawing == 1)
        lock.emplace(engine, path);
    // A DOS drawing it refused is not read again as a DRG drawing, which would
    // only add a second message.
    const int dos = cadLoadDosDrawing(engine, path, request.referenceX, request.referenceY, request.scale,
                                      std::cos(request.rotation / kDegreesPerRadian),
                                      std::sin(request.rotation / kDegreesPerRadian));
    if (dos >= 0)
        return dos == 1 ? 1 : -1;
    std::uint8_t header[kDrgHeaderLength];
    tDrgSource source;
    tDrgReadState state;
    const std::int64_t afterHeader = kDrgHeaderLength;
    tRepairMacro* repair = cadRepairOf(engine);
    tProgressIndicator progress;
    progress.Show("Loading Header ");
    // A file without zoom defaults starts with an empty ring and the default views.
    if (fresh)
        cadResetZoomDefaults(engine);
    const int headerRead = cadReadDrgHeader(engine, path, header, request.newDrawing == 0, source, state);
    // A repair says in its macro what it could not read.
    if (!repair || headerRead == 0)
        ShowReported(source);
    if (headerRead != 0) {
        if (repair) {
            repair->NoteLostHeader();
            repair->RecoverObjects(path);
        }
        return -1;
    }
    // The settings may bring another background.
    cadComputeShadePens(engine);
    const std::int64_t objectsStart = source.Position();
    cadCheckBlockRecursion(engine);
    if (repair)
        repair->WritePreamble();
    if (fresh && strncasecmp(std::filesystem::path(path).filename().string().c_str(), "ABACKUP9", 8) != 0)
        cadSetDrawingTitle(engine, path, true);
    cadPut(header, DrgHeaderLayout::kStreamLength, static_cast<std::int32_t>(source.Size()));
    const double fileScale = cadGet<float>(header, DrgLayout::kScale);
    if (fresh) {
        cadTakeDrgHeaderOver(engine, header);
        if (cadAutoSaveSettings().autoGeom)
            LoadGeometryFile(engine, path);
    } else
        engine.SetDataDirty(true);
    const bool correspond = !fresh || vd.GetBlocks().GetCount() > 0 || engine.GetLayerTable().GetCount() > 1;
    if (correspond) {
        source.Seek(afterHeader);
        const std::int64_t layersRead = cadReadLayerRecords(engine, source, state);
        ShowReported(source);
        if (layersRead < 0) {
            cadErrorBox("Unable to build layer correspondance table");
            return -1;
        }
    }
    tPlacement place;
    if (!fresh) {
        if (!PlaceMerge(engine, request, askPlacing, header, place))
            return -1;
        const double current =
            cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
        place.scale = (current != 0 ? fileScale / current : 1.0) * request.scale;
        place.transform = std::fabs(place.dx) + std::fabs(place.dy) > 10000.0 ||
                          std::fabs(place.scale - 1) > 0.001 || std::fabs(place.c - 1) > 0.001 ||
                          std::fabs(place.s) > 0.001;
    }
    // A store too full for the file goes on in a new virtual drawing.
    const double limit = 0.7 * kUsableStreamSize;
    if (!wasEmpty &&
        (source.Size() + cadMaxPatternSize > limit || vd.StreamLength() + cadMaxPatternSize > limit ||
         vd.StreamLength() + source.Size() + cadMaxPatternSize > kUsableStreamSize))
        vd.AddDrawingLikeCurrent();
    const int mark = fresh ? vd.GetLoadMark() : (vd.GetLoadMark() ? vd.GetLoadMark() : 1);
    const bool remap = correspond && !state.correspondence.empty();
    // The clip window of the drawing being loaded into, when it has one.
    const double* clip = vd.GetEntry(vd.GetCurrentDrawing()).clip;
    const bool clipped = clip[0] != -9.9e100 || clip[1] != -9.9e100;
    progress.Show(repair ? "Loading & Writing Clean Macro " : "Loading ");
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cadMaxPatternSize));
    source.Seek(objectsStart);
    bool fileblocks = false;
    bool currentRead = false;  // the file's last, empty object: the current object when stored
    bool stopped = false;      // by a full store, not by the file
    int beyondTheWorld = 0;    // objects the placing carried past the world's edge
    while (std::int32_t length = cadReadDrgObject(engine, source, buffer.data(), mark, !fresh)) {
        (void)length;
        progress.Step(source.Position(), source.Size());
        std::uint8_t* object = buffer.data();
        tPatternHeader h(object);
        if (remap && h.GetLayer() >= 0 &&
            static_cast<std::size_t>(h.GetLayer()) < state.correspondence.size())
            h.SetLayer(state.correspondence[static_cast<std::size_t>(h.GetLayer())]);
        const int layer = h.GetLayer();
        const auto& table = engine.GetLayerTable();
        const char* layerName = layer >= 0 && layer < table.GetCount()
                                    ? table.layers[static_cast<std::size_t>(layer)].GetName()
                                    : "";
        if (!h.HasElements()) {
            currentRead = fresh && source.Left() == 0;
            if (currentRead) {
                // As stored (flags untouched), numbered by this load.
                std::memcpy(vd.CurrentObject(), source.At(source.Position() - kPatternHeaderLength),
                            kPatternHeaderLength);
                tPatternHeader current(vd.CurrentObject());
                current.SetSequence(h.GetSequence());
                current.SetMark(h.GetMark());
            }
            continue;
        }
        // A repair keeps nothing: its macro has the object.
        if (repair || !cadLayerInSelection(layers, layerName))
            continue;
        cadMarkPattern(object, mark);
        if (cadUpgradeDataItems(object) && !state.fileblockNoticeShown) {
            state.fileblockNoticeShown = true;
            if (!cadReadingSeed)
                cadInfoBox("This drawing contains fileblocks.");
        }
        fileblocks = fileblocks || h.GetObjectType() == kObjFileblock;
        // The rest of the upgrades, the placing and the store; false when the store is full.
        auto take = [&](std::uint8_t* piece) {
            tPatternHeader p(piece);
            cadFixBitmapRecords(piece, cadMaxPatternSize);
            cadMarkBlockReferences(piece);
            cadUpgradeOldRecords(engine, piece, state.version);
            cadLoadBitmapImages(engine, piece);
            if (place.transform) {
                // A drawing placed as it loads keeps its dimension texts.
                cadDimensionUpdate = kDimensionUpdateHeld;
                engine.TransformPattern(piece, place.dx, place.dy, place.bx, place.by, place.c, place.s,
                                        place.scale, place.scale, false);
                cadDimensionUpdate = kDimensionUpdateNormal;
                if (!cadExtentsWithinWorld(piece)) {
                    ++beyondTheWorld;
                    cadFreeBitmapImages(piece);
                    return true;
                }
            }
            engine.DrawObject(piece);
            if (clipped && (p.Get(PatternLayout::kMaxX) < clip[0] || p.Get(PatternLayout::kMaxY) < clip[1] ||
                            p.Get(PatternLayout::kMinX) > clip[2] || p.Get(PatternLayout::kMinY) > clip[3])) {
                cadFreeBitmapImages(piece);
                return true;
            }
            if (vd.AppendObject(piece) == 0)
                return true;
            cadFreeBitmapImages(piece);
            return false;
        };
        // Old bitmaps that would grow past the largest object split it first.
        std::vector<std::vector<std::uint8_t>> pieces = cadSplitBitmapObject(object, vd, cadMaxPatternSize);
        bool full = false;
        if (pieces.empty()) {
            full = !take(object);
        } else {
            for (std::vector<std::uint8_t>& piece : pieces) {
                engine.UpdateObjectExtents(piece.data());
                if ((full = !take(piece.data())))
                    break;
            }
        }
        if ((stopped = full))
            break;
    }
    ShowReported(source);
    cadWarnObjectsBeyondTheWorld(beyondTheWorld);
    // The file was checked whole before it was read, so a fault here is one
    // the check does not know; the load is refused, not taken as complete.
    if (!stopped && !repair && source.Left() > 0)
        return -1;
    if (fileblocks)
        vd.Entry(vd.GetCurrentDrawing()).holdsFileblocks = 1;
    if (!currentRead)
        vd.addpat("");
    if (remap)
        cadRemapBlockLayers(engine, state.correspondence.data(),
                            static_cast<int>(state.correspondence.size()));
    merge.Merge();
    if (fresh)
        ShowLoadedDrawing(engine);
    return 1;
}

}  // namespace

std::int16_t cadLoadDrawing(tDrawingDocument& engine, const tDrgLoadRequest& given) {
    // A newly loaded drawing may tell of its missing symbol blocks again.
    tSymbolLineState& symbols = cadSymbolLineState();
    symbols.missingBlockShown = false;
    symbols.loadingDrawing = true;
    const std::int16_t loaded = LoadDrawing(engine, given);
    symbols.loadingDrawing = false;
    cadShowPendingNotices();
    return loaded;
}

std::int32_t cadLoadLayersCommand(tDrawingDocument& engine) {
    std::string selection;
    if (engine.Prompts().AskString("Enter layer names to be loaded, separated by commas. E.g. WALLS,CONTOUR",
                                   selection, 200) != 0)
        return -1;
    const std::string name = engine.GetDrawingName();
    const std::string path = engine.GetDrawingPath();
    tDrgLoadRequest request;
    request.newDrawing = 0;
    request.layers = selection;
    std::int16_t result = cadLoadDrawing(engine, request);
    // The window keeps its own drawing; the recent-files list is not told.
    if (!path.empty()) {
        cadSetDrawingTitle(engine, path, false);
    } else {
        engine.SetDrawingPath(path);
        engine.SetDrawingName(name);
    }
    return result;
}

std::int32_t cadLoadCommand(tDrawingDocument& engine) {
    tDrgLoadRequest request;
    return cadLoadDrawing(engine, request);
}

namespace {

// Blocks and external references read their drawings through this load.
const bool loaderRegistered = [] {
    cadSetDrawingLoader(cadLoadDrawing);
    return true;
}();

}  // namespace
