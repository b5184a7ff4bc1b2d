// The engine's side of command dispatch: it owns one dispatcher.

#include "cad/macro/verb_dispatcher.h"
#include "cad/window/cad_engine.h"

tVerbDispatcherPtr cadMakeVerbDispatcher(tCadEngine& engine) {
    return tVerbDispatcherPtr(new tVerbDispatcher(engine),
                              [](tVerbDispatcher* dispatcher) { delete dispatcher; });
}

int tCadEngine::ExecuteCommandLine(const char* line) {
    return m_commands->ExecuteCommandLine(line);
}
