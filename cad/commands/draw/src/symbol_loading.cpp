/*
 * Fetches one symbol from disk by its number in the shared symbol table, and finds that number
 * from a name. The loader opens the file anew for each call, reads at the indexed offset and
 * accepts the object only under the indexed name, then fits it to the current drawing. Numbers
 * belong to the table as last loaded, so look them up again after another file is loaded.
 */
#include "cad/draw/symbol_loading.h"

#include <strings.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/draw/symbol_files.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/vmem_settings.h"

namespace {

constexpr int kSymbolMark = 2;

// "parts" becomes "parts.DRG"; a path with any extension stays as it is.
std::string SymbolFilePath() {
    std::filesystem::path path = cadSymbolTable().path;
    if (!path.has_extension())
        path += ".DRG";
    return path.string();
}

// The object's bitmap records brought to the current form while the drawing
// answers to the symbol file's path, as image paths are taken relative to it.
void PrepareBitmaps(tDrawingDocument& engine, std::uint8_t* object, const std::string& symbolPath) {
    const std::string kept = engine.GetDrawingPath();
    engine.SetDrawingPath(symbolPath);
    cadFixBitmapRecords(object, cadMaxPatternSize);
    engine.SetDrawingPath(kept);
}

}  // namespace

// The buffer must hold cadMaxPatternSize bytes, the room the bitmap step is told it has. Returns 0
// or -1; after -1 the buffer may already be overwritten.
int cadLoadSymbol(tDrawingDocument& engine, int n, std::uint8_t* buffer) {
    const tSymbolTable& table = cadSymbolTable();
    const std::string path = SymbolFilePath();
    tDrgSource source;
    if (!source.Open(path)) {
        cadErrorBox("Can't open file %s", path.c_str());
        return -1;
    }
    if (n < 0 || n >= static_cast<int>(table.entries.size()))
        return -1;
    const tSymbolEntry& entry = table.entries[static_cast<std::size_t>(n)];
    // The index may be older than the file: an offset past its end finds nothing.
    if (entry.offset < 0 || entry.offset >= source.Size())
        return -1;
    source.Seek(entry.offset);
    const std::int32_t read = cadReadDrgObject(engine, source, buffer, kSymbolMark, true);
    cadShowNotices(source.Notices());
    if (read == 0)
        return -1;
    tPatternHeader object(buffer);
    object.SetLayer(static_cast<std::int16_t>(engine.GetLayerTable().GetCurrentLayer()));
    // A file rewritten since it was indexed can have another object at this offset; the exact name
    // comparison turns it away.
    if (std::strcmp(object.GetName(), entry.name.c_str()) != 0)
        return -1;
    object.SetMark(kSymbolMark);
    PrepareBitmaps(engine, buffer, path);
    cadForEachElement(buffer, [](std::uint8_t* e) {
        tRecordFlags(e).SetSelection(0);
        return true;
    });
    return 0;
}

// Returns the first match, or -1 for a null or unknown name. The entries are sorted with case, so
// a search without case walks them all: "door" finds "DOOR" before "Door".
int cadFindSymbol(const char* name, bool matchCase) {
    if (name == nullptr)
        return -1;
    const auto& entries = cadSymbolTable().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const char* entry = entries[i].name.c_str();
        if ((matchCase ? std::strcmp(entry, name) : strcasecmp(entry, name)) == 0)
            return static_cast<int>(i);
    }
    return -1;
}
