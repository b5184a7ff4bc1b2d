#pragma once
// The verbs whose commands are built, with their handlers. Each layer above
// the macro layer registers the verbs of its commands from its own files, at
// load time, with a tVerbRegistration; the verb table takes the registered
// handlers when it is first built (of a name registered twice, the later
// one). Every other verb answers that its command is not available yet.

#include <cstdint>
#include <initializer_list>
#include <span>

#include "cad/base/cad_export.h"
#include "cad/macro/cad_verb.h"

struct tLiveVerb {
    const char* name;
    tVerbHandler handler;
};

// Every verb registered so far, in the order of registration.
CAD_EXPORT std::span<const tLiveVerb> cadLiveVerbs();

// Registers verbs when constructed (a namespace-scope object of the file that
// holds the commands).
struct CAD_EXPORT tVerbRegistration {
    tVerbRegistration(std::initializer_list<tLiveVerb> verbs);
};

// A command that runs on the engine, or on what the engine is (its drawing
// document), as a verb handler. Instantiated where the engine is complete.
template <auto Command>
std::int32_t cadVerb(tCadEngine& engine) {
    return Command(engine);
}
