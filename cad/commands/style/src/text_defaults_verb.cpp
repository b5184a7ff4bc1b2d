/*
 * Runs the text defaults dialog on a copy of the drawing's text default and writes the copy back
 * only when the low 16 bits of the answer are 0, so any other answer leaves the record and the
 * dirty flag untouched.
 */
#include "cad/style/text_defaults_verb.h"

#include <array>
#include <cstring>

#include "cad/base/message_boxes.h"
#include "cad/macro/text_defaults_dialog.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_types.h"

std::int32_t cadTextDefaultsCommand(tDrawingDocument& engine) {
    if (!cadHasTextDefaultsDialog()) {
        cadWarningBox(nullptr, "The command %s is not available yet", "TEXTDEF");
        return -1;
    }
    std::uint8_t* record = engine.GetDrawingState().GetTextDefault();
    std::array<std::uint8_t, kTextDefaultLength> copy{};
    std::memcpy(copy.data(), record, copy.size());
    if ((cadTextDefaultsDialog(copy.data()) & 0xFFFF) == 0) {
        engine.SetDataDirty(true);
        std::memcpy(record, copy.data(), copy.size());
    }
    return 0;
}
