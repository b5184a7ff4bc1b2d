#include "cad/file/drawing_file_name.h"

#include <strings.h>

#include <filesystem>

#include "cad/base/app_info.h"
#include "cad/base/command_host.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/input/cad_view.h"
#include "cad/macro/file_dialog.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_file.h"
#include "core/defaults.h"

namespace {

constexpr int kMaxPath = 260;
constexpr const char* kOtherTypes = "AutoCAD DWG|*.DWG|AutoCAD DXF|*.DXF|Zeddix ZDX|*.ZDX|";
// By file type index from 1; index 5 is only ever given by the answer's extension.
constexpr const char* kExtensions[] = {".DRG", ".DWG", ".DXF", ".ZDX", ".DGN"};

// The type chosen last, kept from one question to the next.
DWORD& TypeIndex() {
    static DWORD index = 1;
    return index;
}

}  // namespace

int cadAskDrawingFileName(tDrawingDocument& engine, std::string& path, bool reading) {
    const char* prompt = reading ? "Filename to Read" : "Filename to Write";
    if (cadMacroState().InputPending())
        return engine.Prompts().AskString(prompt, path, kMaxPath) != 0 ? 1 : 0;
    const bool drgOnly = !reading && engine.GetDrawingState().GetHeader()[DrgLayout::kDrgOnly] != 0;
    // The program's own type is named after the product.
    const std::string types = GetAppInfo()->GetProduct() + " DRG|*.DRG|" + (drgOnly ? "" : kOtherTypes) + "|";
    std::string folder = std::filesystem::path(path).parent_path().string();
    int chosenType = drgOnly ? 1 : static_cast<int>(TypeIndex());
    if (cadFileDialog(cadParentWindow(cadViewOf(engine)), prompt, path, "DRG", folder, types.c_str(),
                      chosenType, reading) != 0)
        return 1;
    DWORD index = static_cast<DWORD>(chosenType);
    const std::string extension = std::filesystem::path(path).extension().string();
    bool known = false;
    for (DWORD i = 0; i < std::size(kExtensions); ++i)
        if (strcasecmp(extension.c_str(), kExtensions[i]) == 0)
            index = i + 1, known = true;
    TypeIndex() = index;
    // A name that already carries its type's extension is kept as spelled:
    // on this file system "plan.zdx" and "plan.ZDX" are two files, and the
    // user's "test1.drg" is the file they will look for.
    if (index == 5 || known)
        return 0;
    path = std::filesystem::path(path)
               .replace_extension(index >= 2 && index <= 4 ? kExtensions[index - 1] : ".DRG")
               .string();
    return 0;
}

std::int32_t cadWriteAnyFileCommand(tCadEngine& engine) {
    std::string name = cadIsNewDrawing(engine) ? std::string() : cadDrawingPath(engine);
    std::int32_t result = -1;
    if (cadAskDrawingFileName(engine, name, false) != 0) {
        name.clear();
    } else {
        // A loop: the window's close waits until the file is written.
        tCommandHost& host = engine.Commands().Host();
        host.SetLoopFlag(true);
        result = cadStoreDrawingAs(engine, name);
        host.SetLoopFlag(false);
    }
    coreSetDefault("Plot", "LastSaved", name.c_str());
    return result;
}

std::string cadWithDrgExtension(const std::string& name) {
    std::filesystem::path path(name);
    if (strcasecmp(path.extension().string().c_str(), ".drg") != 0)
        path.replace_extension(".DRG");
    return path.string();
}
