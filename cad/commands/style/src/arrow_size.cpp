// ARRSIZE: the drawing's arrow defaults by prompts.
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_types.h"
#include "cad/style/arrow_record.h"
#include "cad/style/arrow_settings.h"
#include "cad/style/dimension_arrow_edits.h"

// Each prompt is preloaded with the stored value and its answer is written straight back into the
// drawing's defaults record; there is no copy and no cancel step.
std::int32_t cadArrowSize(tCadEngine& engine) {
    using L = ArrowBlockLayout;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::uint8_t* block = engine.GetDrawingState().GetRecord(kRecArrowDefaults);
    // The sizes are stored as typed, without conversion: 25 means 2.5 mm.
    float length = cadGet<float>(block, L::kLength), width = cadGet<float>(block, L::kWidth);
    prompts.AskTwoFloats("New arrow length and width (in 10ths mm)(width=0 for blob, length=0 for slash)",
                         length, width);
    cadPut(block, L::kLength, length);
    cadPut(block, L::kWidth, width);
    std::int32_t pen = cadGet<std::int32_t>(block, L::kPen);
    prompts.AskInt("Enter new arrow pen", pen);
    cadPut(block, L::kPen, pen);
    // kind works on the same bytes as block, so the two bits below change the record directly.
    // They are asked for separately, and any non-zero answer sets the bit.
    tArrowRecord kind(block);
    std::int32_t blob = kind.GetBit0() ? 1 : 0;
    prompts.AskInt("Arrow Blob?", blob);
    kind.SetBit0(blob != 0);
    std::int32_t slash = kind.GetBit1() ? 1 : 0;
    prompts.AskInt("Arrow Slash?", slash);
    kind.SetBit1(slash != 0);
    if (tCadView* window = cadViewOf(engine))
        window->SetDataDirty(true);
    else
        engine.SetDataDirty(true);
    return 0;
}
