// The engine's side of command dispatch: every engine owns one dispatcher,
// registered with the engine layer when the library is loaded.

#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"

namespace {

tVerbDispatcherPtr MakeDispatcher(tCadEngine& engine) {
    return tVerbDispatcherPtr(new tVerbDispatcher(engine), [](tVerbDispatcher* dispatcher) { delete dispatcher; });
}

int Execute(tVerbDispatcher& dispatcher, const char* line) {
    return dispatcher.ExecuteCommandLine(line);
}

const bool registered = [] {
    cadRegisterCommandServices({MakeDispatcher, Execute});
    return true;
}();

}  // namespace
