// The construction geometry file as the user works with it: the file asked
// for when no name is given, the store's reader and writer, and what they
// report shown.

#include "cad/file/geometry_commands.h"

#include <filesystem>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/key_polling.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/input/cad_view.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/drawing_document.h"
#include "cad/store/geometry_file.h"
#include "platform/ui/common_dialogs.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxPath = 260;
// Hundredths of a second.
constexpr int kScaleWarningPause = 150;
constexpr const char* kGeometryFilter = "Geometry files (*.GEO)|*.GEO|All files (*.*)|*.*||";

// The name from typed-ahead words or a running macro, else from the file
// dialog. 0 with the name, non-zero when cancelled.
int AskGeometryName(tDrawingDocument& engine, const char* title, bool reading, std::string& name) {
    name = GetAllPaths()->geometryFile;
    if (cadMacroState().InputPending())
        return engine.Prompts().AskString(title, name, kMaxPath) != 0 || name.empty() ? IDCANCEL : 0;
    CFileDialog dialog(
        reading ? TRUE : FALSE, "GEO", name.empty() ? nullptr : name.c_str(),
        reading ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        kGeometryFilter);
    dialog.m_ofn.lpstrTitle = title;
    const std::string folder = GetAllPaths()->drawingFolder;
    dialog.m_ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    const INT_PTR result = dialog.DoModal();
    if (result != IDOK)
        return result != 0 ? static_cast<int>(result) : IDCANCEL;
    name = dialog.GetPathName();
    return name.empty() ? IDCANCEL : 0;
}

}  // namespace

int SaveGeometryFile(tDrawingDocument& engine, const std::string& path) {
    std::string name = path;
    if (name.empty()) {
        if (!cadHoldsGeometry(engine.GetVirtualDrawing())) {
            cadErrorBox("no geometry to store");
            return 0;
        }
        if (const int cancelled = AskGeometryName(engine, "Save Geometry file as ...", false, name))
            return cancelled;
    }
    tNotices notices;
    const int result = cadWriteGeometryFile(engine, name, notices);
    cadShowNotices(notices);
    return result;
}

int LoadGeometryFile(tDrawingDocument& engine, const std::string& path) {
    std::string name = path;
    const bool asked = name.empty();
    if (asked) {
        if (const int cancelled = AskGeometryName(engine, "Select Geometry file to load", true, name))
            return cancelled;
    }
    tNotices notices;
    const int result = cadReadGeometryFile(engine, name, asked, notices);
    // A file that loads reports nothing but its scale warning, which is left a moment to be read.
    const bool scaleWarned = result == 0 && !notices.empty();
    cadShowNotices(notices);
    if (scaleWarned)
        cadDelay(kScaleWarningPause);
    // The geometry just read is shown at once, as construction geometry.
    if (result == 0) {
        if (tCadView* view = cadViewOf(engine)) {
            view->Renderer().DrawConstructionGeometry();
            cadSetNormalMode();
        }
    }
    return result;
}

void BackupGeometryFile(tDrawingDocument& engine, const std::string& folder, const std::string& title) {
    const fs::path first = fs::path(folder) / ("ABACKUP1." + title + ".GEO");
    const fs::path second = fs::path(folder) / ("ABACKUP2." + title + ".GEO");
    std::error_code error;
    fs::remove(second, error);
    fs::rename(first, second, error);
    if (cadHoldsGeometry(engine.GetVirtualDrawing()))
        SaveGeometryFile(engine, first.string());
}

std::int32_t StoreGeometryCommand(tDrawingDocument& engine) {
    SaveGeometryFile(engine, "");
    return 0;
}

std::int32_t LoadGeometryCommand(tDrawingDocument& engine) {
    LoadGeometryFile(engine, "");
    return 0;
}
