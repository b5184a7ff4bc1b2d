#pragma once
// Symbol files: drawing files whose named objects are symbols, the symbol's
// reference point being the object's hook point. Loading one fills the
// library's symbol table (the symbols' places in the file, sorted by name)
// and merges the file's blocks into the drawing's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tBlockMerge;
class tDrawingDocument;

// Most symbols loaded from one file.
inline constexpr int kMaxSymbols = 120;

struct tSymbolEntry {
    std::int32_t offset = 0;  // of the symbol object in the file
    std::int32_t length = 0;  // the object's total length
    std::string name;
};

// The library's symbol table, shared by every CAD window.
struct CAD_EXPORT tSymbolTable {
    tSymbolTable();
    ~tSymbolTable();
    std::vector<tSymbolEntry> entries;  // sorted by name, byte by byte
    double fileScale = 1.0;             // the drawing scale of the symbol file
    std::int16_t absolute = 1;          // symbols keep their size, else scaled to the drawing
    std::int32_t attributesToText = 1;  // attribute answers become texts, not data items
    std::string path;
    // The merge of the file's blocks: their keys in the drawing.
    std::unique_ptr<tBlockMerge> merge;
};
CAD_EXPORT tSymbolTable& cadSymbolTable();

// True when count symbols fill the table.
CAD_EXPORT bool cadSymbolLimitReached(int count);

// The two questions of a symbol file's load, answered by its caller.
struct tSymbolFileAnswers {
    bool absolute = true;           // "Do you want symbols to be absolute (else to scale)"
    bool attributesToText = false;  // "Convert attributes to text during load?"
};

// Loads a symbol file (an empty name asks for one); 0, or -1 when cancelled
// or the file, its header or its layers cannot be read. Without answers the
// two questions are asked.
CAD_EXPORT int cadLoadSymbolFile(tDrawingDocument& engine, const std::string& name,
                                 const tSymbolFileAnswers* answers = nullptr);
// The verb NEWSYMFL: a symbol file chosen by the user.
CAD_EXPORT std::int32_t cadNewSymbolFileCommand(tDrawingDocument& engine);
// The verb MAKESYM: named symbol objects made from the drawing, each with its
// hook point, two "cutpt" data items at its snip box and its attributes; the
// number made.
CAD_EXPORT std::int32_t cadMakeSymbolsCommand(tDrawingDocument& engine);
