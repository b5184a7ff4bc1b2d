// The open dispatch by extension, the read command and the open verbs.
#include "cad/window/open_by_type.h"

#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/base/path_completion.h"
#include "cad/base/system_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/exchange/dwg_import.h"
#include "cad/file/drawing_file_name.h"
#include "cad/file/drawing_formats.h"
#include "cad/file/drg_load.h"
#include "cad/file/file_dialogs.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/block_create.h"
#include "cad/store/fileblock_seeds.h"
#include "cad/store/layer_table.h"
#include "cad/store/object_check_pass.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/cad_window.h"
#include "cad/window/zdx_exchange.h"

namespace {

// Asked without a kind (neither 1, ask for a drawing, nor 2, read a path): an empty window.
constexpr UINT kNewWindowForFile = WM_USER + 31;
constexpr WPARAM kEmptyWindow = 0;
constexpr const char* kLoadOptions = "@++++";

// A new, empty CAD window of the host frame, with its frame focused; null when none comes.
CCadWindow* NewWindow() {
    CWnd* frame = cadLibrary().frame;
    if (frame == nullptr)
        return nullptr;
    auto* window = reinterpret_cast<CCadWindow*>(frame->SendMessage(kNewWindowForFile, kEmptyWindow, 0));
    if (window != nullptr && window->GetParentFrame() != nullptr)
        window->GetParentFrame()->SetFocus();
    return window;
}

int LoadDrg(CCadWindow& window, const std::string& path, double x, double y, const char* options) {
    tDrgLoadRequest request;
    request.path = path;
    request.referenceX = x;
    request.referenceY = y;
    request.layers = options != nullptr ? options : "@";
    return cadLoadDrawing(window.Engine(), request);
}

std::string InDrawingFolder(const std::string& path) {
    std::string completed = path;
    cadMakePath(completed, GetAllPaths()->drawingFolder.c_str());
    return completed;
}

}  // namespace

int cadLoadAnyFileWithClear(CCadWindow& window, const std::string& path, double x, double y,
                            const char* options, bool clear) {
    tCadEngine& engine = window.Engine();
    cadSymbolLineState().loadingDrawing = true;
    window.gsSetLoopFlag(true);
    const std::string extension = cadUpperExtension(path);
    int result = -1;
    const bool known = extension == ".DRG" || extension == ".DWG" || extension == ".DXF" ||
                       extension == ".ZDX" || extension == ".DGN";
    if (known && (!clear || window.ClearToNewDrawing(true) != -1)) {
        if (extension == ".DRG") {
            result = LoadDrg(window, path, x, y, options);
        } else if (extension == ".DGN") {
            cadErrorBox("This function not yet implemented");
        } else if (const tDrawingImporter* importer = cadDrawingImporter(extension)) {
            result = (*importer)(engine, InDrawingFolder(path), clear);
        } else {
            cadWarningBox(window.GetSafeHwnd(), "Reading %s drawings is not available yet",
                          extension.c_str() + 1);
        }
    }
    window.UpdateLayerCombo();
    window.UpdatePenCombo();
    window.gsSetLoopFlag(false);
    cadSymbolLineState().loadingDrawing = false;
    return result;
}

namespace {

// A seed file goes into the seed level as it is, nothing cleared.
int ReadSeedFile(tDrawingDocument& engine, const std::string& path, double x, double y,
                 const std::string& layers) {
    CCadWindow* window = cadWindowOf(engine);
    return window != nullptr ? cadLoadAnyFileWithClear(*window, path, x, y, layers.c_str(), false) : -1;
}

}  // namespace

void cadRegisterSeedFileReader() {
    cadSetSeedFileReader(ReadSeedFile);
}

int cadReadDrawingCommand(CCadWindow& window, bool clear, bool newWindow) {
    std::string path;
    if (cadAskDrawingFileName(window.Engine(), path, true) != 0)
        return -1;
    if (newWindow) {
        if (CCadWindow* other = NewWindow())
            return cadLoadAnyFileWithClear(*other, path, 0, 0, kLoadOptions, clear);
    }
    window.EnableInput(false);
    const int result = cadLoadAnyFileWithClear(window, path, 0, 0, kLoadOptions, clear);
    window.EnableInput(true);
    return result;
}

int cadReadAcad(CCadWindow& window, const char* name) {
    tCadEngine& engine = window.Engine();
    std::string path = name != nullptr ? name : "";
    if (name == nullptr) {
        std::string folder = GetAllPaths()->drawingFolder;
        int index = 1;
        if (engine.Commands().Prompts().AskFileName("Give name of ACAD file to read", path, "DWG", folder,
                                                    nullptr, index, true) != 0)
            return -1;
    }
    cadSetWaitCursor(true);
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    cadLoadXrefs(engine, drawing.GetBlocks().GetCount(), path);
    drawing.addpat("_");
    tLayerTable& layers = engine.GetLayerTable();
    const int current = layers.GetCurrentLayer();
    if (current >= 0 && current < layers.GetCount())
        layers.layers[static_cast<std::size_t>(current)].SetVisibility(1);
    cadCheckObjectBoxes(engine);
    window.SetViewDirty();
    cadZoomExtents(engine, false);
    cadSetWaitCursor(false);
    engine.SetDataDirty(true);
    return -1;
}

int cadOpenFilesCommand(CCadWindow& window) {
    if (cadSystemSettings().OpenCreatesNewWindow == 0)
        return cadReadDrawingCommand(window, false, false);
    std::vector<std::string> paths;
    if (cadFileDialogMulti(&window, paths, 0, 0) == 0)
        return 1;
    for (const std::string& path : paths) {
        CCadWindow* other = NewWindow();
        if (other == nullptr)
            return -1;
        if (cadLoadAnyFileWithClear(*other, path, 0, 0, kLoadOptions, true) != 1) {
            if (other->GetParentFrame() != nullptr)
                other->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
            return -1;
        }
    }
    return 0;
}

namespace {

CCadWindow& WindowOf(tCadEngine& engine) {
    return *cadWindowOf(engine);
}

std::int32_t ReadAnyFile(tCadEngine& engine) {
    return cadWindowOf(engine) != nullptr ? cadReadDrawingCommand(WindowOf(engine), false, false) : -1;
}

std::int32_t ReadAcadVerb(tCadEngine& engine) {
    return cadWindowOf(engine) != nullptr ? cadReadAcad(WindowOf(engine), nullptr) : -1;
}

std::int32_t OpenFiles(tCadEngine& engine) {
    return cadWindowOf(engine) != nullptr ? cadOpenFilesCommand(WindowOf(engine)) : -1;
}

const tVerbRegistration kOpenVerbs{
    {"READANYFILE", ReadAnyFile}, {"READACAD", ReadAcadVerb}, {"FILEOPEN", OpenFiles}, {"OPENDR", OpenFiles}};

// The ZDX reader and writer serve the open dispatch and the store under a
// name; DWG and DXF files are read by the exchange import.
const bool g_zdxRegistered = [] {
    for (const char* extension : {".DWG", ".DXF"})
        cadSetDrawingImporter(extension, [](tDrawingDocument& engine, const std::string& path, bool clear) {
            return cadImportDwg(engine, path, clear ? 1 : 0);
        });
    cadSetDrawingImporter(".ZDX", [](tDrawingDocument& engine, const std::string& path, bool clear) {
        CCadWindow* window = cadWindowOf(engine);
        return window != nullptr ? cadImportZdx(*window, path, clear) : 0;
    });
    cadSetDrawingExporter(".ZDX", [](tDrawingDocument& engine, const std::string& path) {
        CCadWindow* window = cadWindowOf(engine);
        return window != nullptr ? cadExportZdx(*window, path, 0) : 1;
    });
    return true;
}();

}  // namespace
