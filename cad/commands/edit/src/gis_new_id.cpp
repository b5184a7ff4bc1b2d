/*
 * Gives picked elements a new integer key, one after another, until the user cancels the point
 * question. A helper turns the point into an object and the record to change, and the command
 * highlights that record, asks for the key and writes it into the drawing in memory. The undo
 * store is cleared once before the loop and added to for each change, so the changes of one run
 * collect together.
 */
#include "cad/edit/gis_new_id.h"

#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor_lock.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"

namespace {

// The picked element of the drawing in memory and the record whose key it
// carries: an object found by its insertion point stands for itself.
struct tKeyPick {
    std::uint8_t* object = nullptr;
    std::uint8_t* record = nullptr;
};

bool PickForKeyChange(tDrawingDocument& engine, const char* prompt, tKeyPick& pick) {
    double x = 0, y = 0;
    if (cadAskDrawingPoint(engine, prompt, x, y) != 0)
        return false;
    pick = tKeyPick{};
    tElementPicks picks;
    std::uint8_t* element = nullptr;
    // A miss returns true with both pointers null, so the caller asks again; only a cancelled
    // point returns false and ends the command.
    if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound ||
        !cadLoadPick(engine, picks.first, pick.object, element))
        return true;
    // An element address just behind the object's last record marks a pick by insertion point. No
    // record lies there, so the object's own header takes the key.
    pick.record =
        element == pick.object + tPatternHeader(pick.object).GetObjectLength() ? pick.object : element;
    return true;
}

constexpr const char* kPickPrompt = "Select entity for key change";
constexpr const char* kKeyPrompt = "Enter new key for entity";

}  // namespace

std::int32_t cadGisNewId(tCadEngine& engine) {
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    engine.ClearUndo();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t count = 0;
    tKeyPick pick;
    while (PickForKeyChange(engine, kPickPrompt, pick)) {
        if (pick.record == nullptr || vd.IsProtectedPattern())
            continue;
        cadHighlightElement(engine, pick.record);
        tRecordHeader record(pick.record);
        long key = record.GetKey();
        const bool answered = engine.Prompts().AskLong(kKeyPrompt, key) == 0;
        // The answer is asked with the drawing in memory left as it is.
        if (answered) {
            // The object is recorded before SetKey, while it still holds the old key.
            engine.PushUndo(pick.object);
            record.SetKey(static_cast<std::int32_t>(key));
        }
        cadHighlightElement(engine, pick.record);
        if (!answered)
            continue;
        vd.SetChanged(true);
        engine.SetDataDirty(true);
        ++count;
    }
    cadRestoreCursorLock(engine, lock);
    return count;
}
