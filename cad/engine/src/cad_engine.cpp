#include "cad/engine/cad_engine.h"

namespace {

tCommandServices registeredServices;

}  // namespace

void cadRegisterCommandServices(const tCommandServices& services) {
    registeredServices = services;
}

// Made last: the dispatcher becomes the engine's prompts.
tCadEngine::tCadEngine() : m_commands(registeredServices.make(*this)) {}

tCadEngine::~tCadEngine() = default;

int tCadEngine::ExecuteCommandLine(const char* line) {
    return registeredServices.execute(*m_commands, line);
}
