/*
 * Asks for the macro undo value, keeps it in the shared cadMacroUndo and returns the previous one.
 */
#include "cad/draw/element_adding.h"

#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"

std::int32_t cadSetMacroUndoCommand(tCadEngine& engine) {
    const std::int16_t previous = cadMacroUndo;
    // Asked into a copy, so a cancelled prompt changes nothing.
    std::int16_t value = cadMacroUndo;
    if (engine.Commands().Prompts().AskShort("Macundo value.0=off,1=on", value) == 0)
        cadMacroUndo = value;
    return previous;
}
