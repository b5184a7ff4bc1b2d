/*
 * Lets the user change, blank out or hide the text of data items, picked by point or found by
 * attribute name. Both commands first get a pick into the virtual drawing's found fields, check
 * that it may be edited, and then hand it to EditItem, which does the prompting, the undo and the
 * redrawing. The point command repeats until it is ended; the attribute command handles one item.
 */
#include "cad/edit/data_item_edits.h"

#include <string>

#include "cad/base/text_trim.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/element_search.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/data_items.h"
#include "cad/input/object_marks.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

using L = DataItemLayout;

// What is typed is cut to this length before it is compared.
constexpr std::size_t kLongestAttribute = 4000;
// The text field a data item is given when its text changes: 148 characters.
constexpr std::int32_t kEditedItemLength = L::kText + L::kAddedMaxText + 1;
constexpr int kVisibleFlag = 1;

// Only Changed adds to the commands' counts. Cancelled also ends the picking loop, while Deleted
// and Refused let it go on.
enum class tItemEdit { Changed, Deleted, Cancelled, Refused };

void MarkDataItems(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        cadDrawDataItemMarks(*view);
}

std::string ItemText(const std::uint8_t* item) {
    // The field is limited to the bytes up to the record's end, so the read stays within this
    // item.
    const std::size_t length = cadTextFieldLength(item, L::kText, cadRecordLength(item) - L::kText);
    return std::string(reinterpret_cast<const char*>(item + L::kText), length);
}

// The edit of one picked item of an editable object: one undo step.
tItemEdit EditItem(tCadEngine& engine, std::uint8_t* object, std::uint8_t* item) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    engine.SetDataDirty(true);
    // The object is stored before anything in it changes. This happens ahead of the prompt, so
    // even a cancelled edit replaces the earlier undo.
    engine.ClearUndo();
    engine.PushUndo(object);
    // This call needs the old text still in the record. Each path that keeps the item draws it
    // again before returning.
    engine.DrawElement(item, true);
    std::string text = ItemText(item);
    if (prompts.PromptInput("Enter new data (Blank will delete data item)", text) != 0) {
        engine.DrawElement(item);
        return tItemEdit::Cancelled;
    }
    // Trimming comes before the empty test, so an answer of blanks alone deletes the item too.
    cadTrimString(text);
    if (text.empty()) {
        // The item pointer must not be used after this.
        engine.DeleteElement(object, item);
        engine.UpdateObjectExtents(object);
        return tItemEdit::Deleted;
    }
    // The item grows or shrinks in place; what follows it moves with it. A
    // drawing without room for it keeps the old text.
    if (engine.ReplaceRecordText(object, item, kEditedItemLength, text.c_str(), L::kText, false) != 0) {
        engine.DrawElement(item);
        return tItemEdit::Refused;
    }
    engine.GetVirtualDrawing().SetChanged(true);
    const bool visible = cadDataItemFlag(item) == kVisibleFlag;
    // The present state is offered as the default. The new text is already stored here, so any
    // answer but 1 only hides the item and does not undo the edit.
    const int yes = prompts.AskYesNo("Should this data item be visible ?", visible ? 1 : 0);
    cadSetDataItemFlag(item, yes == 1 ? kVisibleFlag : 0);
    engine.DrawElement(item);
    engine.UpdateObjectExtents(object);
    return tItemEdit::Changed;
}

// The found item when it may be edited.
bool FoundItemEditable(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The null tests come first, because the layer check is given the found object.
    return vd.foundObject != nullptr && vd.foundElement != nullptr && !vd.IsProtectedPattern() &&
           cadCheckLayerEditable(engine, vd.foundObject) == 0;
}

}  // namespace

std::int32_t cadEditData(tCadEngine& engine) {
    MarkDataItems(engine);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t count = 0;
    double x = 0, y = 0;
    while (cadAskDrawingPoint(engine, "Select data item to edit", x, y) == 0) {
        tElementPicks picks;
        // A pick that finds nothing ends the command, whereas an item that may not be edited only
        // leads to the next prompt.
        if (cadNearestElement(engine, x, y, kRecDataItem, picks) >= kNothingFound)
            break;
        if (!FoundItemEditable(engine))
            continue;
        const tItemEdit done = EditItem(engine, vd.foundObject, vd.foundElement);
        if (done == tItemEdit::Changed)
            ++count;
        else if (done == tItemEdit::Cancelled)
            break;
    }
    return count;
}

std::int32_t cadEditDataByAttribute(tCadEngine& engine) {
    MarkDataItems(engine);
    std::string attribute;
    // A cancelled prompt gives -1; 0 means that no item was changed, which includes a deleted one.
    if (engine.Commands().Prompts().PromptInput("Enter data item attribute to edit", attribute) != 0)
        return -1;
    if ((cadFindDataItemByAttribute(engine, attribute) & 0xFF) != 1 || !FoundItemEditable(engine))
        return 0;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    return EditItem(engine, vd.foundObject, vd.foundElement) == tItemEdit::Changed ? 1 : 0;
}

int cadFindDataItemByAttribute(tDrawingDocument& engine, const std::string& attribute) {
    const std::string wanted = attribute.substr(0, kLongestAttribute);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The old pick is cleared first, so a failed search leaves no earlier item to be edited by
    // mistake.
    vd.foundObject = nullptr;
    vd.foundElement = nullptr;
    const tElementFound found =
        cadFindFirstElement(engine, tPatternWalk{}, [&](std::uint8_t*, std::uint8_t* e) {
            // The type is tested first, since the text offset holds for data items only.
            if (cadRecordType(e) != kRecDataItem)
                return false;
            const std::string text = ItemText(e);
            // The name is the text before the first equals sign: SIZE=40 matches SIZE, but not
            // size. Without a sign, find gives npos and the whole text is compared.
            return text.substr(0, text.find('=')) == wanted;
        });
    if (found.element == nullptr)
        return 0;
    // The current object lies beside every drawing: the pick goes with the changeable one.
    if (vd.IsCurrentObject(found.object) && vd.SelectChangeableDrawing() != 0)
        return 0;
    // The drawing is read only now, because SelectChangeableDrawing may just have switched it.
    vd.foundDrawing = vd.GetCurrentDrawing();
    vd.foundObject = found.object;
    vd.foundElement = found.element;
    return 1;
}
