/*
 * Reads a drawing file as a library of symbols: its objects are indexed by name and offset, and
 * its blocks are merged into the drawing. cadLoadSymbolFile gathers the results in a local table
 * and moves them into the one shared table behind cadSymbolTable after the last step that can
 * fail. The index holds no object data, so inserting a symbol goes back to the file at the stored
 * path. The steps depend on each other: the scan follows the header, and the blocks are scaled and
 * given their layers before the merge.
 */
#include "cad/draw/symbol_files.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cad/base/all_paths.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/base/path_completion.h"
#include "cad/draw/symbol_placement.h"
#include "cad/engine/object_content.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_merge.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_reader.h"
#include "cad/store/pattern_header.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"

namespace {

constexpr int kPathLength = 260;

// Returns 0 with path filled, or -1 when cancelled. With macro input pending the path is asked as
// a text prompt instead of a dialog; a typed name is not checked for existence here, so a wrong
// one shows up when the header is read.
int AskSymbolFile(tDrawingDocument& engine, std::string& path) {
    const std::string& folder = GetAllPaths()->symbolFolder;
    if (cadMacroState().InputPending())
        return engine.Prompts().AskString("Select new symbol file", path, kPathLength) == 0 ? 0 : -1;
    CFileDialog dialog(TRUE, "DRG", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "Drawing Files (*.DRG)|*.DRG||");
    dialog.m_ofn.lpstrTitle = "Select new symbol file";
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK)
        return -1;
    path = dialog.GetPathName();
    return 0;
}

bool IsLabel(const tPatternHeader& h) {
    return strcasecmp(h.GetParentName(), "__LABEL__") == 0;
}

void WarnSymbolThreshold() {
    char text[256];
    std::snprintf(text, sizeof text,
                  "Number of symbol exceeds the symbol file limit of %d.\nOnly loading the first %d "
                  "symbols.\nTo fix this: Reduce the number of symbols in the symbol file to %d.",
                  kMaxSymbols, kMaxSymbols, kMaxSymbols);
    MessageBox(nullptr, text, "Warning: Symbol threshold exceeded", MB_OK | MB_ICONWARNING);
}

// The symbols of the file behind its header: every object that is neither
// empty nor a label, each at its own offset.
void ScanSymbols(tDrawingDocument& engine, tDrgSource& source, std::vector<tSymbolEntry>& entries) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cadMaxPatternSize));
    // The offset is taken before each read, as reading moves the source on. It is renewed for
    // skipped objects too, otherwise the next symbol would be indexed at the start of a label or
    // an empty object.
    std::int64_t offset = source.Position();
    while (cadReadDrgObject(engine, source, buffer.data(), 0, true) != 0) {
        tPatternHeader h(buffer.data());
        if (!cadObjectIsEmpty(buffer.data()) && !IsLabel(h)) {
            // Tested only when a further symbol is about to be added: a file with exactly
            // kMaxSymbols symbols loads without the warning.
            if (cadSymbolLimitReached(static_cast<int>(entries.size()))) {
                WarnSymbolThreshold();
                break;
            }
            entries.push_back({static_cast<std::int32_t>(offset), h.GetObjectLength(), h.GetName()});
        }
        offset = source.Position();
    }
}

}  // namespace

tSymbolTable::tSymbolTable() = default;
tSymbolTable::~tSymbolTable() = default;

// One table for the whole program, built at the first call. A load replaces its fields in place,
// so references to the table stay good while symbol numbers may change.
tSymbolTable& cadSymbolTable() {
    static tSymbolTable table;
    return table;
}

bool cadSymbolLimitReached(int count) {
    return count >= kMaxSymbols;
}

// Returns 0, or -1 with the shared table untouched. An empty name asks for the file; null answers
// ask the two questions, which come after the reading so that an unreadable file asks nothing.
int cadLoadSymbolFile(tDrawingDocument& engine, const std::string& name, const tSymbolFileAnswers* answers) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    std::string path = name;
    if (path.empty() && AskSymbolFile(engine, path) != 0)
        return -1;
    cadMakePath(path, GetAllPaths()->symbolFolder.c_str());
    path = winLocalPath(path);
    // The file is read into a table of its own, which replaces the library's
    // only when complete: a failed load keeps the file loaded before, whose
    // blocks and key map the drawing still holds.
    tSymbolTable loaded;
    loaded.path = path;
    // The file's blocks fill a fresh block list while it is read; a merge that
    // never runs gives the drawing its own blocks back.
    loaded.merge = std::make_unique<tBlockMerge>(engine);
    std::uint8_t header[kDrgHeaderLength];
    tDrgSource source;
    tDrgReadState state;
    const int headerRead = cadReadDrgHeader(engine, path, header, true, source, state);
    cadShowNotices(source.Notices());
    if (headerRead != 0)
        return -1;
    loaded.fileScale = cadGet<float>(header, DrgLayout::kScale);
    ScanSymbols(engine, source, loaded.entries);
    cadShowNotices(source.Notices());
    // The block list holds only the file's blocks at this point, so the count tells whether any
    // layers need translating.
    const bool blocksRead = vd.GetBlocks().GetCount() > 0;
    if (blocksRead) {
        // The scan has moved the source past the objects; the layer records are read from just
        // behind the header.
        source.Seek(kDrgHeaderLength);
        if (cadReadLayerRecords(engine, source, state) < 0) {
            cadShowNotices(source.Notices());
            cadErrorBox("Unable to build layer correspondance table");
            return -1;
        }
    }
    const bool absolute =
        answers != nullptr ? answers->absolute
                           : engine.Prompts().Confirm("Do you want symbols to be absolute (else to scale)");
    loaded.absolute = static_cast<std::int16_t>(absolute ? 1 : 0);
    const bool toText = answers != nullptr
                            ? answers->attributesToText
                            : engine.Prompts().Confirm("Convert attributes to text during load?");
    loaded.attributesToText = toText ? 1 : 0;
    const double drawingScale =
        cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
    // A file without a scale of its own is taken at the drawing's.
    const double fileScale = loaded.fileScale != 0 ? loaded.fileScale : drawingScale;
    // With a drawing scale of 48 and a file scale of 24, absolute symbols scale the blocks by 48 /
    // 24 = 2, the others by 24. A file scale of 0 gives 1 and 48.
    cadScaleAllBlocks(engine, loaded.absolute != 0 ? drawingScale / fileScale : fileScale);
    if (blocksRead)
        cadRemapBlockLayers(engine, state.correspondence.data(),
                            static_cast<int>(state.correspondence.size()));
    loaded.merge->Merge();
    // A symbol's number is its place in this order, not in the file. The comparison is by byte and
    // minds case: "a1", "B2", "B10" become "B10", "B2", "a1". Each entry carries its offset along.
    std::sort(loaded.entries.begin(), loaded.entries.end(), [](const tSymbolEntry& a, const tSymbolEntry& b) {
        return std::strcmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    tSymbolTable& table = cadSymbolTable();
    table.entries = std::move(loaded.entries);
    table.fileScale = loaded.fileScale;
    table.absolute = loaded.absolute;
    table.attributesToText = loaded.attributesToText;
    table.path = std::move(loaded.path);
    // The merge outlives its run because its key map translates the block keys of symbols inserted
    // later. The assignment destroys the merge of the file loaded before.
    table.merge = std::move(loaded.merge);
    // The placement's current symbol is a number into the replaced entries.
    cadResetSymbolPlacement();
    return 0;
}

std::int32_t cadNewSymbolFileCommand(tDrawingDocument& engine) {
    return cadLoadSymbolFile(engine, "");
}
