// STOREWS: the selected objects stored as a drawing file of their own, under
// a name proposed from the drawing's own.

#include <strings.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"

namespace {

constexpr std::size_t kPaddedLength = 8;
constexpr std::size_t kKeptLength = 5;

// The drawing's file name padded with '-' to eight characters, cut to five
// and marked "-WS" (SITE gives SITE--WS); empty for an untitled drawing.
std::string ProposedName(const tCadEngine& engine) {
    const std::string& path = engine.GetDrawingPath();
    std::string stem = std::filesystem::path(path.empty() ? engine.GetDrawingName() : path).stem().string();
    if (stem.empty() || strcasecmp(stem.c_str(), "Untitled") == 0)
        return {};
    if (stem.size() < kPaddedLength)
        stem.append(kPaddedLength - stem.size(), '-');
    return stem.substr(0, kKeptLength) + "-WS";
}

std::int32_t StoreSelection(tCadEngine& engine) {
    if (!engine.RequireSelection())
        return -1;
    std::string name = ProposedName(engine);
    std::string folder = GetAllPaths()->drawingFolder;
    int filterIndex = 1;
    if (engine.Commands().Prompts().AskFileName("Save Selected As..", name, "DRG", folder,
                                                "Drawing Files (*.DRG)|*.DRG||", filterIndex, false) != 0 ||
        name.empty())
        return -1;
    return cadStoreDrawing(engine, name, 0, 0, 1);
}

const tVerbRegistration kStoreSelectionVerb{
    {"STOREWS", StoreSelection},
};

}  // namespace
