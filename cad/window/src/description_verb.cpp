/*
 * Asks for a drawing's description, either by prompts or by the dialogue, and marks the drawing's
 * data as changed. The prompts write straight into the header, field by field, so answers already
 * given stay if a later question is refused.
 */
#include "cad/window/description_verb.h"

#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/str_copy_n.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_file.h"
#include "cad/window/description_dlg.h"

namespace {

// One header text field: asked with its current text, at most size - 1 characters kept.
void AskField(tDrawingDocument& engine, const char* question, std::int32_t offset, int size) {
    char* field = reinterpret_cast<char*>(engine.GetDrawingState().GetHeader() + offset);
    // The present text is offered as the answer; strnlen stops at the field's end if no zero byte
    // is found.
    std::string answer(field, strnlen(field, static_cast<std::size_t>(size)));
    // A nonzero result leaves the field untouched.
    if (engine.Prompts().AskString(question, answer, size - 1) == 0)
        cadStrCopyN(field, answer.c_str(), size - 1);
}

}  // namespace

// A macro has to supply its answers in this order.
void cadAskDescriptionFields(tDrawingDocument& engine) {
    AskField(engine, "drawing description", DrgLayout::kDescription, DrgLayout::kDescriptionSize);
    AskField(engine, "department ", DrgLayout::kDepartment, DrgLayout::kPersonSize);
    AskField(engine, "draughtsman", DrgLayout::kDraftsperson, DrgLayout::kPersonSize);
}

std::int32_t cadDescriptionCommand(tDrawingDocument& engine) {
    // Waiting macro input must be used by prompts, since a dialogue would stop the macro for the
    // user.
    if (cadMacroState().InputPending())
        cadAskDescriptionFields(engine);
    else
        cadRunDescriptionDialog(engine);
    // Set after either route, without looking at the dialogue's result.
    engine.SetDataDirty(true);
    return 0;
}
