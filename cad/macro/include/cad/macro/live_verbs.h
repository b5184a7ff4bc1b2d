#pragma once
// The verbs whose commands are built, with their handlers: the one list that
// says which verbs are live. Every other verb of the table is registered in its
// place and answers that its command is not available yet; a command is
// switched on by implementing its handler and adding it here.

#include <span>

#include "cad/macro/cad_verb.h"

struct tLiveVerb {
    const char* name;
    tVerbHandler handler;
};

std::span<const tLiveVerb> cadLiveVerbs();
