/*
 * Holds the steps around storing an element: testing whether the object has room, giving the
 * element its key and drawing it on its object's layer. It also starts a command by replacing the
 * undo state with a record of the current object. The id state and the macro undo switch are
 * shared by the whole process, not kept per engine.
 */
#include "cad/engine/element_adding.h"

#include <cstring>

#include "cad/base/cad_log.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/entity_keys.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/vmem_settings.h"

// Non-zero makes commands fed by a macro save undo state as well.
std::int16_t cadMacroUndo = 0;

namespace {

// Bytes that must remain free after the new element.
constexpr std::uint32_t kElementRoom = 500;

bool MacroInputActive() {
    const tMacroState& state = cadMacroState();
    return state.CompiledRunning != 0 || state.MacroLineVerb != 0 || state.TypedAheadLeft();
}

}  // namespace

tElementIdState& cadElementIds() {
    static tElementIdState state;
    return state;
}

bool cadObjectWouldOverflow(std::int32_t elementLength, const std::uint8_t* object) {
    const auto length =
        static_cast<std::uint32_t>(tPatternHeader(const_cast<std::uint8_t*>(object)).GetObjectLength());
    // Reaching the limit exactly still fits. An object of 1000 bytes and an element of 100 need
    // 1600 with the spare room.
    return length + static_cast<std::uint32_t>(elementLength) + kElementRoom >
           static_cast<std::uint32_t>(cadMaxPatternSize);
}

std::uint8_t* cadCopyRecord(std::uint8_t* destination, const std::uint8_t* record) {
    const std::int32_t length = cadRecordLength(record);
    // A length of zero or less copies nothing; otherwise the destination must have room for the
    // whole record.
    if (length > 0)
        std::memcpy(destination, record, static_cast<std::size_t>(length));
    return destination;
}

void cadBeginCommand(tDrawingDocument& engine) {
    // A macro-fed command returns here, so the undo state stays as it was before and the dirty
    // flag is not set.
    if (MacroInputActive() && cadMacroUndo == 0)
        return;
    engine.ClearUndo();
    engine.PushUndo(engine.GetVirtualDrawing().CurrentObject());
    engine.SetDataDirty(true);
}

std::uint8_t* cadAssignElementId(tDrawingDocument& engine, std::uint8_t* element) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tElementIdState& ids = cadElementIds();
    tRecordHeader header(element);
    if (ids.gisMode != 0) {
        // A key the record already has is kept. The new element's own key is 0 and cannot raise
        // the highest: if that is 41, the element gets 42.
        if (header.GetKey() == 0) {
            const int layer = tPatternHeader(vd.CurrentObject()).GetLayer();
            // The walk moves the drawing: the element is found again as the current object's last.
            const std::int32_t next = cadHighestEntityKey(engine, static_cast<std::int16_t>(layer)) + 1;
            if (std::uint8_t* last = cadLastElement(vd.CurrentObject())) {
                tRecordHeader(last).SetKey(next);
                element = last;
            }
        }
    } else if (ids.count > 0) {
        // Uses the first pending id only. Setting the count to zero keeps the next element from
        // taking the same id.
        header.SetKey(ids.pending[0]);
        ids.count = 0;
    }
    return element;
}

std::uint8_t* cadAddElement(tDrawingDocument& engine, int type) {
    return engine.AddElement(type);
}

int cadAddAndDrawElement(tDrawingDocument& engine, int type) {
    std::uint8_t* element = cadAddElement(engine, type);
    if (element == nullptr)
        return -1;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // With a load mark set, the element is stored but not drawn, which still counts as success.
    if (vd.GetLoadMark() != 0)
        return 0;
    // Drawing needs the object's layer, which can differ from the draw layer in force, so the old
    // one is put back afterwards.
    const int savedLayer = engine.GetDrawLayer();
    engine.SetDrawLayer(tPatternHeader(vd.CurrentObject()).GetLayer());
    engine.DrawElement(element);
    engine.SetDrawLayer(savedLayer);
    return 0;
}
