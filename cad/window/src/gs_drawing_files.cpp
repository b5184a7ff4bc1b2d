// The gs calls that store and load drawing files and read or set the
// drawing's names, folders and drawing defaults.
#include <strings.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/base/str_copy_n.h"
#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_export.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/file/drawing_file_name.h"
#include "cad/file/drawing_formats.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_lock.h"
#include "cad/store/drg_store.h"
#include "cad/store/object_check_pass.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "cad/window/open_by_type.h"
#include "cad/window/print_command.h"

namespace {

// Drawing-defaults fields of the drawing parameters not named by the store's layout.
constexpr std::int32_t kNorthEast = CCadWindow::kCoordOrder;
constexpr std::int32_t kPaperUnits = 248;
constexpr int kPaperSizeCount = 17;
constexpr int kMaxPaperName = 17;

// Copies text into a caller's buffer of size bytes, always terminated.
void CopyOut(char* buffer, int size, const std::string& text) {
    if (buffer != nullptr && size > 0)
        cadStrCopyN(buffer, text.c_str(), size - 1);
}

// The index of a paper size by its name (any case); -1 for none.
int PaperIndex(const char* name) {
    for (int i = 0; i < kPaperSizeCount; ++i) {
        if (strcasecmp(kCadPaperSizes[i], name) == 0)
            return i;
    }
    return -1;
}

template <typename T>
void Put(T* out, T value) {
    if (out != nullptr)
        *out = value;
}

}  // namespace

int CCadWindow::gsWriteDrawing() {
    return cadWriteAnyFileCommand(*engine);
}

int CCadWindow::gsWriteDrawing(const char* path) {
    if (path == nullptr)
        return -1;
    return cadStoreDrawingAs(*engine, path);
}

int CCadWindow::gsWriteTevanProjectDrawing(const char* path, bool option1, bool option2) {
    if (path == nullptr)
        return -1;
    // A store refused for another machine's lock also gives 0: the drawing
    // must then stay changed.
    char holder[256];
    int own = 0;
    const bool lockedElsewhere =
        cadCheckDrawingLock(cadWithDrgExtension(path).c_str(), holder, sizeof holder, false, &own) != 0;
    SetCDOpenFlags(true, option1, option2);
    // The project's store is a command of its own: a break left from before
    // (Escape with nothing running) would stop its export at the first object.
    ClearBreak();
    // A DWG or DXF project drawing is exported without the wizard, as the project file says.
    cadDwgProjectDrawingFlag() = true;
    const int result = cadStoreDrawingAs(*engine, path);
    cadDwgProjectDrawingFlag() = false;
    if (result == 0 && !lockedElsewhere)
        SetDataDirty(false);
    SetCDOpenFlags(false, 0, 0);
    return result;
}

int CCadWindow::gsLoadDrawing() {
    tDrgLoadRequest request;
    return cadLoadDrawing(*engine, request);
}

int CCadWindow::gsLoadDrawing(const char* path, double x, double y, double scale, double rotation) {
    if (path == nullptr)
        return -1;
    tDrgLoadRequest request;
    request.path = path;
    engine->WorldToDrawing(x, y);
    request.referenceX = x;
    request.referenceY = y;
    request.scale = scale;
    request.rotation = rotation;
    return cadLoadDrawing(*engine, request);
}

int CCadWindow::gsReadDrawing() {
    return cadReadDrawingCommand(*this, false, cadSystemSettings().OpenCreatesNewWindow != 0);
}

int CCadWindow::gsReadDrawing(const char* path) {
    if (path == nullptr)
        return -1;
    // A file of a kind that can be read replaces the drawing without a question.
    const std::string extension = cadUpperExtension(path);
    if (extension == ".DRG" || cadDrawingImporter(extension) != nullptr)
        ClearToNewDrawing(false);
    return cadLoadAnyFileWithClear(*this, path, 0, 0, "@++++", false);
}

int CCadWindow::gsReadTevanProjectDrawing(const char* path, bool southern, bool northern) {
    SetCDOpenFlags(true, southern, northern);
    // A DWG or DXF project drawing takes the project's settings in the import.
    tDwgImportState& dwg = cadDwgImportState();
    dwg.projectDrawing = true;
    dwg.projectSouthern = southern ? 1 : 0;
    dwg.projectNorthern = northern ? 1 : 0;
    const int result = gsReadDrawing(path);
    dwg.projectDrawing = false;
    SetCDOpenFlags(false, 0, 0);
    SetDataDirty(false);
    return result;
}

void CCadWindow::gsGetDrawingName(char* buffer, int size) {
    CopyOut(buffer, size, engine->GetDrawingName());
}

void CCadWindow::gsGetDrawingPath(char* buffer, int size) {
    CopyOut(buffer, size, GetAllPaths()->drawingFolder);
}

void CCadWindow::gsGetVirtualPath(char* buffer, int size) {
    CopyOut(buffer, size, cadVmemSettings().tempFolder);
}

const char* CCadWindow::gsGetPathName() {
    return cadDrawingPath(*engine).c_str();
}

void CCadWindow::gsGetDrawingParms(double* scale, long* units, double* unitFactor, char* paperName,
                                   long* paperUnits, long* cartesian, long* northEast, double* originX,
                                   double* originY, long* reversed) {
    const std::uint8_t* dd = engine->GetDrawingState().GetDrawingDefaults();
    Put(scale, cadGet<double>(dd, DrawingDefaultsLayout::kScale));
    Put(units, static_cast<long>(cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode)));
    Put(unitFactor, cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor));
    if (paperName == nullptr)
        return;
    const int paper = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kPaperSize);
    cadStrCopyN(paperName, paper >= 0 && paper < kPaperSizeCount ? kCadPaperSizes[paper] : "", kMaxPaperName);
    Put(paperUnits, static_cast<long>(cadGet<std::int16_t>(dd, kPaperUnits)));
    Put(cartesian, static_cast<long>(cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch)));
    Put(northEast, static_cast<long>(cadGet<std::int16_t>(dd, kNorthEast)));
    Put(originX, cadGet<double>(dd, DrawingDefaultsLayout::kOriginX));
    Put(originY, cadGet<double>(dd, DrawingDefaultsLayout::kOriginY));
    Put(reversed, static_cast<long>(cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kReverse)));
}

void CCadWindow::gsSetDrawingParms(double scale, long units, double unitFactor, const char* paperName,
                                   long paperUnits, long cartesian, long northEast, double originX,
                                   double originY, long reversed) {
    gsSetDrawingParmsEx(scale, units, unitFactor, paperName, paperUnits, cartesian, northEast, originX,
                        originY, reversed, 1);
}

void CCadWindow::gsSetDrawingParmsEx(double scale, long units, double unitFactor, const char* paperName,
                                     long paperUnits, long cartesian, long northEast, double originX,
                                     double originY, long reversed, long refresh) {
    std::uint8_t* dd = engine->GetDrawingState().GetDrawingDefaults();
    cadPut(dd, DrawingDefaultsLayout::kScale, scale);
    cadPut(dd, DrawingDefaultsLayout::kUnitsCode, static_cast<std::int16_t>(units));
    cadPut(dd, DrawingDefaultsLayout::kUnitsFactor, unitFactor);
    // A name the paper table does not know leaves the paper as it was.
    if (paperName != nullptr && *paperName != '\0') {
        if (const int paper = PaperIndex(paperName); paper >= 0)
            cadPut(dd, DrawingDefaultsLayout::kPaperSize, static_cast<std::int16_t>(paper));
    }
    cadPut(dd, kPaperUnits, static_cast<std::int16_t>(paperUnits));
    cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, static_cast<std::int16_t>(cartesian));
    cadPut(dd, kNorthEast, static_cast<std::int16_t>(northEast));
    cadPut(dd, DrawingDefaultsLayout::kOriginX, originX);
    cadPut(dd, DrawingDefaultsLayout::kOriginY, originY);
    cadPut(dd, DrawingDefaultsLayout::kReverse, static_cast<std::int16_t>(reversed));
    SetDataDirty(true);
    if (refresh != 0)
        Refresh();
}

int CCadWindow::gsCheckObjBoxes() {
    return cadCheckObjectBoxes(*engine);
}

bool CCadWindow::gsDrawingIsEmpty() {
    return engine->GetVirtualDrawing().DrawingIsEmpty();
}

int CCadWindow::gsPrint() {
    return cadPrint(*engine);
}
