#include "command_line_verbs.h"

#include "cad/macro/system_settings.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/cad_engine.h"

std::int32_t cadSetWriteLogCommand(tCadEngine& engine) {
    tSystemSettings& settings = cadSystemSettings();
    const std::int32_t previous = settings.WriteLogFile;
    std::int32_t answer = previous;
    engine.Commands().Prompts().AskInt("Write Log File?", answer);
    settings.WriteLogFile = answer;
    return previous;
}

std::int32_t cadHostWordCommand(tCadEngine&) {
    return 0;
}
