#include "cad/input/data_items.h"

#include <cstring>

#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cad_view.h"
#include "cad/input/object_marks.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_types.h"
#include "cad/store/virtual_drawing.h"

int cadDataItemKind(const std::uint8_t* item) {
    return cadGet<std::uint16_t>(item, DataItemLayout::kItemFlags) & 31;
}

void cadSetDataItemKind(std::uint8_t* item, int kind) {
    const auto word = cadGet<std::uint16_t>(item, DataItemLayout::kItemFlags);
    cadPut(item, DataItemLayout::kItemFlags, static_cast<std::uint16_t>((word & ~31u) | (kind & 31)));
}

int cadDataItemFlag(const std::uint8_t* item) {
    return (cadGet<std::uint16_t>(item, DataItemLayout::kItemFlags) >> 5) & 1;
}

void cadSetDataItemFlag(std::uint8_t* item, int flag) {
    const auto word = cadGet<std::uint16_t>(item, DataItemLayout::kItemFlags);
    cadPut(item, DataItemLayout::kItemFlags, static_cast<std::uint16_t>((word & ~32u) | ((flag & 1) << 5)));
}

std::uint8_t* cadFillDataItem(tDrawingDocument& engine, double x, double y, int kind, std::int32_t value,
                              int flag, const char* text) {
    std::uint8_t* item = engine.GetDrawingState().GetDataItemPrototype();
    const std::size_t length =
        text != nullptr ? std::min(std::strlen(text), std::size_t{kDataItemAddedText}) : 0;
    cadPut(item, DataItemLayout::kX, x);
    cadPut(item, DataItemLayout::kY, y);
    cadSetDataItemKind(item, kind);
    cadSetDataItemFlag(item, flag);
    cadPut(item, DataItemLayout::kValue, value);
    std::memset(item + DataItemLayout::kText, 0, kDataItemAddedText + 1);
    if (length > 0)
        std::memcpy(item + DataItemLayout::kText, text, length);
    std::int32_t recordLength = 35 + static_cast<std::int32_t>(length);
    recordLength += recordLength % 2;
    cadPut(item, 0, recordLength);
    return item;
}

int cadAddDataItem(tDrawingDocument& engine, double x, double y, int kind, std::int32_t value, int flag,
                   const char* text) {
    cadFillDataItem(engine, x, y, kind, value, flag, text);
    cadAddElement(engine, kRecDataItem);
    // A drawing being loaded, or a window that does not redraw, shows nothing.
    tCadView* view = cadViewOf(engine);
    if (engine.GetVirtualDrawing().GetLoadMark() == 0 && view != nullptr && view->Renderer().CanRedraw)
        cadDrawCursorMark(*view, x, y);
    return 0;
}
