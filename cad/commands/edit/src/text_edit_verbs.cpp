// The verbs of the text edits.

#include "cad/edit/text_edit.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kTextEditVerbs{
    {"EDTEXT", cadEditText},
    {"TEXTPARM", cadTextParameters},
};

}  // namespace
