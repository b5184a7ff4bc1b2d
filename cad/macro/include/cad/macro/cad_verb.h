#pragma once
// One command verb: its handler and its position in the registration order,
// which compiled macros store in place of the name. The name is the key of the
// verb table, not part of the record.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// A command: it reads its operands through the engine's prompts and returns
// its result (0 done, negative cancelled or failed, or a count or an old value).
using tVerbHandler = std::int32_t (*)(tCadEngine& engine);

class CAD_EXPORT CCadVerb {
public:
    // A null handler registers a verb whose command is not available yet.
    CCadVerb(tVerbHandler handler, std::int32_t index) : m_handler(handler), m_index(index) {}
    virtual ~CCadVerb() = default;

    // Runs the command on the engine; a verb that is not available yet says
    // so and returns -1.
    std::int32_t Invoke(tCadEngine& engine) const;
    std::int32_t GetIndex() const { return m_index; }
    bool IsLive() const { return m_handler != nullptr; }

private:
    tVerbHandler m_handler;
    std::int32_t m_index;
};
