// MAKESYM: parts of the drawing made into symbol objects, so that the drawing
// can be stored as a symbol file.

#include <cstdio>
#include <string>

#include "cad/base/name_correction.h"
#include "cad/base/text_trim.h"
#include "cad/draw/perimeters_to_lines.h"
#include "cad/draw/symbol_files.h"
#include "cad/store/selection_marks.h"
#include "cad/input/data_items.h"
#include "cad/input/point_sets.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

constexpr int kAnswerLength = 80;
constexpr int kCutPointKind = 1;
constexpr int kAttributeKind = 2;

// An answer of at most 80 characters; false when cancelled.
bool AskText(tDrawingDocument& engine, const char* prompt, std::string& text) {
    text.clear();
    return engine.Prompts().AskString(prompt, text, kAnswerLength) == 0;
}

// The symbol's attributes, each a data item "prompt:default" at its position;
// the number added.
int AddAttributes(tDrawingDocument& engine) {
    // Each pass asks prompt, default and position. A blank prompt, one starting with a space, or a
    // cancelled position ends the list, and items added so far stay.
    int added = 0;
    for (int i = 1;; ++i) {
        char prompt[96];
        std::snprintf(prompt, sizeof prompt, "Enter prompt for symbol attribute %d (Blank for no attributes)",
                      i);
        std::string question, answer;
        if (!AskText(engine, prompt, question) || question.empty() || question[0] == ' ')
            return added;
        // The result is not tested: cancelling the default does not end the list of attributes.
        AskText(engine, "Enter attribute default value", answer);
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Enter attribute position", x, y) != 0)
            return added;
        // "Width" and "36" are stored as "Width:36". Insertion splits at the first colon, so later
        // colons remain part of the default.
        cadAddDataItem(engine, x, y, kAttributeKind, 0, 0, (question + ":" + answer).c_str());
        ++added;
    }
}

// Keeps the symbol's own two cut points and attributes: such items that the
// enclosed geometry brought from other symbols go.
void DropForeignItems(tDrawingDocument& engine, std::uint8_t* object, int attributes) {
    // Items are told apart by order alone: the first two cut points and the first attributes of
    // the given number are kept. This relies on the symbol's own items being added before the
    // enclosed geometry is moved in. With attributes = 1, a second attribute makes kept 2 and is
    // dropped.
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    int cutPoints = 0;
    int kept = 0;
    tPatternHeader h(object);
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        const std::int32_t length = cadRecordLength(e);
        // A length of zero or less would keep the walk from advancing.
        if (length <= 0)
            break;
        bool drop = false;
        if (cadRecordType(e) == kRecDataItem) {
            const int kind = cadDataItemKind(e);
            if (kind == kCutPointKind)
                drop = ++cutPoints > 2;
            else if (kind == kAttributeKind)
                drop = ++kept > attributes;
        }
        // After a removal e stays put, as the next record has moved up to it; the loop reads
        // h.End() again each time because the object has shrunk.
        if (drop)
            vd.RemoveElement(object, e);
        else
            e += length;
    }
}

// The hook is the reference point about which an inserted symbol is scaled and turned, and which
// lands on the insertion point.
void SetHook(std::uint8_t* object, double x, double y) {
    tPatternHeader(object).Set(PatternLayout::kHookX, x);
    tPatternHeader(object).Set(PatternLayout::kHookY, y);
}

}  // namespace

// Makes symbols until a blank name or a cancelled question, and returns the number completed.
std::int32_t cadMakeSymbolsCommand(tDrawingDocument& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t made = 0;
    for (;;) {
        engine.ClearUndo();
        std::string name;
        if (!AskText(engine, "Enter name for new symbol (blank to stop making symbols)", name))
            return made;
        cadTrimString(name);
        if (name.empty())
            return made;
        cadCorrectName(name, true);
        cadClearSelectionMarks(engine);
        // The named object becomes the current one, so the cut points, attributes and enclosed
        // geometry that follow gather in it.
        vd.addpat(name.c_str());
        double hookX = 0, hookY = 0, lowX = 0, lowY = 0, highX = 0, highY = 0;
        tPolygon polygon;
        if (cadGetEntryPoint(engine, "Enter Symbol hook point", hookX, hookY) != 0 ||
            cadGetEntryPoint(engine, "Enter lower left corner of snip box (for snipping out lines)", lowX,
                             lowY) != 0 ||
            cadGetEntryPoint(engine, "Enter upper right corner of snip box (for snipping out lines)", highX,
                             highY) != 0 ||
            cadGetPolygon(engine, "Enclose everything that you want included in symbol", polygon) != 0)
            return made;
        // Lower left goes first: insertion takes the first cut point as the first snip corner and
        // the second as the other.
        cadAddDataItem(engine, lowX, lowY, kCutPointKind, 0, 0, "cutpt");
        cadAddDataItem(engine, highX, highY, kCutPointKind, 0, 0, "cutpt");
        const int attributes = AddAttributes(engine);
        std::vector<tPolygonPoint> enclosure;
        for (int i = 0; i < polygon.count; ++i)
            enclosure.push_back({polygon.x[i], polygon.y[i]});
        engine.MoveToCurrentObject(false, enclosure);
        std::uint8_t* symbol = vd.CurrentObject();
        DropForeignItems(engine, symbol, attributes);
        // Extents are computed after the foreign items are gone, so that those do not widen them.
        engine.UpdateObjectExtents(symbol);
        SetHook(symbol, hookX, hookY);
        // Hatched objects inside the symbol become lines of their own objects.
        polygon.ComputeExtents();
        cadPerimetersToLines(engine, 0, polygon);
        // Begins a fresh object, so that what is drawn next does not land in the finished symbol.
        vd.addpat("_");
        engine.SetDataDirty(true);
        ++made;
    }
}
