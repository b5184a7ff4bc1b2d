#pragma once
// A headless CAD process for the fuzz targets and the seed generator: the
// library's folders, its temporary drawing files and the lock files all in the
// process's private folder; and the small drawings both build, through the
// same record helpers the drawing commands use.

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/notices.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/block_records.h"
#include "cad/store/element_records.h"
#include "cad/store/object_check.h"
#include "cad/store/record_stream.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "drawing_builders.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"

namespace tvfuzz {

// Once per process: paths, drawing folder and temporary files in the folder.
inline void UseCadFolders() {
    static const bool done = [] {
        const std::filesystem::path& root = Folder();
        std::filesystem::create_directories(root / "Users" / "Guest");
        std::filesystem::create_directories(root / "vmem");
        cadSetAllPaths(AllPaths(root.string() + "/", (root / "Users").string()));
        GetAllPaths()->drawingFolder = root.string();
        std::strcpy(cadVmemSettings().prefix, "{TF}");
        cadVmemSettings().tempFolder = (root / "vmem").string();
        cadVmemSettings().memoryLimit = 32.0;
        return true;
    }();
    (void)done;
}

// Forgets what the last input left behind: answers, boxes shown, notices and
// temporary drawing files.
inline void ForgetLastRun() {
    uiClearAnswers();
    cadPendingNotices().clear();
    cadDeleteTempFiles();
}

using cadbuild::AddArc;
using cadbuild::AddBlock;
using cadbuild::AddLine;
using cadbuild::AddPolyline;
using cadbuild::AddText;
using cadbuild::FromPrototype;
using cadbuild::MakeInsert;

// A drawing that already holds what a merge must respect: layers, two nested
// blocks, an insert and objects of several element types.
inline void BuildHeldDrawing(tCadEngine& engine) {
    engine.GetLayerTable().Add("WALLS");
    engine.GetLayerTable().Add("ROADS");
    engine.GetVirtualDrawing().addpat("MINE");
    AddLine(engine, 0, 0, 100, 50);
    AddArc(engine, 10, 10, 5, 0, 1.5);
    AddText(engine, 3, 4, "HELD");
    AddBlock(engine, "LEVEL0", 0, -1);
    AddBlock(engine, "LEVEL1", 1, 0, "LEVEL0");
    auto insert = MakeInsert(engine, 1, "LEVEL1");
    engine.AddRecord(insert.data());
    engine.GetVirtualDrawing().addpat("OTHER");
    AddPolyline(engine, {{0, 0}, {10, 0}, {10, 10}});
}

// The drawing's objects with elements, and how many of them fail the object
// check (beyond its warnings) against the drawing's own layer table.
struct tHeldObjects {
    int objects = 0;
    int unsound = 0;
};
inline tHeldObjects LookAtObjects(tCadEngine& engine) {
    struct Walk {
        tPatternWalk walk;
        tHeldObjects held;
        int layers = 0;
    } w;
    w.layers = engine.GetLayerTable().GetCount();
    engine.ForEachPattern(
        [](tPatternWalk* walk) {
            auto& self = *reinterpret_cast<Walk*>(walk);
            tPatternHeader header(walk->object);
            self.held.objects += header.HasElements();
            const int fault = cadCheckObject(walk->object, header.End(), self.layers, 0, nullptr);
            self.held.unsound += fault != 0 && fault != kCheckDeletedElements && fault != kCheckHatchElements;
        },
        &w.walk);
    return w.held;
}

}  // namespace tvfuzz
