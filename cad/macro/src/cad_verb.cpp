#include "cad/macro/cad_verb.h"

#include "cad/macro/verb_dispatcher.h"
#include "cad/macro/verb_table.h"
#include "cad/engine/cad_engine.h"
#include "cad/base/message_boxes.h"

std::int32_t CCadVerb::Invoke(tCadEngine& engine) const {
    if (m_handler != nullptr)
        return m_handler(engine);
    if (!engine.Commands().Prompts().AnswersMessage())
        cadWarningBox(nullptr, "The command %s is not available yet", tVerbTable::NameOf(m_index));
    return -1;
}
