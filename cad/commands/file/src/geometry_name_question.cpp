// The name of a geometry file, asked of the user for the store's geometry
// file reader and writer.

#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/macro_state.h"
#include "cad/store/drawing_document.h"
#include "cad/store/geometry_file.h"
#include "platform/ui/common_dialogs.h"

namespace {

constexpr int kMaxPath = 260;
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

const bool questionRegistered = [] {
    cadSetGeometryNameQuestion(AskGeometryName);
    return true;
}();

}  // namespace
