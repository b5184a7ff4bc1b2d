#include "command_line_verbs.h"

#include <strings.h>

#include <algorithm>
#include <string>

#include "cad/base/system_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cursor.h"
#include "cad/macro/command_history.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"

std::int32_t cadSetWriteLogCommand(tCadEngine& engine) {
    tSystemSettings& settings = cadSystemSettings();
    const std::int32_t previous = settings.WriteLogFile;
    std::int32_t answer = previous;
    // A cancelled question keeps the setting.
    if (engine.Commands().Prompts().AskInt("Write Log File?", answer) == 0)
        settings.WriteLogFile = answer;
    return previous;
}

namespace {

constexpr std::size_t kLongestRepeatedLine = 255;

// True for lines that must not be repeated: ABORT_REPEAT and ESCAPE, with or
// without '#', in any case.
bool IsRepeatOrEscape(const std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return false;
    const char* word = line.c_str() + start + (line[start] == '#' ? 1 : 0);
    return strncasecmp(word, "ABORT_REPEAT", 12) == 0 || strncasecmp(word, "ESCAPE", 6) == 0;
}

}  // namespace

std::int32_t cadAbortRepeatCommand(tCadEngine& engine) {
    // Inside a point wait the repeat ends the wait without a point.
    tPointInput& input = cadPointInput();
    if (input.waiting != 0) {
        const std::int32_t old = input.waiting;
        input.waiting = 0;
        input.accepted = 0;
        return old;
    }
    tVerbDispatcher& commands = engine.Commands();
    tCommandHistory& history = cadCommandHistory();
    history.ResetReadPosition();
    std::string line;
    while (history.ReadNext(line)) {
        if (IsRepeatOrEscape(line))
            continue;
        line.resize(std::min(line.size(), kLongestRepeatedLine));
        return commands.ExecuteCommandLine(line.c_str());
    }
    return 0;
}

std::int32_t cadHostWordCommand(tDrawingDocument&) {
    return 0;
}

namespace {

const tVerbRegistration kCommandLineVerbs{
    {"ABORT_REPEAT", cadAbortRepeatCommand},
    {"SETWRITELOG", cadSetWriteLogCommand},
    // The host program acts on these words itself.
    {"SHOWTOOLBAR", cadVerb<cadHostWordCommand>},
    {"OPENGRID", cadVerb<cadHostWordCommand>},
    {"CLOSEGRD", cadVerb<cadHostWordCommand>},
    {"DTMELEV", cadVerb<cadHostWordCommand>},
    {"LOADTOOLBAR", cadVerb<cadHostWordCommand>},
    {"DELTOOLBAR", cadVerb<cadHostWordCommand>},
    {"LOADMENUITEM", cadVerb<cadHostWordCommand>},
    {"DELMENUITEM", cadVerb<cadHostWordCommand>},
    {"DEBUGREADSPEED", cadVerb<cadHostWordCommand>},
};

}  // namespace
